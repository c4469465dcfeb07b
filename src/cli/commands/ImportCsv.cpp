// qx914b-cli import-csv: a channel table put into a configuration file
// through the channel editor, saved as a new file.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "cli/TerminalText.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"
#include "files/ChannelCsvImport.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct ImportText {
    Q_DECLARE_TR_FUNCTIONS(ImportCsvCommand)
};

const QCommandLineOption kBase(QStringLiteral("base"),
                               QStringLiteral("The configuration file whose settings the new file keeps and whose "
                                              "channels and scan list the table replaces. Required."),
                               QStringLiteral("FILE.zlt"));
const QCommandLineOption kOutput = OutputOption(
    QStringLiteral("OUT.zlt"), QStringLiteral("Where to save the new configuration, as the window's Save does. Required."));
const QCommandLineOption kStrict(QStringLiteral("strict"),
                                 QStringLiteral("Refuse the import (exit status 3, nothing written) when the channel "
                                                "editor would store any cell otherwise than the table gives it."));

// A cell of the table as a message echoes it: cut, nothing a terminal obeys.
QString Echoed(const QString &cell)
{
    return EchoedValue(cell);
}

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString table = parser.positionalArguments().at(0);
    if (!parser.isSet(kBase))
        return Report(context, {ExitStatus::Usage, ImportText::tr("缺少 --base FILE.zlt")});
    if (!parser.isSet(kOutput))
        return Report(context, {ExitStatus::Usage, ImportText::tr("缺少 -o OUT.zlt")});
    const QString base = parser.value(kBase);
    const QString output = parser.value(kOutput);
    if (std::optional<Failure> refused = CheckOutput(output, {table, base}))
        return Report(context, *refused);

    QByteArray bytes;
    if (std::optional<Failure> failure = ReadWholeFile(table, kMaxCsvBytes, bytes))
        return Report(context, *failure);
    const ChannelCsvParse parsed = ParseChannelCsv(bytes);
    if (!parsed.table)
        return Report(context, {ExitStatus::FileProblem, QStringLiteral("%1: %2").arg(table, CsvFaultText(parsed.fault, Echoed))});

    ConsoleDialogs dialogs(context.console, base);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, base))
        return Report(context, *failure);
    QList<FieldChange> changes;
    if (const std::optional<CsvFault> fault = ImportChannelCsv(session, *parsed.table, &changes)) {
        context.console.Err(QStringLiteral("%1: %2").arg(table, CsvFaultText(*fault, Echoed)));
        return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
    }
    // Every value the editor stores otherwise than the table gives it is said.
    for (const FieldChange &change : changes)
        context.console.Err(FieldChangeText(change, Echoed));
    if (parser.isSet(kStrict) && !changes.isEmpty())
        return Report(context, {ExitStatus::FileProblem,
                                ImportText::tr("%1: 有 %2 个单元格会被改动，--strict 不接受；没有写入任何文件。")
                                    .arg(table)
                                    .arg(changes.size())});
    if (std::optional<Failure> failure = SaveConfiguration(session, output))
        return Report(context, *failure);
    return ExitStatus::Done;
}

}  // namespace

CommandDefinition ImportCsvDefinition()
{
    return {QStringLiteral("import-csv"),
            QStringLiteral("import-csv [--strict] CHANNELS.csv --base FILE.zlt -o OUT.zlt"),
            QStringLiteral("Replace the channels of a configuration file from a CSV table and save a new file."),
            QStringLiteral("Takes FILE.zlt as the window's Open does and replaces its channels and scan-list entries "
                           "from CHANNELS.csv, a table as export-csv writes it: UTF-8 with or without a byte-order "
                           "mark, UTF-16 with a byte-order mark, or GBK (what a spreadsheet on a Chinese Windows "
                           "saves as CSV), told apart by the bytes; the apostrophe export-csv puts before a cell that "
                           "looks like a formula is taken off again. Each row that differs from what the window shows for its channel goes through the "
                           "channel editor's OK: its band checks, its snapping to the 5 kHz and 6.25 kHz grids and "
                           "its tone corrections. A changed scan cell ticks or clears the channel's scan-list box "
                           "as a click would. Rows that show the same keep their channel exactly as stored, so a "
                           "table exported and imported onto the same file gives that file byte for byte.\n\n"
                           "Each cell that the editor stores otherwise than the table gives it is said on standard "
                           "error, one line each, after the editor's rules have run: the channel, the column, the "
                           "table's text, the value stored and why (CH05 RX MHz: \"412.553\" stored as 412.55500 "
                           "(channel grid)). A frequency counts by its value, so 412.5 stored as 412.50000 is no "
                           "change. The import goes on (exit status 0) unless --strict is given.\n\n"
                           "A malformed table (wrong heading, a missing or extra cell, a quote left open, more or "
                           "fewer than 32 rows) or any row that OK would warn about (a frequency outside the band, a "
                           "transmit frequency without a receive frequency), a bad number, a tone not in the tone "
                           "list, or a scan-list change the window does not allow refuses the whole import with the "
                           "row, the column and the reason (exit status 3); nothing is written. OUT.zlt is saved as "
                           "the window's Save does (read-only afterwards) and is never a file that already carries "
                           "the read-only mark."),
            {kBase, kOutput, kStrict},
            {{QStringLiteral("CHANNELS.csv"), QStringLiteral("The channel table to take.")}},
            {},
            &Run};
}
