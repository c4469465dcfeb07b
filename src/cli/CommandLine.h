#pragma once

#include "cli/Command.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every command, in the order the help lists them.
const QList<CommandDefinition> &Commands();

// Runs the program on its arguments (without the program's name) and
// returns its exit status.
ExitStatus RunCli(const QStringList &arguments, CliContext &context);

// The program's help and a command's help, complete enough for a manual page.
QString ProgramHelp();
QString CommandHelp(const CommandDefinition &command);
