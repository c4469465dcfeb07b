#pragma once

#include "cli/ExitStatus.h"
#include "jobs/Ports.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Console;
class LineMaker;

// What every command is made of and what the commands share: the context
// main hands them, their definition for the dispatcher and the help, the
// way a failure reaches standard error, and the options several commands
// take. The dispatcher (CommandLine) and the commands both stand on this
// file; no command calls back into the dispatcher.

// What every command gets from main: the console, the maker of the lines to
// the radios, and the name of the command that runs.
struct CliContext {
    CliContext(Console &console_, const LineMaker &lines_) : console(console_), lines(lines_) {}

    Console &console;
    const LineMaker &lines;
    QString command;
};

// One positional argument of a command, for its help.
struct ArgumentHelp {
    QString name;
    QString description;
};

// A command of the program: its name, how it is called, what it does, its
// options and arguments, and the one function that runs it with the parsed
// command line. Arguments and options are checked before the function runs:
// unknown options, options given twice that may be given once, and too few
// or too many arguments are refused with exit status 2 before any port or
// file is opened.
struct CommandDefinition {
    QString name;
    QString synopsis;     // after the program's name: "read [--port P] -o FILE.zlt [--image FILE.bin]"
    QString summary;      // one line for the program's list of commands
    QString description;  // paragraphs for the command's own help
    QList<QCommandLineOption> options;
    QList<ArgumentHelp> arguments;  // exactly these many positional arguments
    QStringList repeatable;          // options that may be given more than once
    ExitStatus (*run)(const QCommandLineParser &parser, CliContext &context) = nullptr;
};

// Wrong usage: the message and a pointer to the help of `about` (a command's
// name, or empty for the program's help) on standard error; exit status 2.
ExitStatus UsageError(CliContext &context, const QString &about, const QString &message);

// Prints the failure's message on standard error (for wrong usage with a
// pointer to the command's help) and returns its status.
ExitStatus Report(CliContext &context, const Failure &failure);

// The --port option: several allowed or one.
QCommandLineOption PortOption(bool several);
// The ports the command line names, or the remembered one when it names
// none; a port that is no port, or a device named twice, is a usage failure.
std::optional<Failure> PortsOf(const QCommandLineParser &parser, bool several, QList<PortTarget> &targets);

// -o / --output with the given value name.
QCommandLineOption OutputOption(const QString &valueName, const QString &description);
