// qx914b-cli import-csv: a channel table put into a configuration file
// through the channel editor, saved as a new file.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "jobs/TerminalText.h"
#include "cli/ValueChecks.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"
#include "files/ChannelCsvImport.h"
#include "files/GenericCsvImport.h"
#include "files/ImportScanSettings.h"
#include "radio/RadioCommand.h"
#include "radio/WriteCommand.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct ImportText {
    // Declares a static tr() whose translation context is ImportCsvCommand. The struct holds no
    // data.
    Q_DECLARE_TR_FUNCTIONS(ImportCsvCommand)
};

// Required. Run refuses the command with ExitStatus::Usage when this option is missing, before any
// file is read.
const QCommandLineOption kBase(QStringLiteral("base"),
                               QStringLiteral("The configuration file whose settings the new file keeps and whose "
                                              "channels and scan list the table replaces. Required."),
                               QStringLiteral("FILE.zlt"));
// Also required. CheckOutput judges this path against both the table path and the base path before
// anything is parsed.
const QCommandLineOption kOutput = OutputOption(
    QStringLiteral("OUT.zlt"), QStringLiteral("Where to save the new configuration, as the window's Save does. Required."));
// A flag only. When set, Run adds every cell change, scan setting turned off, stored-value note
// and finding into one count, and refuses the save if that count is above zero.
const QCommandLineOption kStrict(QStringLiteral("strict"),
                                 QStringLiteral("Refuse the import (exit status 3, nothing written) when the channel "
                                                "editor would store any cell otherwise than the table gives it, a "
                                                "list's value the radio stores is taken otherwise (a tone mode "
                                                "dropped, a mode taken as FM, Skip or Mode not followed, a column "
                                                "outside the layout not taken), a scan setting is turned off, or the "
                                                "new file has anything check lists, notes included."));
// Run refuses this flag with ExitStatus::Usage when the table turns out to be in the program's own
// layout. It takes effect only through ImportGenericCsv.
const QCommandLineOption kSkipExtra(QStringLiteral("skip-extra"),
                                    QStringLiteral("For a list in the generic layout: take the first 16 rows with a "
                                                   "frequency and leave the rest out, instead of refusing the list."));
// Unlike --skip-extra, this flag is passed to both importers. The row numbers left out are
// reported through RowsText for the program's own table.
const QCommandLineOption kSkipOutOfBand(QStringLiteral("skip-out-of-band"),
                                        QStringLiteral("Leave out the rows whose receive or transmit frequency lies "
                                                       "outside the band of FILE.zlt, instead of refusing the table; "
                                                       "they are named on one line and judged for nothing else."));

// The row numbers of our own table left out, on one line: the first 8 and
// how many more.
QString RowsText(const QList<int> &rows)
{
    // At most eight row numbers are named. For example, rows {3,5,7,9,11,13,15,17,19,21} yield "3,
    // 5, 7, 9, 11, 13, 15, 17" and then the translated "and 2 more rows" suffix.
    QStringList named;
    for (qsizetype i = 0; i < rows.size() && i < 8; ++i)
        named << QString::number(rows.at(i));
    // An empty list yields an empty string. The only caller calls this function only when rows is
    // not empty.
    QString text = named.join(QStringLiteral(", "));
    // The suffix appears only past eight rows, so exactly eight rows are all named with no count.
    if (rows.size() > 8)
        text = ImportText::tr("%1 及另外 %2 行").arg(text).arg(rows.size() - 8);
    return text;
}

// Puts a list in the generic layout into the session: what the radio cannot
// take is said once per kind; a refusal is said with its row and column.
// Whether the list was taken; `strictRefused` counts the notes that say a
// value the radio stores was taken otherwise.
bool ImportList(CliContext &context, ConfigurationSession &session, const QString &table, const GenericCsvList &list,
                const QCommandLineParser &parser, QList<GenericChange> &changes, qsizetype &strictRefused)
{
    // ImportGenericCsv writes into the session directly and appends its cell changes to `changes`
    // through the pointer. Both skip flags are read here from the parser.
    const GenericImport imported = ImportGenericCsv(session, list, parser.isSet(kSkipExtra), &changes,
                                                    parser.isSet(kSkipOutOfBand));
    // On a fault the session may already hold part of the list. The caller returns before saving,
    // so nothing reaches a file.
    if (imported.fault) {
        QString text = QStringLiteral("%1: %2").arg(table, GenericFaultText(list, *imported.fault, EchoedValue));
        // When the fault comes from having more than 16 rows, the message also points at
        // --skip-extra.
        if (imported.tooManyRows)
            text += ImportText::tr("（--skip-extra 只取前 16 行）");
        context.console.Err(text);
        // A false result makes Run stop with ExitStatus::FileProblem and its "nothing written"
        // line; the fault itself is already printed here.
        return false;
    }
    // Notes never stop the import, and each one is printed with the table path. Only the kinds for
    // which NoteChangesStoredValue holds count toward --strict.
    for (const GenericNote &note : imported.notes) {
        context.console.Err(QStringLiteral("%1: %2").arg(table, GenericNoteText(note, EchoedValue)));
        // strictRefused is added to, never reset, so the caller must start it at zero.
        strictRefused += NoteChangesStoredValue(note.kind) ? 1 : 0;
    }
    return true;
}

