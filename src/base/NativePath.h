#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// A file's name as the system keeps it. On Linux a name is any bytes: a file
// made on a Chinese system may have a name in GBK, which is no UTF-8. Qt
// reads names as UTF-8 and turns every byte that is not into U+FFFD, so
// such a file cannot be opened, and two such names become one. Here a name's
// bytes that are not UTF-8 are kept, each as one of the characters U+DC80 to
// U+DCFF (a half of a surrogate pair that no text holds on its own), and
// turned back into the same byte when the file is opened. On Windows names
// are UTF-16 and Qt's own conversion is kept.

// A path from the system's bytes (a command line's argument, a name read
// from a folder): UTF-8 where the bytes are UTF-8, each other byte kept.
QString PathFromNative(QByteArrayView bytes);

// The system's bytes of a path made by PathFromNative, or of any other path:
// what the open call is given.
QByteArray NativePath(const QString &path);

// The program's arguments, its name first, with every path as the system's
// bytes give it (PathFromNative on Linux, Qt's own arguments on Windows).
// After the application object exists.
QStringList ProgramArguments(int argc, char **argv);
