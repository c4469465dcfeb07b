#pragma once

#include <QFileDevice>

// An exclusive lock on a whole open file for as long as the object lives,
// among the programs that take it too (advisory on Unix, flock; LockFileEx
// on Windows): two stations that append to one journal take turns, so the
// journal's heading is written once and no line runs into another. A lock
// that another program keeps is waited for up to `waitMs`, never forever.
class FileLock {
public:
    explicit FileLock(QFileDevice &file, int waitMs = 2000);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool Locked() const { return locked_; }

private:
    QFileDevice &file_;
    bool locked_ = false;
};
