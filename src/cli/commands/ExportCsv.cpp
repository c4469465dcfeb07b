// qx914b-cli export-csv: the 32 channels of a configuration file as a table
// for spreadsheets.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"

namespace {

const QCommandLineOption kOutput = OutputOption(QStringLiteral("CHANNELS.csv"),
                                                QStringLiteral("Where to write the table. Required."));

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    if (!parser.isSet(kOutput))
        return Report(context, {ExitStatus::Usage, QStringLiteral("-o CHANNELS.csv is missing")});
    const QString output = parser.value(kOutput);
    if (std::optional<Failure> refused = CheckOutput(output, {path}))
        return Report(context, *refused);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);
    if (std::optional<Failure> failure = WriteWholeFile(output, ExportChannelCsv(session.Configuration())))
        return Report(context, *failure);
    return ExitStatus::Done;
}

}  // namespace

CommandDefinition ExportCsvDefinition()
{
    return {QStringLiteral("export-csv"),
            QStringLiteral("export-csv FILE.zlt -o CHANNELS.csv"),
            QStringLiteral("Write the 32 channels of a configuration file as a CSV table."),
            QStringLiteral("Loads FILE.zlt as the window's Open does and writes its 32 channels as CSV: UTF-8 with a "
                           "byte-order mark (so spreadsheets show the Chinese right), CR LF line ends, the heading "
                           "row \"信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描\" and one row "
                           "per channel CH01..CH32 (CH17..CH32 are the test channels). The cells hold what the "
                           "window's channel list shows; the scan column holds Yes or No for CH01..CH15 and nothing "
                           "after. import-csv takes such a table back."),
            {kOutput},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file whose channels to write.")}},
            {},
            &Run};
}
