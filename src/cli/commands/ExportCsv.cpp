// qx914b-cli export-csv: the 32 channels of a configuration file as a table
// for spreadsheets.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/FileConversion.h"
#include "jobs/TerminalText.h"
#include "files/ChannelCsv.h"
#include "files/GenericCsv.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct ExportText {
    // Declares a static tr() whose translation context is ExportCsvCommand, so the messages in
    // this file are looked up under that name. The struct holds no data.
    Q_DECLARE_TR_FUNCTIONS(ExportCsvCommand)
};

// Run never reads this option itself; it hands it to ConvertConfiguration, which takes the output
// path from it and passes that path to the writing lambda.
const QCommandLineOption kOutput = OutputOption(QStringLiteral("CHANNELS.csv"),
                                                QStringLiteral("Where to write the table. Required."));
// Only the qx914b format reads this option. Run refuses it outright with --format chirp, even when
// its value is utf-8.
const QCommandLineOption kEncoding(QStringLiteral("encoding"),
                                   QStringLiteral("utf-8 (the default: UTF-8 with a byte-order mark, which "
                                                  "spreadsheets open right everywhere) or gbk (without a mark, for "
                                                  "tools that take only the code page of a Chinese Windows)."),
                                   QStringLiteral("ENCODING"));
// When the option is absent, Run treats the format as qx914b. The value is compared
// case-sensitively, unlike --encoding, so "Chirp" is refused as a usage error.
const QCommandLineOption kFormat(QStringLiteral("format"),
                                 QStringLiteral("qx914b (the default: this program's own table of all 32 channels) or "
                                                "chirp (the generic CSV layout that many radio programmers and "
                                                "repeater directories read: the used normal channels, always UTF-8)."),
                                 QStringLiteral("FORMAT"));

// The used normal channels in the generic layout; a tone no tone code
// stands for goes out as none and is said.
ExitStatus RunGeneric(const QCommandLineParser &parser, CliContext &context)
{
    // The lambda receives the loaded configuration and the output path, and returns
    // WriteWholeFile's std::optional<Failure>. ExportGenericCsv never refuses the configuration
    // here; only the write can fail.
    return ConvertConfiguration(parser, context, kOutput, [&context](const RadioConfiguration &configuration, const QString &output) {
        QStringList notes;
        // ExportGenericCsv fills notes with what it could not express, such as a tone without a
        // tone code. The notes are printed but do not stop the export.
        const QByteArray bytes = ExportGenericCsv(configuration, &notes);
        // Every note reaches standard error before the file is written, so the user sees them even
        // when the write later fails.
        for (const QString &note : notes)
            context.console.Err(TerminalText(note));
        return WriteWholeFile(output, bytes);
    });
}

