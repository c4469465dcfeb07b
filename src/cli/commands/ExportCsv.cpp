// qx914b-cli export-csv: the 32 channels of a configuration file as a table
// for spreadsheets.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/FileConversion.h"
#include "files/ChannelCsv.h"

namespace {

const QCommandLineOption kOutput = OutputOption(QStringLiteral("CHANNELS.csv"),
                                                QStringLiteral("Where to write the table. Required."));

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    return ConvertConfiguration(parser, context, kOutput, [](const RadioConfiguration &configuration, const QString &output) {
        return WriteWholeFile(output, ExportChannelCsv(configuration));
    });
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
                           "after. A cell that a spreadsheet would take as a formula (one that begins with =, +, -, @, "
                           "a tab or a carriage return) gets an apostrophe in front, and so does one that begins with "
                           "an apostrophe. import-csv takes such a table back and takes that apostrophe off again."),
            {kOutput},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file whose channels to write.")}},
            {},
            &Run};
}
