/*
 * Shared path of the commands that turn a configuration file into another file. The output option
 * is required and its target is checked before the input is loaded, so a bad target fails without
 * reading anything. The one positional argument is then loaded through a ConfigurationSession
 * whose dialogs print on the console under the input's name, and the caller's writer makes the
 * output. Each failure goes through Report, and its result is the exit status.
 */
#include "cli/FileConversion.h"

#include "cli/ConfigurationFiles.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"

#include <QCoreApplication>

namespace {
// What the command line says comes in the language the program shows.
struct CliText {
    // Gives CliText a tr() in the FileConversion context, so the messages below come from the
    // program's translations.
    Q_DECLARE_TR_FUNCTIONS(FileConversion)
};
}  // namespace

ExitStatus ConvertConfiguration(const QCommandLineParser &parser, CliContext &context,
                                const QCommandLineOption &output, const ConfigurationWriter &write)
{
    // Assumes the parser already holds at least one positional argument; at(0) is the input file.
    const QString path = parser.positionalArguments().at(0);
    // A missing output is a usage failure, reported before any file is opened.
    if (!parser.isSet(output))
        return Report(context, {ExitStatus::Usage, CliText::tr("缺少 -o %1").arg(output.valueName())});
    const QString target = parser.value(output);
    // The input path goes with the target, and the check runs before the input is loaded.
    if (std::optional<Failure> refused = CheckOutput(target, {path}))
        return Report(context, *refused);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);
    // The writer gets the loaded configuration and the target; a failure it returns is reported
    // unchanged.
    if (std::optional<Failure> failure = write(session.Configuration(), target))
        return Report(context, *failure);
    return ExitStatus::Done;
}