// Run goes through its steps in order: check the options, read and parse the table, open the base
// file, import, turn off scan settings, judge the new file, apply --strict, save, and finally
// choose the exit status. Every refusal before the save leaves the disk untouched.
ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    // The table path is taken before the --base and -o checks, and is passed to CheckOutput so
    // that output can be judged against it.
    const QString table = parser.positionalArguments().at(0);
    if (!parser.isSet(kBase))
        return Report(context, {ExitStatus::Usage, ImportText::tr("缺少 --base FILE.zlt")});
    if (!parser.isSet(kOutput))
        return Report(context, {ExitStatus::Usage, ImportText::tr("缺少 -o OUT.zlt")});
    const QString base = parser.value(kBase);
    const QString output = parser.value(kOutput);
    // This runs before the table or the base is read, so a refused output path costs no parsing
    // and no dialog.
    if (std::optional<Failure> refused = CheckOutput(output, {table, base}))
        return Report(context, *refused);

    std::optional<AllowList> allowed;
    // `allowed` stays empty unless --allow is given. It is used only later, by JudgedValues, to
    // judge the new file.
    if (std::optional<Failure> failure = AllowListOf(parser, allowed))
        return Report(context, *failure);

    QByteArray bytes;
    // The limit is the larger of the two layouts' limits because the layout is only known once the
    // bytes are read.
    if (std::optional<Failure> failure = ReadWholeFile(table, std::max(kMaxCsvBytes, kMaxGenericCsvBytes), bytes))
        return Report(context, *failure);
    // A list in the generic layout names its columns in its heading; our
    // own table's heading names none of them.
    std::optional<GenericCsvList> list;
    // After the branch below, exactly one of `list` and `channels` holds a value. Everything later
    // branches on `list`.
    std::optional<ChannelCsvTable> channels;
    if (IsGenericCsv(bytes)) {
        GenericCsvParse parsed = ParseGenericCsv(bytes);
        if (!parsed.list) {
            // No list exists at this point, so an empty list is passed to GenericFaultText
            // alongside the parse fault.
            context.console.Err(QStringLiteral("%1: %2").arg(table, GenericFaultText({}, parsed.fault, EchoedValue)));
            return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
        }
        list = std::move(parsed.list);
    } else {
        // Refused before the table is parsed, so a misplaced --skip-extra is reported as a usage
        // error even if the table is also malformed.
        if (parser.isSet(kSkipExtra))
            return Report(context, {ExitStatus::Usage, ImportText::tr("--skip-extra 只用于通用格式的信道列表"
                                                                      "（标题行中有 Location 和 Frequency）")});
        ChannelCsvParse parsed = ParseChannelCsv(bytes);
        // A malformed table is reported with its own fault text, then the command exits with
        // ExitStatus::FileProblem. The base file has not been opened yet.
        if (!parsed.table) {
            context.console.Err(QStringLiteral("%1: %2").arg(table, CsvFaultText(parsed.fault, EchoedValue)));
            return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
        }
        channels = std::move(parsed.table);
    }

    // The dialogs are bound to the console and the base path, so anything the session would ask or
    // show in the window goes to the terminal instead.
    ConsoleDialogs dialogs(context.console, base);
    ConfigurationSession session(dialogs);
    // The base is opened only after the table parsed, so a bad table never triggers the base
    // file's dialogs.
    if (std::optional<Failure> failure = OpenConfiguration(session, base))
        return Report(context, *failure);
    // A copy of the configuration from before the import. TurnOffScanTheWriteRefuses compares
    // against it to tell what the import changed from what the base already held.
    const RadioConfiguration opened = session.Configuration();
    // Every value the editor stores otherwise than the table gives it is said.
    QStringList changes;
    // Only the generic branch adds to this count. For the program's own table it stays zero.
    qsizetype notesRefused = 0;
    if (list) {
        QList<GenericChange> listChanges;
        // ImportList has already printed the fault, so only the closing "nothing written" line is
        // reported here.
        if (!ImportList(context, session, table, *list, parser, listChanges, notesRefused))
            return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
        // The texts are collected rather than printed at once, so all cell changes print together
        // before the scan setting changes.
        for (const GenericChange &change : listChanges)
            changes << GenericChangeText(change, EchoedValue);
    } else {
        QList<FieldChange> tableChanges;
        QList<int> skipped;
        // On a fault Run returns before SaveConfiguration, so whatever the session already took is
        // discarded.
        if (const std::optional<CsvFault> fault =
                ImportChannelCsv(session, *channels, &tableChanges, parser.isSet(kSkipOutOfBand), &skipped)) {
            context.console.Err(QStringLiteral("%1: %2").arg(table, CsvFaultText(*fault, EchoedValue)));
            return Report(context, {ExitStatus::FileProblem, ImportText::tr("没有写入任何文件。")});
        }
        // Rows left out by --skip-out-of-band are named on one line with the band from the
        // session's configuration, trimmed. This line prints before the cell changes.
        if (!skipped.isEmpty())
            context.console.Err(ImportText::tr("%1: 第 %2 行：接收或发射频率不在频段 %3 内；按 --skip-out-of-band 未导入")
                                    .arg(table, RowsText(skipped), session.Configuration().Band().trimmed()));
        for (const FieldChange &change : tableChanges)
            changes << FieldChangeText(change, EchoedValue);
    }
    // Scan settings the table left so that the write would refuse the file
    // are turned off, each said as a change of the window's settings.
    QStringList settingChanges;
    // Each scan setting the function turns off becomes one line in the window's words. These lines
    // count separately from cell changes under --strict.
    for (const FlagSetting setting : TurnOffScanTheWriteRefuses(session, opened))
        settingChanges << ScanTurnedOffText(setting);
    // Cell changes print first, then the scan settings turned off, all after the import is
    // complete.
    for (const QString &change : changes + settingChanges)
        context.console.Err(change);
    // The new file judged as check judges it: what the write would refuse
    // (its scan checks, a value the radio cannot hold, one outside the
    // shop's limits) and what is unusual in it is said before it is saved.
    qsizetype writeRefuses = 0;
    // The new configuration is judged with the same limits as check, including the --allow list
    // when one was given. Findings print with the output path, not the table path.
    const QList<Finding> findings = JudgedValues(session.Configuration(), allowed);
    for (const Finding &finding : findings) {
        // Notes get a translated "note:" prefix. Other findings print as FindingLine gives them.
        const bool note = finding.kind == Finding::Kind::Note;
        context.console.Err(QStringLiteral("%1: %2").arg(output, note ? ImportText::tr("注意: %1").arg(FindingLine(finding))
                                                                    : FindingLine(finding)));
        // Only findings the write would refuse are counted here. The count decides the exit status
        // after the save, while --strict below counts every finding, notes included.
        writeRefuses += WriteRefuses(finding, false, false) ? 1 : 0;
    }
    if (parser.isSet(kStrict)) {
        // For example, 3 cell changes, 1 scan setting turned off and 2 findings give refused = 6.
        // That is more than the 3 changes, so the second, general message with 6 is used.
        const qsizetype refused = changes.size() + settingChanges.size() + notesRefused + findings.size();
        // The first message is chosen only when cell changes are the only cause, for example 4
        // changes and nothing else gives "4 cells". The refused > 0 test keeps a clean import,
        // where 0 equals 0, from being refused.
        if (refused > 0 && refused == changes.size())
            return Report(context, {ExitStatus::FileProblem,
                                    ImportText::tr("%1: 有 %2 个单元格会被改动，--strict 不接受；没有写入任何文件。")
                                        .arg(table)
                                        .arg(changes.size())});
        if (refused > 0)
            return Report(context, {ExitStatus::FileProblem,
                                    ImportText::tr("%1: 有 %2 处改动或不寻常的值，--strict 不接受；没有写入任何文件。")
                                        .arg(table)
                                        .arg(refused)});
    }
    // Reached only when no refusal came first. A save failure is reported as is, and the output
    // may then be absent.
    if (std::optional<Failure> failure = SaveConfiguration(session, output))
        return Report(context, *failure);
    // Checked after the save on purpose: the file is kept but the exit status is
    // ExitStatus::Differences. This line is tested before writeRefuses, so its message wins when
    // both apply.
    if (!WriteCommand::ScanSettingsSendable(session.Configuration())) {
        context.console.Err(ImportText::tr("%1: 已保存，但写频会停在 \"%2\"").arg(output, RadioCommandText::ScanSettingsRejected()));
        return ExitStatus::Differences;
    }
    // The reasons were already printed as findings above; this line only points back at them and
    // sets ExitStatus::Differences.
    if (writeRefuses > 0) {
        context.console.Err(ImportText::tr("%1: 已保存，但 write 会拒绝这个文件（见上面各行）").arg(output));
        return ExitStatus::Differences;
    }
    // Done means saved with nothing the write would refuse; notes and cell changes alone still end
    // here without --strict.
    return ExitStatus::Done;
}

}  // namespace

