#pragma once

// A disk that fills up, for as long as the object lives: no file of the
// process may grow beyond `bytes` (the system's file size limit), and a
// write past it fails with EFBIG instead of ending the process with SIGXFSZ.
// Files that are already larger only stop growing. Used to show what a
// writer does when its file cannot be written to the end.
//
// Windows has no such limit per process: there the object does nothing and
// a test that needs it is skipped (QX_NEED_FILE_SIZE_LIMIT).

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // Whether the limit holds (the system may refuse to set it).
    bool IsSet() const { return set_; }
    static constexpr bool kExists = true;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool set_ = false;
};
#else
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64) {}
    bool IsSet() const { return false; }
    static constexpr bool kExists = false;
};
#endif

// Inside a test function: the limit must hold, or, on a system without file
// size limits, the test is skipped.
#define QX_NEED_FILE_SIZE_LIMIT(limit)                                               \
    do {                                                                             \
        if (!FileSizeLimit::kExists)                                                 \
            QSKIP("this system has no file size limit to make a disk fill up with"); \
        QVERIFY((limit).IsSet());                                                    \
    } while (false)
