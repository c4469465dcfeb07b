#include "base/RegularFile.h"

#include "base/NativePath.h"
#include "base/PathLinks.h"
#include "base/SystemErrors.h"

#include <QCoreApplication>

#include <QFileInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool IsSymbolicLink(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo(path).isSymLink();
#else
    struct stat status {};
    return ::lstat(NativePath(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
#endif
}

bool PathTaken(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo::exists(path) || IsSymbolicLink(path);
#else
    struct stat status {};
    return ::lstat(NativePath(path).constData(), &status) == 0;
#endif
}

bool OpenRegularFile(QFile &file, SymbolicLinks links)
{
    if (file.isOpen())
        file.close();
    QString path = file.fileName();
    if (path.isEmpty())
        return false;
    bool ownLink = false;
    if (links != SymbolicLinks::Follow && IsSymbolicLink(path)) {
        const std::optional<QString> own = links == SymbolicLinks::OwnOnly ? OwnSettingsLink(path) : std::nullopt;
        if (!own)
            return false;
        path = *own;  // where the link leads, opened as itself
        ownLink = true;
    }
    // Looked at first so that a device is normally not even opened; the check
    // on the open descriptor below is the one that counts.
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
#else
    struct stat found {};
    if (::stat(NativePath(path).constData(), &found) == 0 && !S_ISREG(found.st_mode))
        return false;
#endif

#ifdef Q_OS_WIN
    Q_UNUSED(ownLink);  // links of settings files are never followed here
    return file.open(QIODevice::ReadOnly);
#else
    int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (links != SymbolicLinks::Follow)
        flags |= O_NOFOLLOW;
    int fd = -1;
    do
        fd = ::open(NativePath(path).constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (ownLink && status.st_uid != ::geteuid())) {
        ::close(fd);
        return false;
    }
    // A regular file never makes a read wait; back to ordinary reads.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#endif
}

namespace {
// The same words as the command line's other file messages.
struct ReadText {
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFiles)
};
}  // namespace

std::optional<QString> ReadWholeRegularFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    if (!PathTaken(path))
        return SystemErrorText(ENOENT);
    // Checked on the opened file: nothing swapped in meanwhile makes the read wait.
    QFile file(path);
    if (!OpenRegularFile(file))
        return ReadText::tr("不是可读的普通文件");
    errno = 0;
    bytes = file.read(limit + 1);
    const int error = errno;
    if (file.error() != QFileDevice::NoError)
        return ReadText::tr("不能读取，%1").arg(FileFailureText(file, error));
    if (bytes.size() > limit)
        return ReadText::tr("文件超过 %1 字节").arg(limit);
    return std::nullopt;
}
