// qx914b-cli diff: the fields in which two configuration files differ.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "jobs/TerminalText.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"

namespace {

// Both sessions exist before either file is opened, each with its own dialogs.
ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QStringList paths = parser.positionalArguments();
    // Each file's dialogs are labelled with its own path, so a load message says which file it is
    // about.
    ConsoleDialogs firstDialogs(context.console, paths.at(0));
    ConsoleDialogs secondDialogs(context.console, paths.at(1));
    ConfigurationSession first(firstDialogs);
    ConfigurationSession second(secondDialogs);
    // A comes first: when A fails, B is never read and the failure is A's.
    if (std::optional<Failure> failure = OpenConfiguration(first, paths.at(0)))
        return Report(context, *failure);
    if (std::optional<Failure> failure = OpenConfiguration(second, paths.at(1)))
        return Report(context, *failure);
    // Each difference comes from the two loaded configurations, not from the files' bytes.
    const QList<Difference> differences = ConfigurationDifferences(first.Configuration(), second.Configuration());
    for (const Difference &difference : differences)
        context.console.Out(EchoedDifferenceLine(difference, TerminalLine(paths.at(0)), TerminalLine(paths.at(1))));
    // An empty list gives Done; any difference gives Differences, which is status 1.
    return differences.isEmpty() ? ExitStatus::Done : ExitStatus::Differences;
}

}  // namespace

CommandDefinition DiffDefinition()
{
    // The two positional entries, A.zlt and B.zlt, are the arguments Run reads as at(0) and at(1).
    return {QStringLiteral("diff"),
            QStringLiteral("diff A.zlt B.zlt"),
            QStringLiteral("List the fields in which two configuration files differ."),
            QStringLiteral("Loads both files as the window's Open does and lists every field that differs, one line "
                           "each, in the words of the window as verify prints them: \"CH03 接收亚音: A.zlt 88.5, "
                           "B.zlt 100.0\". Settings come first, then the scan list, the channels CH01..CH32 "
                           "(CH17..CH32 are the test channels), and last what files keep but the window does not "
                           "show (FIX, the channels' Name). Frequencies compare as the channel list shows them, so "
                           "146.525 and 146.52500 are the same. Exit status 1 when any field differs."),
            {},
            {{QStringLiteral("A.zlt"), QStringLiteral("The first configuration file.")},
             {QStringLiteral("B.zlt"), QStringLiteral("The second configuration file.")}},
            {},
            &Run};
}
