/*
 * Takes an exclusive lock on the whole file by repeating a non-blocking attempt every kRetryMs
 * until it succeeds or waitMs has passed. The destructor unlocks only a lock that was actually
 * taken.
 */
#include "base/FileLock.h"

#include <QElapsedTimer>
#include <QThread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <sys/file.h>
#endif

namespace {

constexpr int kRetryMs = 20;

bool TryLock(int fd)
{
#ifdef Q_OS_WIN
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    OVERLAPPED whole{};
    // MAXDWORD as both the low and high length covers the whole file. FAIL_IMMEDIATELY makes the
    // call return false instead of blocking, so the constructor's loop does the waiting.
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole) != 0;
#else
    int result = -1;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
#endif
}

void Unlock(int fd)
{
#ifdef Q_OS_WIN
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    OVERLAPPED whole{};
    UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
#else
    ::flock(fd, LOCK_UN);
#endif
}

}  // namespace

FileLock::FileLock(QFileDevice &file, int waitMs) : file_(file)
{
    const int fd = file_.handle();
    // A closed file has no handle, so Locked() stays false.
    if (fd < 0)
        return;
    QElapsedTimer waited;
    waited.start();
    while (!(locked_ = TryLock(fd))) {
        if (waited.elapsed() >= waitMs)
            return;
        QThread::msleep(kRetryMs);
    }
}

FileLock::~FileLock()
{
    if (locked_ && file_.handle() >= 0)
        Unlock(file_.handle());
}
