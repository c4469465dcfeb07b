#pragma once

#include <QApplication>
#include <QString>

#include <memory>

// The application object of a window program (the main window, the
// programming station). Where no window system can be reached (a login over
// SSH without X forwarding, a text console, a service), Qt would end the
// program with an abort and advice to reinstall it. Instead the program says
// in one line on standard error, in the language the user chose (--language
// on the command line, else the one kept), that there is no display for its
// window, and ends with exit status 2. What Qt says while the application
// starts is held back and passed on once it has started, so a program that
// starts loses none of Qt's messages and one that cannot start prints only
// its own line. `program` names the program in that line.
std::unique_ptr<QApplication> MakeWindowApplication(int &argc, char **argv, const QString &program);
