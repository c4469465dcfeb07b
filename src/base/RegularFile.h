#pragma once

#include <QFile>

// Whether a symbolic link at the path is followed or refused.
enum class SymbolicLinks { Follow, Refuse };

// Opens `file` (at its fileName) only when that names a regular file. A FIFO,
// a terminal or another device, a folder or a socket is refused without
// blocking and without becoming the program's controlling terminal: a read
// from such a "file" could wait forever and freeze the window. With
// SymbolicLinks::Refuse a symbolic link is refused too, so nothing is read or
// written through it.
//
// `mode` is ReadOnly or ReadWrite; ReadWrite creates an empty file when
// nothing is at the path. False, with the file closed, when the path cannot
// be opened or is not a regular file.
bool OpenRegularFile(QFile &file, QIODevice::OpenMode mode, SymbolicLinks links = SymbolicLinks::Follow);

// Whether something is at `path`, a dangling symbolic link included.
bool PathTaken(const QString &path);

// Whether `path` is a symbolic link (dangling or not).
bool IsSymbolicLink(const QString &path);
