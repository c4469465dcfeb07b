#include "cli/FileConversion.h"

#include "cli/ConfigurationFiles.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"

ExitStatus ConvertConfiguration(const QCommandLineParser &parser, CliContext &context,
                                const QCommandLineOption &output, const ConfigurationWriter &write)
{
    const QString path = parser.positionalArguments().at(0);
    if (!parser.isSet(output))
        return Report(context, {ExitStatus::Usage, QStringLiteral("-o %1 is missing").arg(output.valueName())});
    const QString target = parser.value(output);
    if (std::optional<Failure> refused = CheckOutput(target, {path}))
        return Report(context, *refused);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);
    if (std::optional<Failure> failure = write(session.Configuration(), target))
        return Report(context, *failure);
    return ExitStatus::Done;
}
