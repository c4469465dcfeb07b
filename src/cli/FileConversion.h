#pragma once

#include "cli/Command.h"

#include <functional>
#include <optional>

class RadioConfiguration;

// Writes a file made from a configuration to `output`, or says why not.
using ConfigurationWriter = std::function<std::optional<Failure>(const RadioConfiguration &, const QString &output)>;

// The commands that turn a configuration file into another kind of file
// (export-csv, report): the output given with `output` is required and
// checked as the window's Save would check it, before anything is loaded;
// the one argument FILE.zlt is loaded as the window's Open does; then
// `write` makes the output from its configuration.
ExitStatus ConvertConfiguration(const QCommandLineParser &parser, CliContext &context,
                                const QCommandLineOption &output, const ConfigurationWriter &write);
