#pragma once

// A pseudo-terminal whose slave stands for a serial port at `link` (a
// symbolic link, as a USB adapter's device or a virtual radio's link): a
// serial line the station may open, with nobody answering on it. Unix only.

#include <QFile>
#include <QString>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

class PtyPort {
public:
    explicit PtyPort(const QString &link) : link_(link)
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        const char *slave = ::ptsname(master_);
        if (slave && ::symlink(slave, QFile::encodeName(link).constData()) == 0)
            ok_ = true;
    }
    ~PtyPort() { Pull(); }
    PtyPort(const PtyPort &) = delete;
    PtyPort &operator=(const PtyPort &) = delete;

    bool Ok() const { return ok_; }
    // The adapter pulled: its link and its line go.
    void Pull()
    {
        if (ok_)
            ::unlink(QFile::encodeName(link_).constData());
        ok_ = false;
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    QString link_;
    int master_ = -1;
    bool ok_ = false;
};