// Bundles the command name, its usage line, a one-line summary and the long description. It also
// lists six options (including AllowOption for --allow), the CHANNELS.csv positional argument and
// Run as the handler.
CommandDefinition ImportCsvDefinition()
{
    return {QStringLiteral("import-csv"),
            QStringLiteral("import-csv [--strict] [--skip-extra] [--skip-out-of-band] [--allow FILE] CHANNELS.csv --base FILE.zlt "
                           "-o OUT.zlt"),
            QStringLiteral("Replace the channels of a configuration file from a CSV table and save a new file."),
            QStringLiteral("Takes FILE.zlt as the window's Open does and replaces its channels and scan-list entries "
                           "from CHANNELS.csv, a table as export-csv writes it: UTF-8 with or without a byte-order "
                           "mark, UTF-16 with a byte-order mark (a spreadsheet's \"Unicode text\"), or GBK (what a "
                           "spreadsheet on a Chinese Windows saves as CSV), told apart by the bytes; cells separated "
                           "by commas, semicolons or tabs, whichever the heading line holds, and with semicolons or "
                           "tabs a decimal comma in a number (438,500) is read as a point; the apostrophe export-csv "
                           "puts before a cell that looks like a formula is taken off again. A spreadsheet's "
                           "workbook (.xlsx, .ods, .xls, known by its first bytes) is refused with what to do: save "
                           "it as CSV (UTF-8 or GBK). A heading of neither layout is refused with the separator found "
                           "and the layouts known, whatever the file's size. Each row that differs from what the window shows for its channel goes through the "
                           "channel editor's OK: its band checks, its snapping to the 5 kHz and 6.25 kHz grids and "
                           "its tone corrections. A changed scan cell ticks or clears the channel's scan-list box "
                           "as a click would. Rows that show the same keep their channel exactly as stored, so a "
                           "table exported and imported onto the same file gives that file byte for byte.\n\n"
                           "Each cell that the editor stores otherwise than the table gives it is said on standard "
                           "error, one line each, after the editor's rules have run: the channel, the column, the "
                           "table's text, the value stored and why (CH05 RX MHz: \"412.553\" stored as 412.55500 "
                           "(channel grid)). A frequency or a tone counts by its value, so 412.5 stored as "
                           "412.50000 and 67 stored as 67.0 are no change, and a cell that gives the value the "
                           "channel already holds keeps its stored text. A CTCSS value goes in as typed into the "
                           "editor's box: one OK keeps (88.6) is kept, one it corrects (66 becomes 67.0) is "
                           "changed and said; DCS codes are only those of the tone list.\n\n"
                           "Scan settings that the table leaves so that the write would refuse the file "
                           "(\"扫描信道设置错误 !\") are turned off as the window's check boxes would be, through "
                           "the same settings rules, and each is said as a change in the window's words "
                           "(优先扫描: 关（优先扫描信道为 \"OFF\"；...）): channel scan when the scan list ends "
                           "empty, priority scan when the import emptied the priority channel. A base file that "
                           "the write refuses already keeps its fault.\n\n"
                           "The new file is then judged as check judges it, and each finding and note is said on "
                           "standard error after the path of OUT.zlt. When the write would still refuse it (a "
                           "base file's own scan settings: \"扫描信道设置错误 !\"; a value the radio cannot "
                           "hold; a value outside --allow's limits), it is saved and the exit status is 1. "
                           "Otherwise the import goes on (exit status 0) unless --strict is given. --strict "
                           "refuses every change said (exit status 3, nothing written): a cell stored otherwise, "
                           "a scan setting turned off, a list's tone mode, mode, Skip or frequency taken "
                           "otherwise, a column outside the layout, and anything check would list in the new "
                           "file, notes included; names and power levels, which the radio does not store, are "
                           "still only said. --allow FILE judges the new file against a shop's own limits (see "
                           "check).\n\n"
                           "A malformed table (wrong heading, a missing or extra cell, a quote left open, more or "
                           "fewer than 32 rows) or any row that OK would warn about (a frequency outside the band, a "
                           "transmit frequency without a receive frequency), a bad number, a DCS code not in the "
                           "tone list, or a scan-list change the window does not allow refuses the whole import with the "
                           "row, the column and the reason (exit status 3); nothing is written. OUT.zlt is saved as "
                           "the window's Save does (read-only afterwards) and is never a file that already carries "
                           "the read-only mark.\n\n"
                           "CHANNELS.csv may also be a channel list in the generic CSV layout that many radio "
                           "programmers and repeater directories write, recognised by its heading (columns named "
                           "Location, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, RxDtcsCode, "
                           "DtcsPolarity, CrossMode, Mode, Skip, in any order). A column outside the layout is not "
                           "taken and, when the rows taken give it values, named once (OffsetDir, RxTone: 未导入); "
                           "an Offset without a Duplex column, or tone values without a Tone column, refuse the list "
                           "with the column to add. A list in none of the encodings above is read as Windows-1252 (a "
                           "Western Windows' \"CSV\") when only Name, Comment and columns outside the layout hold "
                           "bytes beyond ASCII. A row whose receive "
                           "or transmit frequency lies outside FILE.zlt's band refuses the list, naming the value and "
                           "the band, unless --skip-out-of-band leaves such rows out (their Locations said on one line; "
                           "for our own table their row numbers); the band is judged first, and a row left out, by "
                           "the band or by --skip-extra, is judged for nothing else. When every row lies outside the "
                           "band the refusal gives the rows' range and any band of the radio that holds them. When "
                           "every Location of the rows kept lies in 1..16, "
                           "each row fills the channel of its number and gaps stay empty; otherwise (lists numbered "
                           "from 0 or 100, or more than 16) the rows fill CH01, CH02, ... in Location order, which is "
                           "said once; a list without Locations (no column, or every one blank) fills them in file "
                           "order, and a blank Location among numbered ones is refused. Channels the list does not "
                           "fill become empty, so the radio holds exactly the "
                           "list; more than 16 rows kept are refused, naming the 17th, unless --skip-extra takes the "
                           "first 16. The transmit frequency follows Duplex and Offset (+, -, split, off; a negative "
                           "Offset with + or - counts by its size, said once); a row with one frequency for both sides "
                           "stays simplex, both stored where the editor stores the receive frequency. The tones follow "
                           "Tone and CrossMode (CTCSS as 88.5, DCS "
                           "as D023N or D023I from DtcsPolarity), Skip S leaves a channel out of the scan list while "
                           "channel scan is on in FILE.zlt, and Mode FM or NFM sets the bandwidth when every row "
                           "agrees. A channel filled from the list keeps FILE.zlt's busy lock and SHIFT when it is "
                           "used there, else No for both; the test channels and the other settings stay FILE.zlt's. "
                           "The list then goes through the channel editor as a table does, with the same refusals "
                           "and --strict; its change lines name the list's row, Location and column, and the side "
                           "(第 46 行 (Location 45)，Frequency: 145.452 存为 145.45000（接收），信道步进; 收发 for "
                           "both). What the radio cannot take as the list says it (a name, a "
                           "power level, a tone mode or mode it has no place for, rows that disagree on FM and NFM, "
                           "CH16 not skipped, Skip while channel scan is off, rows without a frequency, rows left "
                           "out) is said once per kind on standard error, with the Locations it concerns."),
            {kBase, kOutput, kStrict, kSkipExtra, kSkipOutOfBand, AllowOption()},
            {{QStringLiteral("CHANNELS.csv"), QStringLiteral("The channel table to take.")}},
            {},
            &Run};
}
