// The channel table: what export writes, what the reader refuses and where,
// what the import through the channel editor makes of changed rows, and the
// round trip onto the same file.

#include "CliTestSupport.h"
#include "base/GbkText.h"
#include "cli/ConfigurationFiles.h"
#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"
#include "files/ChannelCsvImport.h"
#include "files/ConfigurationFileIo.h"
#include "support/ScriptedDialogs.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kHeader = QStringLiteral("信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描");

// The table's lines without the byte-order mark and line ends.
QStringList Lines(const QByteArray &csv)
{
    QString text = QString::fromUtf8(csv.startsWith(kBom) ? csv.mid(kBom.size()) : csv);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray Table(const QStringList &lines)
{
    return kBom + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The export of a fixture with one cell changed: channel 1..32, column 1..8.
QByteArray WithCell(const QByteArray &csv, int channel, int column, const QString &value)
{
    QStringList lines = Lines(csv);
    QStringList cells = lines[channel].split(QLatin1Char(','));
    cells[column - 1] = value;
    lines[channel] = cells.join(QLatin1Char(','));
    return Table(lines);
}

using Edit = std::function<QByteArray(const QByteArray &)>;
// A table's text as bytes in some encoding.
using Encode = std::function<QByteArray(const QString &)>;

QByteArray Encoded(const char *encoding, const QString &text)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// A table's text in GBK, as a spreadsheet on a Chinese Windows saves it.
QByteArray Gbk(const QString &text) { return EncodeGbk(text).value_or(QByteArray()); }

}  // namespace

class ChannelCsvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The exported table: mark, heading, 32 rows in the list's forms, scan
    // cells for CH01..CH15 only, CR LF after every line.
    void exportTable()
    {
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        QVERIFY(fleet.ok);
        const QByteArray csv = ExportChannelCsv(fleet.session.Configuration());
        QVERIFY(csv.startsWith(kBom + kHeader.toUtf8() + "\r\n"));
        QVERIFY(csv.endsWith("\r\n"));
        QCOMPARE(csv.count("\r\n"), 33);
        const QStringList lines = Lines(csv);
        QCOMPARE(lines.at(1), QStringLiteral("CH01,400.12500,401.25000,OFF,67.0,Yes,No,Yes"));
        QCOMPARE(lines.at(4), QStringLiteral("CH04,,,,,,,No"));
        QCOMPARE(lines.at(5), QStringLiteral("CH05,412.50000,,100.0,,No,No,Yes"));
        QCOMPARE(lines.at(15), QStringLiteral("CH15,,,,,,,No"));
        QCOMPARE(lines.at(16), QStringLiteral("CH16,419.99375,419.99375,250.3,OFF,No,Yes,"));
        // A test channel keeps its whole-number tone as stored.
        QCOMPARE(lines.at(17), QStringLiteral("CH17,400.12500,400.12500,67,88.5,Yes,No,"));
        QCOMPARE(lines.at(32), QStringLiteral("CH32,,,,,,,"));
    }

    void parseFaults_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reason");
        const auto line = [](int index, const QString &text) {
            return Edit([=](const QByteArray &csv) {
                QStringList lines = Lines(csv);
                lines[index] = text;
                return Table(lines);
            });
        };
        QTest::newRow("wrong heading") << line(0, QString(kHeader).replace("SHIFT", "Shift")) << 1 << 0
                                       << "标题行是";
        QTest::newRow("missing cell") << line(3, "CH03,409.01250,406.01250,D023N,D754I,Yes,Yes") << 4 << 8
                                      << "缺少单元格";
        QTest::newRow("extra cell") << line(3, "CH03,409.01250,406.01250,D023N,D754I,Yes,Yes,Yes,x") << 4 << 9
                                    << "多出单元格";
        QTest::newRow("quote left open") << line(2, "CH02,\"401.50000,401.50000,88.5,88.5,No,No,Yes") << 3 << 2
                                         << "引号没有闭合";
        QTest::newRow("quote inside a cell") << line(2, "CH02,401.5\"0000,401.50000,88.5,88.5,No,No,Yes") << 3 << 2
                                             << "不以引号开头的单元格中有引号";
        QTest::newRow("channels out of order") << line(2, "CH03,,,,,,,No") << 3 << 1 << "这里应为 CH02";
        QTest::newRow("31 rows") << Edit([](const QByteArray &csv) {
            QStringList lines = Lines(csv);
            lines.removeLast();
            return Table(lines);
        }) << 33 << 0 << "表格在 31 个信道行后就结束了";
        QTest::newRow("33 rows") << Edit([](const QByteArray &csv) {
            return Table(Lines(csv) << QStringLiteral("CH33,,,,,,,"));
        }) << 34 << 0 << "信道行超过 32 行";
        QTest::newRow("UTF-8's mark before other bytes") << Edit([](const QByteArray &csv) {
            QByteArray bytes = csv;
            return bytes.replace(QStringLiteral("信道").toUtf8(), QByteArray("\xD0\xC5\xB5\xC0"));
        }) << 0 << 0 << "不是 UTF-8";
        QTest::newRow("empty") << Edit([](const QByteArray &) { return QByteArray(); }) << 1 << 0 << "文件是空的";
        // The heading is ours, so the size refuses it (another heading is
        // refused for itself, whatever the size).
        QTest::newRow("far larger than a table") << Edit([](const QByteArray &csv) { return csv + QByteArray(70 * 1024, '\n'); })
                                                 << 0 << 0 << "文件远大于信道表（";
    }
    // A malformed table names the row and the column at fault.
    void parseFaults()
    {
        QFETCH(Edit, edit);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, reason);
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        const ChannelCsvParse parsed = ParseChannelCsv(edit(ExportChannelCsv(fleet.session.Configuration())));
        QVERIFY(!parsed.table);
        QCOMPARE(parsed.fault.row, row);
        QCOMPARE(parsed.fault.column, column);
        QVERIFY2(parsed.fault.reason.contains(reason), qPrintable(parsed.fault.reason));
    }

    // A table saved by a spreadsheet: no mark, LF line ends, quoted cells,
    // blank lines after the last row.
    void readsSpreadsheetForms()
    {
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        QStringList lines = Lines(ExportChannelCsv(fleet.session.Configuration()));
        lines[1] = QStringLiteral("\"CH01\",\"400.12500\", 401.25000 ,OFF,67.0,Yes,No,Yes");
        const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n,,\n")).toUtf8();
        const ChannelCsvParse parsed = ParseChannelCsv(bytes);
        QVERIFY2(parsed.table, qPrintable(CsvFaultText(parsed.fault)));
        QCOMPARE(parsed.table->rows[0][2], QStringLiteral("401.25000"));
        QVERIFY(!ImportChannelCsv(fleet.session, *parsed.table));
    }

    void importFaults_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("faultColumn");
        QTest::addColumn<QString>("reason");
        const QString fleet = QStringLiteral("cli/fleet.zlt");
        QTest::newRow("two points") << fleet << 1 << 2 << "400.1.25" << 2 << "不是以 MHz 为单位的频率";
        QTest::newRow("six decimals") << fleet << 1 << 3 << "401.123456" << 3 << "小数超过五位";
        QTest::newRow("letters") << fleet << 2 << 2 << "4O1.5" << 2 << "不是以 MHz 为单位的频率";
        QTest::newRow("tone that is no tone") << fleet << 2 << 4 << "CTCSS" << 4 << "不在亚音列表中";
        QTest::newRow("DCS code not in the list") << fleet << 2 << 5 << "D024N" << 5 << "不是亚音列表中的 DCS 码";
        QTest::newRow("receive out of band") << fleet << 1 << 2 << "450" << 2 << "不在频段 400-420MHz 内；--skip-out-of-band";
        QTest::newRow("far below every band") << fleet << 1 << 2 << "50" << 2 << "不在频段 400-420MHz 内";
        QTest::newRow("transmit out of band") << fleet << 1 << 3 << "421" << 3 << "不在频段 400-420MHz 内";
        QTest::newRow("transmit without receive") << fleet << 4 << 3 << "401" << 2 << "请注意，接受频率值不能为零？";
        QTest::newRow("flag not Yes or No") << fleet << 1 << 6 << "yes" << 6 << "不是 Yes、No 或空白";
        QTest::newRow("scan an empty channel") << fleet << 4 << 8 << "Yes" << 8 << "没有接收频率的信道不能扫描";
        QTest::newRow("scan CH16") << fleet << 16 << 8 << "No" << 8 << "只有 CH01 到 CH15";
        QTest::newRow("scan cell blank") << fleet << 6 << 8 << "" << 8 << "不是 Yes 或 No";
        QTest::newRow("scan with channel scan off") << "example.zlt" << 1 << 8 << "Yes" << 8 << "信道扫描";
    }
    // A row OK would warn about, or a cell the editor cannot hold, refuses
    // the import at that row and column; later rows are not looked at.
    void importFaults()
    {
        QFETCH(QString, base);
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(int, faultColumn);
        QFETCH(QString, reason);
        Opened opened(base);
        QVERIFY(opened.ok);
        const QByteArray csv = WithCell(ExportChannelCsv(opened.session.Configuration()), channel, column, value);
        const ChannelCsvParse parsed = ParseChannelCsv(csv);
        QVERIFY(parsed.table);
        const std::optional<CsvFault> fault = ImportChannelCsv(opened.session, *parsed.table);
        QVERIFY(fault);
        QCOMPARE(fault->row, channel + 1);
        QCOMPARE(fault->column, faultColumn);
        QVERIFY2(fault->reason.contains(reason), qPrintable(fault->reason));
    }

    void importEdits_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("cells");  // the seven cells after the channel's name
        QTest::addColumn<QStringList>("stored");  // RxFrequency, TxFrequency, RxTone, TxTone, BusyLock, Shift
        QTest::addColumn<bool>("scanned");
        QTest::newRow("snapped to the grids") << 4 << QStringList{"400.01125", "400.01125", "", "", "No", "No", "No"}
                                              << QStringList{"400.01", "400.0125", "OFF", "OFF", "No ", "No "} << false;
        QTest::newRow("whole-number tone") << 6 << QStringList{"401", "", "67", "", "Yes", "", "No"}
                                           << QStringList{"401", "", "67.0", "", "Yes", "No "} << false;
        QTest::newRow("test channel") << 18 << QStringList{"402.5", "402.5", "D023I", "OFF", "No", "Yes", ""}
                                      << QStringList{"402.5", "402.5", "D023I", "OFF", "No ", "Yes"} << false;
        QTest::newRow("same value, other spelling") << 2 << QStringList{"401.5", "401.50", "88.5", "88.5", "No", "No", "Yes"}
                                                    << QStringList{"401.5", "401.5", "88.5", "88.5", "No ", "No "} << true;
        QTest::newRow("scan entry cleared") << 5 << QStringList{"412.50000", "", "100.0", "", "No", "No", "No"}
                                            << QStringList{"412.5", "", "100.0", "", "No ", "No "} << false;
        QTest::newRow("channel emptied keeps its scan entry")
            << 1 << QStringList{"", "", "", "", "", "", "Yes"} << QStringList{"", "", "", "", "", ""} << true;
    }
    // Changed rows go through OK with its corrections; the rest stays as
    // stored, and a test channel's row changes the test channel alone.
    void importEdits()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, stored);
        QFETCH(bool, scanned);
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        const RadioConfiguration before = fleet.session.Configuration();
        QStringList lines = Lines(ExportChannelCsv(before));
        lines[channel] = (QStringList{ChannelName(channel)} + cells).join(QLatin1Char(','));
        const ChannelCsvParse parsed = ParseChannelCsv(Table(lines));
        QVERIFY(parsed.table);
        const std::optional<CsvFault> fault = ImportChannelCsv(fleet.session, *parsed.table);
        QVERIFY2(!fault, fault ? qPrintable(CsvFaultText(*fault)) : "");

        const RadioConfiguration &after = fleet.session.Configuration();
        const ChannelRecord &record = after.Channels()[channel];
        const QStringList fields = {record.RxFrequency(), record.TxFrequency(), record.RxTone(),
                                    record.TxTone(),      record.BusyLock(),    record.Shift()};
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(fields.at(i).trimmed(), stored.at(i).trimmed());
        if (channel <= 15)
            QCOMPARE(after.ScanListEntry(channel - 1), scanned);
        for (int other = 1; other <= 32; ++other)
            if (other != channel)
                QCOMPARE(after.Channels()[other], before.Channels()[other]);
        QCOMPARE(after.Band(), before.Band());
        QCOMPARE(fleet.session.Controls().view, ChannelView::Normal);
    }

    void encodings_data()
    {
        QTest::addColumn<Encode>("encode");
        QTest::addColumn<QString>("refusal");  // empty when the table imports as its UTF-8 form does
        const QString neither = QStringLiteral("文件不是 UTF-8、带字节序标记的 UTF-16 或 GBK 编码的文本");
        QTest::newRow("UTF-8 with its mark") << Encode([](const QString &text) { return kBom + text.toUtf8(); }) << "";
        QTest::newRow("UTF-8 without a mark") << Encode([](const QString &text) { return text.toUtf8(); }) << "";
        QTest::newRow("UTF-16 LE with its mark")
            << Encode([](const QString &text) { return QByteArray("\xFF\xFE") + Encoded("UTF-16LE", text); }) << "";
        QTest::newRow("UTF-16 BE with its mark")
            << Encode([](const QString &text) { return QByteArray("\xFE\xFF") + Encoded("UTF-16BE", text); }) << "";
        // What a spreadsheet on a Chinese Windows saves as CSV: the code
        // page, no mark, the headings as two bytes a character.
        QTest::newRow("GBK with Chinese headings") << Encode([](const QString &text) { return Gbk(text); }) << "";
        QTest::newRow("Latin-1, neither UTF-8 nor GBK") << Encode([](const QString &text) {
            QStringList lines = text.split(QStringLiteral("\r\n"));
            lines[0] = QStringLiteral("Canal,Fréquence RX,Fréquence TX,Tonalité RX,Tonalité TX,Occupé,SHIFT,Balayage");
            return lines.join(QStringLiteral("\r\n")).toLatin1();
        }) << neither;
        QTest::newRow("UTF-16 cut in the middle of a character") << Encode([](const QString &text) {
            return QByteArray("\xFF\xFE") + Encoded("UTF-16LE", text).chopped(1);
        }) << neither;
        QTest::newRow("UTF-8's mark before GBK bytes")
            << Encode([](const QString &text) { return kBom + Gbk(text); }) << neither;
    }
    // A table saved in UTF-8, UTF-16 or the Chinese Windows code page gives
    // the same file as the UTF-8 table; bytes that are none of them are
    // refused with the encodings tried, and nothing is written.
    void encodings()
    {
        QFETCH(Encode, encode);
        QFETCH(QString, refusal);
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        QVERIFY(fleet.ok);
        QStringList lines = Lines(ExportChannelCsv(fleet.session.Configuration()));
        lines[4] = QStringLiteral("CH04,400.02500,401.02500,D023N,88.5,Yes,No,Yes");
        const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QTemporaryDir folder;
        const QString table = folder.filePath(QStringLiteral("table.csv"));
        const QString out = folder.filePath(QStringLiteral("out.zlt"));
        QVERIFY(WriteFileBytes(table, encode(text)));
        NoLines radios;
        const CliRun run = RunProgram({"import-csv", table, "--base", Fixture("cli/fleet.zlt"), "-o", out}, radios);
        if (!refusal.isEmpty()) {
            QCOMPARE(run.Code(), 3);
            QCOMPARE(run.err, (QStringList{table + QStringLiteral(": ") + refusal, QStringLiteral("没有写入任何文件。")}));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QVERIFY2(run.Code() == 0, qPrintable(run.err.join('\n')));
        Opened imported(QStringLiteral("cli/fleet.zlt"));
        const ChannelCsvParse parsed = ParseChannelCsv(kBom + text.toUtf8());
        QVERIFY(parsed.table);
        QVERIFY(!ImportChannelCsv(imported.session, *parsed.table));
        const QString expected = folder.filePath(QStringLiteral("expected.zlt"));
        QCOMPARE(WriteConfigurationFile(imported.session.Configuration(), expected), WriteProblem::None);
        QCOMPARE(FileBytes(out), FileBytes(expected));
        QCOMPARE(imported.session.Configuration().Channels()[4].RxFrequency().trimmed(), QStringLiteral("400.02500"));
    }

    // --encoding gbk: the same table in the Chinese Windows code page,
    // without a mark, and it imports back to the file it came from.
    void exportInGbk()
    {
        QTemporaryDir folder;
        const QString utf8 = folder.filePath(QStringLiteral("utf8.csv"));
        const QString gbk = folder.filePath(QStringLiteral("gbk.csv"));
        const QString out = folder.filePath(QStringLiteral("out.zlt"));
        NoLines radios;
        QCOMPARE(RunProgram({"export-csv", Fixture("cli/fleet.zlt"), "-o", utf8}, radios).Code(), 0);
        QCOMPARE(RunProgram({"export-csv", Fixture("cli/fleet.zlt"), "-o", gbk, "--encoding", "gbk"}, radios).Code(), 0);
        const QByteArray bytes = FileBytes(gbk);
        QVERIFY(bytes.startsWith("\xD0\xC5\xB5\xC0,"));  // 信道 in GBK
        QCOMPARE(bytes, Gbk(QString::fromUtf8(FileBytes(utf8).mid(kBom.size()))));
        QCOMPARE(RunProgram({"import-csv", gbk, "--base", Fixture("cli/fleet.zlt"), "-o", out}, radios).Code(), 0);
        QCOMPARE(FileBytes(out), FileBytes(Fixture("cli/fleet.zlt")));

        const CliRun wrong = RunProgram({"export-csv", Fixture("cli/fleet.zlt"), "-o", out + "2", "--encoding", "latin1"}, radios);
        QCOMPARE(wrong.Code(), 2);
        QVERIFY(wrong.err.first().endsWith(QStringLiteral("--encoding 只能是 utf-8 或 gbk，不能是 'latin1'")));
        QVERIFY(!QFile::exists(out + "2"));
    }

    void changeLines_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("cells");  // the row after the channel's name
        QTest::addColumn<QStringList>("said");
        QTest::newRow("receive frequency between the grids")
            << 5 << "412.553,,100.0,,No,No,Yes" << QStringList{"CH05 接收频率MHz: \"412.553\" 存为 412.55500（信道步进）"};
        QTest::newRow("receive and transmit snap apart")
            << 4 << "400.01125,400.01125,OFF,OFF,No,No,No"
            << QStringList{"CH04 接收频率MHz: \"400.01125\" 存为 400.01000（信道步进）",
                           "CH04 发射频率MHz: \"400.01125\" 存为 400.01250（信道步进）"};
        QTest::newRow("whole-number tone, blank tone, blank flags")
            << 4 << "401,401,67,,,,No"
            << QStringList{"CH04 发射亚音: \"\" 存为 OFF（没有给出亚音）", "CH04 繁忙锁定: \"\" 存为 No（空白即不勾选）",
                           "CH04 SHIFT: \"\" 存为 No（空白即不勾选）"};
        QTest::newRow("a tone OK corrects")
            << 2 << "401.50000,401.50000,66,100.55,No,No,Yes"
            << QStringList{"CH02 接收亚音: \"66\" 存为 67.0（低于 67.0 Hz）",
                           "CH02 发射亚音: \"100.55\" 存为 100.5（小数超过一位）"};
        QTest::newRow("a CTCSS value OK keeps, off the list") << 2 << "401.50000,401.50000,88.6,88.5,No,No,Yes"
                                                              << QStringList{};
        QTest::newRow("transmit tone without transmit frequency")
            << 5 << "412.50000,,100.0,88.5,No,No,Yes" << QStringList{"CH05 发射亚音: \"88.5\" 存为 空白（没有发射频率）"};
        QTest::newRow("flags of a channel without receive frequency")
            << 4 << ",,,,Yes,Yes,No"
            << QStringList{"CH04 繁忙锁定: \"Yes\" 存为 空白（没有接收频率，信道为空）",
                           "CH04 SHIFT: \"Yes\" 存为 空白（没有接收频率，信道为空）"};
        QTest::newRow("the same values in other spellings") << 2 << "401.5,401.50,88.5,88.5,No,No,Yes" << QStringList{};
        QTest::newRow("a test channel") << 18 << "402.503,,D023I,,No,Yes,"
                                        << QStringList{"CH18 接收频率MHz: \"402.503\" 存为 402.50500（信道步进）"};
    }
    // Every cell the editor stores otherwise than the table gives it is one
    // line: the channel, the column, the table's text, the stored value as
    // the list shows it, and why. A value that only changes its spelling is
    // no change.
    void changeLines()
    {
        QFETCH(int, channel);
        QFETCH(QString, cells);
        QFETCH(QStringList, said);
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        QStringList lines = Lines(ExportChannelCsv(fleet.session.Configuration()));
        lines[channel] = ChannelName(channel) + QLatin1Char(',') + cells;
        const ChannelCsvParse parsed = ParseChannelCsv(Table(lines));
        QVERIFY(parsed.table);
        QList<FieldChange> changes;
        const std::optional<CsvFault> fault = ImportChannelCsv(fleet.session, *parsed.table, &changes);
        QVERIFY2(!fault, fault ? qPrintable(CsvFaultText(*fault)) : "");
        QStringList printed;
        for (const FieldChange &change : changes)
            printed << FieldChangeText(change);
        QCOMPARE(printed, said);
    }

    // A spreadsheet that writes numbers its own way (LibreOffice writes the
    // tone 67.0 as 67 and 400.12500 as 400.125) gives back the same file: a
    // value compares by its meaning, and a channel whose row gives the
    // values it holds keeps its stored texts, also when another cell of the
    // row changed (CH17's tone stays "67").
    void spreadsheetNumbersImportByMeaning()
    {
        Opened fleet(QStringLiteral("cli/fleet.zlt"));
        QVERIFY(fleet.ok);
        QStringList lines = Lines(ExportChannelCsv(fleet.session.Configuration()));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QStringList cells = lines[i].split(QLatin1Char(','));
            for (QString &cell : cells) {
                if (!IsPlainNumber(cell) || !cell.contains(QLatin1Char('.')))
                    continue;
                while (cell.endsWith(QLatin1Char('0')))
                    cell.chop(1);
                if (cell.endsWith(QLatin1Char('.')))
                    cell.chop(1);
            }
            lines[i] = cells.join(QLatin1Char(','));
        }
        QVERIFY(lines.join('\n').contains("CH01,400.125,401.25,OFF,67,Yes,No,Yes"));
        QVERIFY(lines.join('\n').contains("CH17,400.125,400.125,67,88.5,"));
        lines[17].replace(QStringLiteral("CH17,400.125,400.125,"), QStringLiteral("CH17,400.1375,400.125,"));

        const ChannelCsvParse parsed = ParseChannelCsv(Table(lines));
        QVERIFY(parsed.table);
        QList<FieldChange> changes;
        QVERIFY(!ImportChannelCsv(fleet.session, *parsed.table, &changes));
        QStringList printed;
        for (const FieldChange &change : changes)
            printed << FieldChangeText(change);
        QCOMPARE(printed, QStringList());
        const ChannelRecord &ch17 = fleet.session.Configuration().Channels()[17];
        QCOMPARE(ch17.RxFrequency(), QStringLiteral("400.1375 "));
        QCOMPARE(ch17.RxTone(), QStringLiteral("67   "));
        QCOMPARE(ch17.TxFrequency(), QStringLiteral("400.125  "));

        // Without the change of CH17: the file's own bytes, --strict included.
        lines[17].replace(QStringLiteral("CH17,400.1375,"), QStringLiteral("CH17,400.125,"));
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("libre.csv"));
        const QString out = folder.filePath(QStringLiteral("out.zlt"));
        QVERIFY(WriteFileBytes(csv, Table(lines)));
        NoLines radios;
        const CliRun run = RunProgram({"import-csv", "--strict", csv, "--base", Fixture("cli/fleet.zlt"), "-o", out}, radios);
        QCOMPARE(run.err, QStringList());
        QCOMPARE(run.Code(), 0);
        QCOMPARE(FileBytes(out), FileBytes(Fixture("cli/fleet.zlt")));
    }

    // Rows of our own table outside the base's band: refused with the value
    // and the band, or left out with --skip-out-of-band (their channels stay
    // the base's) and their row numbers said on one line.
    void skipOutOfBand()
    {
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("table.csv"));
        const QString out = folder.filePath(QStringLiteral("out.zlt"));
        NoLines radios;
        QCOMPARE(RunProgram({"export-csv", Fixture("cli/fleet.zlt"), "-o", csv}, radios).Code(), 0);
        QStringList lines = Lines(FileBytes(csv));
        lines[2] = QStringLiteral("CH02,145.50000,145.50000,88.5,88.5,No,No,Yes");
        lines[4] = QStringLiteral("CH04,401.00000,450.00000,OFF,OFF,No,No,No");
        QVERIFY(WriteFileBytes(csv, Table(lines)));

        const CliRun refused = RunProgram({"import-csv", csv, "--base", Fixture("cli/fleet.zlt"), "-o", out}, radios);
        QCOMPARE(refused.Code(), 3);
        QCOMPARE(refused.err, (QStringList{csv + ": 第 3 行 (CH02)，第 2 列 (接收频率MHz): 145.50000 不在频段 400-420MHz 内；"
                                                 "--skip-out-of-band 略过这样的行",
                                           "没有写入任何文件。"}));
        QVERIFY(!QFile::exists(out));

        const CliRun skipped =
            RunProgram({"import-csv", "--skip-out-of-band", csv, "--base", Fixture("cli/fleet.zlt"), "-o", out}, radios);
        QCOMPARE(skipped.err, QStringList{csv + ": 第 3, 5 行：接收或发射频率不在频段 400-420MHz 内；按 --skip-out-of-band 未导入"});
        QCOMPARE(skipped.Code(), 0);
        QCOMPARE(FileBytes(out), FileBytes(Fixture("cli/fleet.zlt")));
    }

    // A cell a spreadsheet would take as a formula goes out as text, with an
    // apostrophe in front; reading takes exactly that apostrophe off again.
    void formulaCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("=") << "=cmd|' /C calc'!A0" << "'=cmd|' /C calc'!A0";
        QTest::newRow("+") << "+41" << "'+41";
        QTest::newRow("-") << "-2+3" << "'-2+3";
        QTest::newRow("@") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1" << "'\t=1";
        QTest::newRow("carriage return") << "\r=1" << "'\r=1";
        QTest::newRow("an apostrophe of its own") << "'=1" << "''=1";
        QTest::newRow("an apostrophe before text") << "'x" << "''x";
        // A spreadsheet drops control characters in front and computes
        // what follows: the guard looks past them.
        QTest::newRow("NUL before =") << QString::fromLatin1("\0=1+1", 5) << QString::fromLatin1("'\0=1+1", 6);
        QTest::newRow("line feed before +") << "\n+41" << "'\n+41";
        QTest::newRow("BEL before -") << "\a-2+3" << "'\a-2+3";
        QTest::newRow("ESC before @") << "\x1b@SUM(A1)" << "'\x1b@SUM(A1)";
        QTest::newRow("several controls before =") << QString::fromLatin1("\0\x01\x1f=1", 5)
                                                    << QString::fromLatin1("'\0\x01\x1f=1", 6);
        QTest::newRow("DEL before =") << "\x7f=1" << "'\x7f=1";
        QTest::newRow("C1 control before =") << QStringLiteral("\u0085=1") << QStringLiteral("'\u0085=1");
        QTest::newRow("NUL before an apostrophe") << QString::fromLatin1("\0'x", 3) << QString::fromLatin1("'\0'x", 4);
        QTest::newRow("NUL before text") << QString::fromLatin1("\0x=1", 4) << QString::fromLatin1("\0x=1", 4);
        QTest::newRow("NUL alone") << QString::fromLatin1("\0", 1) << QString::fromLatin1("\0", 1);
        QTest::newRow("formula sign later") << "1=1" << "1=1";
        QTest::newRow("frequency") << "400.12500" << "400.12500";
        QTest::newRow("empty") << "" << "";
    }
    void formulaCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(SpreadsheetCell(text), cell);
        QCOMPARE(CellText(cell), text);
    }

    // A crafted file whose channel fields begin with "=", "+", "-", "@" and
    // an apostrophe: every such cell of the export starts with the
    // apostrophe, nowhere a bare formula.
    void exportKeepsFormulasText()
    {
        Opened crafted(QStringLiteral("cli/formulas.zlt"));
        QVERIFY(crafted.ok);
        const QStringList lines = Lines(ExportChannelCsv(crafted.session.Configuration()));
        QCOMPARE(lines.at(2), QStringLiteral("CH02,'+cmd,'=1+2,'@SUM(,''=1,'-1,'=A,Yes"));
        QCOMPARE(lines.at(18), QStringLiteral("CH18,'-1+2,'@A1,'+A1,'=B1,,,"));
        for (const QString &line : lines)
            for (const QString &cell : line.split(QLatin1Char(',')))
                QVERIFY2(cell.isEmpty() || !QStringLiteral("=+-@").contains(cell.front()), qPrintable(line));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("the file example") << "example.zlt";
        QTest::newRow("a fleet's file") << "cli/fleet.zlt";
        QTest::newRow("cells that look like formulas") << "cli/formulas.zlt";
    }
    // Export, then import onto the same file, then save: the file's own bytes.
    void roundTrip()
    {
        QFETCH(QString, base);
        Opened opened(base);
        QVERIFY(opened.ok);
        const ChannelCsvParse parsed = ParseChannelCsv(ExportChannelCsv(opened.session.Configuration()));
        QVERIFY(parsed.table);
        QVERIFY(!ImportChannelCsv(opened.session, *parsed.table));
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.zlt"));
        QCOMPARE(WriteConfigurationFile(opened.session.Configuration(), saved), WriteProblem::None);
        QCOMPARE(FileBytes(saved), FileBytes(Fixture(base)));
    }
};

QTEST_MAIN(ChannelCsvTest)
#include "tst_ChannelCsv.moc"