// Options are checked in a fixed order: the format first, then the chirp and --encoding conflict,
// then the encoding name. The order means no file is read for a usage error.
ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString format = parser.isSet(kFormat) ? parser.value(kFormat) : QStringLiteral("qx914b");
    // The check runs before the configuration file is opened, so a wrong --format ends with
    // ExitStatus::Usage and touches no file.
    if (format != QLatin1String("qx914b") && format != QLatin1String("chirp"))
        return Report(context, {ExitStatus::Usage, ExportText::tr("--format 只能是 qx914b 或 chirp，不能是 '%1'").arg(EchoedValue(format))});
    // The chirp branch is taken before the encoding is parsed. So "--format chirp --encoding gbk"
    // and even "--encoding utf-8" are both refused as a usage conflict.
    if (format == QLatin1String("chirp")) {
        if (parser.isSet(kEncoding))
            return Report(context, {ExitStatus::Usage, ExportText::tr("--format chirp 总是写 UTF-8，不能与 --encoding 同用")});
        return RunGeneric(parser, context);
    }
    // UTF-8 is used when --encoding is absent, matching the option's help text.
    CsvEncoding encoding = CsvEncoding::Utf8;
    if (parser.isSet(kEncoding)) {
        // The name is lowercased, so UTF-8, Utf8 and GBK are all accepted. The error message
        // echoes the value as the user typed it, not the lowercased form.
        const QString name = parser.value(kEncoding).toLower();
        // For example, "--encoding GBK" becomes "gbk" and selects CsvEncoding::Gbk. "--encoding
        // latin1" matches neither branch and is refused.
        if (name == QLatin1String("gbk"))
            encoding = CsvEncoding::Gbk;
        else if (name != QLatin1String("utf-8") && name != QLatin1String("utf8"))
            return Report(context, {ExitStatus::Usage, ExportText::tr("--encoding 只能是 utf-8 或 gbk，不能是 '%1'").arg(EchoedValue(parser.value(kEncoding)))});
    }
    // The encoding is captured by value because the lambda may run after this scope's locals are
    // no longer needed.
    return ConvertConfiguration(parser, context, kOutput, [encoding](const RadioConfiguration &configuration, const QString &output) {
        // An empty result is reported as a cell that GBK cannot represent. The lambda returns
        // before WriteWholeFile, so no output file is written in that case.
        const std::optional<QByteArray> bytes = EncodeChannelCsv(configuration, encoding);
        if (!bytes)
            return std::optional<Failure>(SaveFailure(WriteProblem::CannotEncode, output,
                                                      ExportText::tr("有的单元格中有 GBK 不能表示的字符；请用 --encoding utf-8。")));
        // Only a fully encoded table reaches the disk; the whole byte array is written in one
        // call.
        return WriteWholeFile(output, *bytes);
    });
}

}  // namespace

// Bundles the command name, its usage line, a one-line summary and the long description. It also
// lists the three options, the single FILE.zlt positional argument and Run as the handler.
CommandDefinition ExportCsvDefinition()
{
    return {QStringLiteral("export-csv"),
            QStringLiteral("export-csv FILE.zlt -o CHANNELS.csv [--encoding utf-8|gbk] [--format qx914b|chirp]"),
            QStringLiteral("Write the 32 channels of a configuration file as a CSV table."),
            QStringLiteral("Loads FILE.zlt as the window's Open does and writes its 32 channels as CSV: UTF-8 with a "
                           "byte-order mark (so spreadsheets show the Chinese right), or GBK with --encoding gbk, CR LF line ends, the heading "
                           "row \"信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描\" and one row "
                           "per channel CH01..CH32 (CH17..CH32 are the test channels). The cells hold what the "
                           "window's channel list shows; the scan column holds Yes or No for CH01..CH15 and nothing "
                           "after. A cell that a spreadsheet would take as a formula (one that begins with =, +, -, @, "
                           "a tab or a carriage return) gets an apostrophe in front, and so does one that begins with "
                           "an apostrophe. import-csv takes such a table back and takes that apostrophe off again.\n\n"
                           "--format chirp writes the used normal channels instead, in the generic CSV layout that "
                           "many radio programmers and repeater directories read: UTF-8 without a byte-order mark, "
                           "CR LF line ends, the layout's full heading, one row per used channel with CH01..CH16 as "
                           "Location 1..16. Frequency and Offset have six decimals; Duplex is empty when the "
                           "transmit frequency is the receive frequency, + or - with the difference up to 70 MHz, "
                           "split with the transmit frequency beyond, off without one; Tone and CrossMode say the "
                           "tones in the simplest mode; Mode is FM (Wide) or NFM (Narrow); Skip is S for a channel "
                           "outside the scan list; TStep is 12.50, 6.25 or 5.00 as the frequencies lie; Name, "
                           "Power, Comment and the digital voice columns are empty. import-csv takes such a list "
                           "back onto the same file unchanged when its used channels are CH01, CH02, ... without "
                           "empty ones between them (the rows fill the channels in order, so a gap closes up)."),
            {kOutput, kEncoding, kFormat},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file whose channels to write.")}},
            {},
            &Run};
}
