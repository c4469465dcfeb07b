#pragma once

#include <QFile>
#include <QString>

#include <optional>

// Whether a symbolic link at the path is followed or refused.
enum class SymbolicLinks {
    Follow,
    Refuse,
    // A settings file: only the user's own link to a regular file of the
    // user's (OwnSettingsLink in PathLinks.h) is followed; any other link is
    // refused, so nothing of another file is read.
    OwnOnly,
};

// Opens `file` (at its fileName) for reading only when that names a regular
// file. A FIFO, a terminal or another device, a folder or a socket is refused
// without blocking and without becoming the program's controlling terminal:
// a read from such a "file" could wait forever and freeze the window. With
// SymbolicLinks::Refuse a symbolic link is refused too, so nothing is read
// through it; with SymbolicLinks::OwnOnly all but the user's own. False, with the file closed, when the path cannot be opened or
// is not a regular file. Files are written through OutputFile.
bool OpenRegularFile(QFile &file, SymbolicLinks links = SymbolicLinks::Follow);

// Whether something is at `path`, a dangling symbolic link included.
bool PathTaken(const QString &path);

// Whether `path` is a symbolic link (dangling or not).
bool IsSymbolicLink(const QString &path);

// Reads the whole of the regular file at `path`, at most `limit` bytes, as
// OpenRegularFile opens it: nothing (and `bytes` filled) when it is read;
// otherwise why not, in the program's words: nothing there, not a readable
// regular file, a failed read with the system's reason, or more than `limit`
// bytes. Never waits on a FIFO and never reads more than `limit` + 1 bytes.
std::optional<QString> ReadWholeRegularFile(const QString &path, qint64 limit, QByteArray &bytes);
