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
#include "files/GenericCsvImport.h"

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
const QCommandLineOption kSkipExtra(QStringLiteral("skip-extra"),
                                    QStringLiteral("For a list in the generic layout: take the first 16 rows with a "
                                                   "frequency and leave the rest out, instead of refusing the list."));

// Puts a list in the generic layout into the session: what the radio cannot
// take is said once per kind; a refusal is said with its row and column.
// Whether the list was taken.
bool ImportList(CliContext &context, ConfigurationSession &session, const QString &table, const GenericCsvList &list,
                bool skipExtra, QList<FieldChange> &changes)
{
    const GenericImport imported = ImportGenericCsv(session, list, skipExtra, &changes);
    if (imported.fault) {
        QString text = QStringLiteral("%1: %2").arg(table, GenericFaultText(list, *imported.fault, EchoedValue));
        if (imported.tooManyRows)
            text += ImportText::tr("（--skip-extra 只取前 16 行）");
        context.console.Err(text);
        return false;
    }
    for (const GenericNote &note : imported.notes)
        context.console.Err(QStringLiteral("%1: %2").arg(table, GenericNoteText(note, EchoedValue)));
    return true;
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
    if (std::optional<Failure> failure = ReadWholeFile(table, std::max(kMaxCsvBytes, kMaxGenericCsvBytes), bytes))
        return Report(context, *failure);
    // A list in the generic layout names its columns in its heading; our
    // own table's heading names none of them.
    std::optional<GenericCsvList> list;
    std::optional<ChannelCsvTable> channels;
    if (IsGenericCsv(bytes)) {
        GenericCsvParse parsed = ParseGenericCsv(bytes);
        if (!parsed.list)
            return Report(context, {ExitStatus::FileProblem,
                                    QStringLiteral("%1: %2").arg(table, GenericFaultText({}, parsed.fault, EchoedValue))});
        list = std::move(parsed.list);
    } else {
        if (parser.isSet(kSkipExtra))
            return Report(context, {ExitStatus::Usage, ImportText::tr("--skip-extra 只用于通用格式的信道列表"
                                                                      "（标题行中有 Location 和 Frequency）")});
        ChannelCsvParse parsed = ParseChannelCsv(bytes);
        if (!parsed.table)
            return Report(context, {ExitStatus::FileProblem, QStringLiteral("%1: %2").arg(table, CsvFaultText(parsed.fault, EchoedValue))});
        channels = std::move(parsed.table);
    }

    ConsoleDialogs dialogs(context.console, base);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, base))
        return Report(context, *failure);
    QList<FieldChange> changes;
    if (list) {
        if (!ImportList(context, session, table, *list, parser.isSet(kSkipExtra), changes))
            return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
    } else if (const std::optional<CsvFault> fault = ImportChannelCsv(session, *channels, &changes)) {
        context.console.Err(QStringLiteral("%1: %2").arg(table, CsvFaultText(*fault, EchoedValue)));
        return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
    }
    // Every value the editor stores otherwise than the table gives it is said.
    for (const FieldChange &change : changes)
        context.console.Err(FieldChangeText(change, EchoedValue));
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
            QStringLiteral("import-csv [--strict] [--skip-extra] CHANNELS.csv --base FILE.zlt -o OUT.zlt"),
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
                           "the read-only mark.\n\n"
                           "CHANNELS.csv may also be a channel list in the generic CSV layout that many radio "
                           "programmers and repeater directories write, recognised by its heading (columns named "
                           "Location, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, RxDtcsCode, "
                           "DtcsPolarity, CrossMode, Mode, Skip, in any order; others ignored). Its rows with a "
                           "frequency fill CH01..CH16 in Location order, and channels the list does not fill become "
                           "empty, so the radio holds exactly the list; more than 16 such rows are refused, naming "
                           "the 17th, unless --skip-extra takes the first 16. The transmit frequency follows Duplex "
                           "and Offset (+, -, split, off), the tones follow Tone and CrossMode (CTCSS as 88.5, DCS "
                           "as D023N or D023I from DtcsPolarity), Skip S leaves a channel out of the scan list while "
                           "channel scan is on in FILE.zlt, and Mode FM or NFM sets the bandwidth when every row "
                           "agrees. A channel filled from the list keeps FILE.zlt's busy lock and SHIFT when it is "
                           "used there, else No for both; the test channels and the other settings stay FILE.zlt's. "
                           "The list then goes through the channel editor as a table does, with the same refusals, "
                           "change lines and --strict. What the radio cannot take as the list says it (a name, a "
                           "power level, a tone mode or mode it has no place for, rows that disagree on FM and NFM, "
                           "CH16 not skipped, Skip while channel scan is off, rows without a frequency, rows left "
                           "out) is said once per kind on standard error, with the Locations it concerns."),
            {kBase, kOutput, kStrict, kSkipExtra},
            {{QStringLiteral("CHANNELS.csv"), QStringLiteral("The channel table to take.")}},
            {},
            &Run};
}
