// qx914b-cli export-csv: the 32 channels of a configuration file as a table
// for spreadsheets.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/FileConversion.h"
#include "files/ChannelCsv.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(ExportCsvCommand)
};

const QCommandLineOption kOutput = OutputOption(QStringLiteral("CHANNELS.csv"),
                                                QStringLiteral("Where to write the table. Required."));
const QCommandLineOption kEncoding(QStringLiteral("encoding"),
                                   QStringLiteral("utf-8 (the default: UTF-8 with a byte-order mark, which "
                                                  "spreadsheets open right everywhere) or gbk (without a mark, for "
                                                  "tools that take only the code page of a Chinese Windows)."),
                                   QStringLiteral("ENCODING"));

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    CsvEncoding encoding = CsvEncoding::Utf8;
    if (parser.isSet(kEncoding)) {
        const QString name = parser.value(kEncoding).toLower();
        if (name == QLatin1String("gbk"))
            encoding = CsvEncoding::Gbk;
        else if (name != QLatin1String("utf-8") && name != QLatin1String("utf8"))
            return Report(context, {ExitStatus::Usage, ExportText::tr("--encoding 只能是 utf-8 或 gbk，不能是 '%1'").arg(parser.value(kEncoding))});
    }
    return ConvertConfiguration(parser, context, kOutput, [encoding](const RadioConfiguration &configuration, const QString &output) {
        const std::optional<QByteArray> bytes = EncodeChannelCsv(configuration, encoding);
        if (!bytes)
            return std::optional<Failure>(SaveFailure(WriteProblem::CannotEncode, output,
                                                      ExportText::tr("有的单元格中有 GBK 不能表示的字符；请用 --encoding utf-8。")));
        return WriteWholeFile(output, *bytes);
    });
}

}  // namespace

CommandDefinition ExportCsvDefinition()
{
    return {QStringLiteral("export-csv"),
            QStringLiteral("export-csv FILE.zlt -o CHANNELS.csv [--encoding utf-8|gbk]"),
            QStringLiteral("Write the 32 channels of a configuration file as a CSV table."),
            QStringLiteral("Loads FILE.zlt as the window's Open does and writes its 32 channels as CSV: UTF-8 with a "
                           "byte-order mark (so spreadsheets show the Chinese right), or GBK with --encoding gbk, CR LF line ends, the heading "
                           "row \"信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描\" and one row "
                           "per channel CH01..CH32 (CH17..CH32 are the test channels). The cells hold what the "
                           "window's channel list shows; the scan column holds Yes or No for CH01..CH15 and nothing "
                           "after. A cell that a spreadsheet would take as a formula (one that begins with =, +, -, @, "
                           "a tab or a carriage return) gets an apostrophe in front, and so does one that begins with "
                           "an apostrophe. import-csv takes such a table back and takes that apostrophe off again."),
            {kOutput, kEncoding},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file whose channels to write.")}},
            {},
            &Run};
}
