#pragma once

#include "cli/ExitStatus.h"
#include "files/AllowList.h"
#include "files/ConfigurationFindings.h"
#include "files/WriteJudgement.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

#include <optional>

class RadioConfiguration;

// What check, write and import-csv share about judging a configuration's
// values: a shop's allow list and the one judgement of every value.

// --allow FILE, with the format in its help.
QCommandLineOption AllowOption();
// The text of the allow list's format for the commands' help.
QString AllowListHelp();

// The allow list --allow names, read and taken apart; nothing when the
// option is not given. A file that cannot be read or is no allow list is a
// failure (exit status 3) with the file and the line at fault.
std::optional<Failure> AllowListOf(const QCommandLineParser &parser, std::optional<AllowList> &list);
