// The command-line program on files: show, diff, export-csv, import-csv and
// report on the fixtures; bad files, bad tables and read-only outputs (exit
// 3, nothing written); wrong usage (exit 2, nothing opened); the help texts;
// and the program itself answering --help and --version without a display.

#include "CliTestSupport.h"
#include "support/PdfText.h"
#include "support/SettingsHome.h"
#ifdef Q_OS_UNIX
#include "PtyRadio.h"
#endif
#include "base/SettingsFolder.h"
#include "base/Version.h"
#include "cli/Commands.h"
#include "files/ConfigurationFileIo.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));
const QString kExample = Fixture(QStringLiteral("example.zlt"));

// The fleet file with its lines changed: line number (1..255) to new text.
QByteArray FleetWith(const QMap<int, QByteArray> &lines)
{
    QList<QByteArray> all = FileBytes(kFleet).split('\n');
    for (auto it = lines.begin(); it != lines.end(); ++it)
        all[it.key() - 1] = it.value() + "\r";
    return all.join('\n');
}

// The lines of a run's output that match.
QStringList Matching(const QStringList &lines, const QString &pattern)
{
    return lines.filter(QRegularExpression(pattern));
}

using Arguments = std::function<QStringList(const QString &folder)>;

// Lines to radios that are never there: each port is missing, so a command
// that gets as far as a radio ends with "未连接对讲机!".
class MissingLines : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &) const override
    {
        ++made;
        return std::make_unique<Missing>();
    }
    mutable std::atomic<int> made{0};

private:
    class Missing : public RadioLink {
    public:
        bool SetPortNumber(qint16) override { return false; }
        qint16 PortNumber() const override { return 1; }
        bool Open() override { return false; }
        void Close() override {}
        bool IsOpen() const override { return false; }
        bool Send(quint8) override { return false; }
        QByteArray TakeReceived() override { return {}; }
    };
};

}  // namespace

class CliCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page: settings under the window's labels, the channels as the list
    // shows them, test channels in their own part.
    void showPage()
    {
        NoLines lines;
        const CliRun run = RunProgram({"show", kFleet}, lines);
        QCOMPARE(run.Code(), 0);
        QVERIFY(run.err.isEmpty());
        QCOMPARE(Matching(run.out, "^频段： +400-420MHz$").size(), 1);
        QCOMPARE(Matching(run.out, "^噪 音 级 数： +3级$").size(), 1);
        QCOMPARE(Matching(run.out, "^优先扫描： +True$").size(), 1);
        QCOMPARE(Matching(run.out, "^选扫描信道： +CH01 CH02 CH03 CH05$").size(), 1);
        const QStringList ch03 = Matching(run.out, "^CH03 ").value(0).split(' ', Qt::SkipEmptyParts);
        QCOMPARE(ch03, (QStringList{"CH03", "409.01250", "406.01250", "D023N", "D754I", "Yes", "Yes", "Yes"}));
        const qsizetype test = run.out.indexOf(QStringLiteral("测试信道参数"));
        QVERIFY(test > run.out.indexOf(Matching(run.out, "^CH16 ").value(0)));
        QVERIFY(run.out.indexOf(Matching(run.out, "^CH17 ").value(0)) > test);
        QCOMPARE(lines.made.load(), 0);
    }

    void showJson()
    {
        NoLines lines;
        const CliRun run = RunProgram({"show", "--json", kFleet}, lines);
        QCOMPARE(run.Code(), 0);
        QJsonParseError error{};
        const QJsonObject root = QJsonDocument::fromJson(run.out.join('\n').toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject settings = root.value("settings").toObject();
        QCOMPARE(settings.value("Band").toString(), QStringLiteral("400-420MHz"));
        QCOMPARE(settings.value("ScanMode").toString(), QStringLiteral("时间控制方式"));
        QCOMPARE(settings.value("ChannelScan").toBool(), true);
        QCOMPARE(settings.value("ScanList").toArray().toVariantList(), (QVariantList{"CH01", "CH02", "CH03", "CH05"}));
        const QJsonArray channels = root.value("channels").toArray();
        QCOMPARE(channels.size(), 32);
        const QJsonObject ch01 = channels.at(0).toObject();
        QCOMPARE(ch01.value("RxFrequency").toString(), QStringLiteral("400.12500"));
        QCOMPARE(ch01.value("TxTone").toString(), QStringLiteral("67.0"));
        QCOMPARE(ch01.value("Scan").toBool(), true);
        const QJsonObject ch17 = channels.at(16).toObject();
        QCOMPARE(ch17.value("Channel").toString(), QStringLiteral("CH17"));
        QCOMPARE(ch17.value("Test").toBool(), true);
        QCOMPARE(ch17.value("RxTone").toString(), QStringLiteral("67"));
        QVERIFY(!ch17.contains("Scan"));
    }

    // diff: nothing for the same file, else a line per field and exit 1.
    void diff()
    {
        NoLines lines;
        QCOMPARE(RunProgram({"diff", kFleet, kFleet}, lines).Code(), 0);
        QTemporaryDir folder;
        const QString changed = folder.filePath("changed.zlt");
        // Line 42: CH02's receive tone (channel 2's block starts at line 39).
        QVERIFY(WriteFileBytes(changed, FleetWith({{42, "\"100.0\""}})));
        const CliRun run = RunProgram({"diff", kFleet, changed}, lines);
        QCOMPARE(run.Code(), 1);
        QCOMPARE(run.out, QStringList{QStringLiteral("CH02 接收亚音: %1 88.5, %2 100.0").arg(kFleet, changed)});
    }

    // export-csv, then import-csv onto the same file: the same bytes, saved
    // with the read-only mark; an edited table goes through the editor.
    void exportThenImport()
    {
        NoLines lines;
        QTemporaryDir folder;
        const QString csv = folder.filePath("channels.csv");
        const QString out = folder.filePath("out.zlt");
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", csv}, lines).Code(), 0);
        QVERIFY(FileBytes(csv).startsWith("\xEF\xBB\xBF\xE4\xBF\xA1\xE9\x81\x93,"));
        const CliRun run = RunProgram({"import-csv", csv, "--base", kFleet, "-o", out}, lines);
        QCOMPARE(run.Code(), 0);
        QVERIFY(run.err.isEmpty());
        QCOMPARE(FileBytes(out), FileBytes(kFleet));
        QVERIFY(HasReadOnlyMark(out));

        QByteArray edited = FileBytes(csv);
        edited.replace("CH04,,,,,,,No", "CH04,400.01125,400.01125,67,D023N,Yes,No,Yes");
        QVERIFY(WriteFileBytes(csv, edited));
        const QString second = folder.filePath("second.zlt");
        QCOMPARE(RunProgram({"import-csv", csv, "--base", kFleet, "-o", second}, lines).Code(), 0);
        const CliRun difference = RunProgram({"diff", kFleet, second}, lines);
        QCOMPARE(difference.out, (QStringList{QStringLiteral("CH04 扫描: %1 No, %2 Yes").arg(kFleet, second),
                                              QStringLiteral("CH04 接收频率MHz: %1 (空白), %2 400.01000").arg(kFleet, second),
                                              QStringLiteral("CH04 发射频率MHz: %1 (空白), %2 400.01250").arg(kFleet, second),
                                              QStringLiteral("CH04 接收亚音: %1 (空白), %2 67.0").arg(kFleet, second),
                                              QStringLiteral("CH04 发射亚音: %1 (空白), %2 D023N").arg(kFleet, second),
                                              QStringLiteral("CH04 繁忙锁定: %1 (空白), %2 Yes").arg(kFleet, second),
                                              QStringLiteral("CH04 SHIFT: %1 (空白), %2 No").arg(kFleet, second)}));
        QCOMPARE(lines.made.load(), 0);
    }

    void importSaysChanges_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QByteArray>("row");  // CH05's row of the table
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("err");
        const QByteArray asStored = "CH05,412.50000,,100.0,,No,No,Yes";
        const QByteArray offGrid = "CH05,412.553,,100.0,,No,No,Yes";
        const QString change = QStringLiteral("CH05 接收频率MHz: \"412.553\" 存为 412.55500（信道步进）");
        QTest::newRow("a change said, the file saved") << false << offGrid << 0 << QStringList{change};
        QTest::newRow("strict refuses a change")
            << true << offGrid << 3
            << QStringList{change, QStringLiteral("%1: 有 1 个单元格会被改动，--strict 不接受；没有写入任何文件。")};
        QTest::newRow("strict takes a table stored as it is") << true << asStored << 0 << QStringList{};
        QTest::newRow("another spelling of the same value is no change")
            << true << QByteArray("CH05,412.5,,100.0,,No,No,Yes") << 0 << QStringList{};
    }
    // import-csv says on standard error every cell the editor stores
    // otherwise than the table gives it and still saves (exit 0); --strict
    // refuses such a table and writes nothing.
    void importSaysChanges()
    {
        QFETCH(bool, strict);
        QFETCH(QByteArray, row);
        QFETCH(int, code);
        QFETCH(QStringList, err);
        NoLines lines;
        QTemporaryDir folder;
        const QString csv = folder.filePath("channels.csv");
        const QString out = folder.filePath("out.zlt");
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", csv}, lines).Code(), 0);
        QVERIFY(WriteFileBytes(csv, FileBytes(csv).replace("CH05,412.50000,,100.0,,No,No,Yes", row)));
        QStringList arguments{"import-csv", csv, "--base", kFleet, "-o", out};
        if (strict)
            arguments << "--strict";
        const CliRun run = RunProgram(arguments, lines);
        QCOMPARE(run.Code(), code);
        QCOMPARE(run.err, err.replaceInStrings(QStringLiteral("%1"), csv));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QFile::exists(out), code == 0);
    }

    // check, write and show judge a file's values alike: check lists each
    // value the window would never store or the radio cannot hold (exit 1;
    // notes alone give 0), write refuses the values the radio cannot hold
    // before any port is opened (exit 3) unless forced, and warns of every
    // other one, and show marks them.
    void fileValuesJudged_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("checkCode");
        QTest::addColumn<QStringList>("found");  // check's lines before its summary
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("refused");
        QTest::newRow("as the window saved it") << FleetWith({}) << 0 << QStringList{} << "没有发现问题" << false;
        // Line 49: CH03's receive tone.
        QTest::newRow("a tone text no code stands for")
            << FleetWith({{49, "\"@SUM(\""}}) << 1 << QStringList{"CH03 接收亚音 \"@SUM(\": 没有对应的亚音代码"}
            << "1 处问题；其中 1 处对讲机不能照原样保存，write 会拒绝此文件" << true;
        // A tone of 800 Hz and more, which a file can hold and the radio cannot.
        QTest::newRow("a tone of 850 Hz")
            << FleetWith({{49, "\"850.0 \""}}) << 1
            << QStringList{"CH03 接收亚音 \"850.0\": 高于 250.3 Hz：信道编辑器会存为 250.3"}
            << "1 处问题；其中 1 处对讲机不能照原样保存，write 会拒绝此文件" << true;
        // Line 3: the bandwidth; line 33: CH01's transmit frequency.
        QTest::newRow("a bandwidth and a frequency the radio cannot hold")
            << FleetWith({{3, "\"Wdie\""}, {33, "\"0x1F.3e5 \""}}) << 1
            << QStringList{"段宽 \"Wdie\": 不是可选的值之一", "CH01 发射频率MHz \"0x1F.3e5\": 不是数字",
                           "CH01 发射亚音 \"67.0\": 对讲机会保存为 (空白)"}
            << "3 处问题；其中 3 处对讲机不能照原样保存，write 会拒绝此文件" << true;
        // Line 41: CH02's receive frequency; line 62: CH05's.
        QTest::newRow("off the grid, held as written")
            << FleetWith({{41, "\"401.5031 \""}}) << 1
            << QStringList{"CH02 接收频率MHz \"401.5031\": 既不在 5 kHz 也不在 6.25 kHz 的信道步进上：信道编辑器会存为 "
                           "401.50500"}
            << "1 处问题" << false;
        // A DCS code outside the tone list: the window never stores it, yet
        // the radio holds it, so the write warns and writes it.
        QTest::newRow("a DCS code outside the tone list, held as written")
            << FleetWith({{49, "\"D999N\""}}) << 1 << QStringList{"CH03 接收亚音 \"D999N\": 不是亚音列表中的 DCS 码"}
            << "1 处问题" << false;
        QTest::newRow("a CTCSS value the editor would correct")
            << FleetWith({{49, "\"66   \""}}) << 1
            << QStringList{"CH03 接收亚音 \"66\": 低于 67.0 Hz：信道编辑器会存为 67.0"} << "1 处问题" << false;
        QTest::newRow("a CTCSS value the editor keeps, off the tone list: a note")
            << FleetWith({{49, "\"88.6 \""}}) << 0 << QStringList{"注意: CH03 接收亚音 \"88.6\": 不在亚音列表中"}
            << "没有发现问题, 1 处注意" << false;
        QTest::newRow("outside the band: a note only")
            << FleetWith({{62, "\"430.5    \""}}) << 0
            << QStringList{"注意: CH05 接收频率MHz \"430.5\": 不在频段 400-420MHz 内"} << "没有发现问题, 1 处注意"
            << false;
    }
    void fileValuesJudged()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, checkCode);
        QFETCH(QStringList, found);
        QFETCH(QString, summary);
        QFETCH(bool, refused);
        QTemporaryDir folder;
        const QString path = folder.filePath("file.zlt");
        QVERIFY(WriteFileBytes(path, file));

        NoLines none;
        const CliRun check = RunProgram({"check", path}, none);
        QCOMPARE(check.Code(), checkCode);
        QCOMPARE(check.out, found + QStringList{path + ": " + summary});
        QVERIFY(check.err.isEmpty());

        const CliRun show = RunProgram({"show", path}, none);
        QCOMPARE(show.Code(), 0);
        // Each value marked where the page shows it, then told as check tells it.
        const qsizetype told = show.out.indexOf(QRegularExpression("标记（.*"));
        const QString page = show.out.mid(0, told < 0 ? show.out.size() : told).join('\n');
        qsizetype marks = 0;
        for (const QString &line : found) {
            const bool note = line.startsWith("注意: ");
            QVERIFY2(show.out.mid(told).contains(note ? "~ " + line.mid(4) : "! " + line), qPrintable(line));
            marks += note ? 0 : 1;
        }
        QCOMPARE(page.count(" !"), marks);
        QCOMPARE(page.count(" ~"), found.size() - marks);
        QCOMPARE(told < 0, found.isEmpty());
        QCOMPARE(none.made.load(), 0);

        // The values check lists, in check's words, after the file's name.
        QStringList judged;
        for (const QString &line : found)
            judged << (line.startsWith("注意: ") ? line.mid(4) : line);
        MissingLines missing;
        const CliRun write = RunProgram({"write", "--port", "COM1", path}, missing);
        if (refused) {
            QCOMPARE(write.Code(), 3);
            QStringList listed;
            for (const QString &line : judged)
                if (line.contains("对讲机会保存为") || line.contains("没有对应的亚音代码") || line.contains("不是数字")
                    || line.contains("不是可选的值"))
                    listed << path + ": " + line;  // the values the radio cannot hold, here all of them
            QCOMPARE(write.err.mid(0, listed.size()), listed);
            QVERIFY(write.err.last().contains("没有发送任何数据"));
            QCOMPARE(missing.made.load(), 0);
        } else {
            QCOMPARE(write.Code(), 4);  // it went on to the port
            QStringList warned;
            for (const QString &line : judged)
                warned << path + ": 警告: " + line;
            QCOMPARE(write.err.filter(": 警告: "), warned);
            QCOMPARE(missing.made.load(), 1);
        }
        const CliRun forced = RunProgram({"write", "--force", "--port", "COM1", path}, missing);
        QCOMPARE(forced.Code(), 4);
        QCOMPARE(forced.err.filter(": 警告: ").size(), judged.size());

        // --strict: nothing unusual passes. check counts the notes as
        // findings; write refuses every value check lists, before any port.
        const CliRun strictCheck = RunProgram({"check", "--strict", path}, none);
        QCOMPARE(strictCheck.Code(), found.isEmpty() ? 0 : 1);
        QCOMPARE(strictCheck.out.mid(0, judged.size()), judged);
        const int portsBefore = missing.made.load();
        const CliRun strictWrite = RunProgram({"write", "--strict", "--port", "COM1", path}, missing);
        QCOMPARE(strictWrite.Code(), found.isEmpty() ? 4 : 3);
        QCOMPARE(missing.made.load(), portsBefore + (found.isEmpty() ? 1 : 0));
    }

    // An import says about the file it makes what check says about that
    // file, in the same words, for either layout; a value OK corrects is a
    // change line instead, and a DCS code outside the tone list refuses the
    // table, named as a DCS code. --strict refuses every change and note.
    void importJudgedAsCheckJudges_data()
    {
        QTest::addColumn<QByteArray>("table");  // %1 stands for the fleet's own table
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("said");  // %1 for the table's path, %2 for the output's
        const auto ours = [](const QString &cells) {
            return QByteArray("CH02," + cells.toUtf8());
        };
        const auto list = [](const QString &row) {
            return QByteArray("Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode\r\n" + row.toUtf8() + "\r\n");
        };
        QTest::newRow("ours: a CTCSS value OK keeps") << ours("401.50000,401.50000,88.6,88.5,No,No,Yes") << 0
                                                      << QStringList{"%2: 注意: CH02 接收亚音 \"88.6\": 不在亚音列表中"};
        QTest::newRow("ours: a CTCSS value OK corrects") << ours("401.50000,401.50000,66,88.5,No,No,Yes") << 0
                                                         << QStringList{"CH02 接收亚音: \"66\" 存为 67.0（低于 67.0 Hz）"};
        QTest::newRow("ours: a DCS code outside the tone list")
            << ours("401.50000,401.50000,D145N,88.5,No,No,Yes") << 3
            << QStringList{"%1: 第 3 行 (CH02)，第 4 列 (接收亚音): \"D145N\" 不是亚音列表中的 DCS 码", "没有写入任何文件。"};
        QTest::newRow("list: a CTCSS value OK keeps") << list("1,401.5,TSQL,88.5,88.6,023") << 0
                                                      << QStringList{"%2: 注意: CH01 接收亚音 \"88.6\": 不在亚音列表中",
                                                                     "%2: 注意: CH01 发射亚音 \"88.6\": 不在亚音列表中"};
        QTest::newRow("list: a DCS code outside the tone list")
            << list("1,401.5,DTCS,88.5,88.5,145") << 3
            << QStringList{"%1: 第 2 行 (Location 1)，第 6 列 (DtcsCode): \"145\" 不是亚音列表中的 DCS 码", "没有写入任何文件。"};
    }
    void importJudgedAsCheckJudges()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, code);
        QFETCH(QStringList, said);
        QTemporaryDir folder;
        const QString csv = folder.filePath("table.csv");
        const QString out = folder.filePath("out.zlt");
        NoLines none;
        const QString base = Fixture("cli/scanning.zlt");
        if (table.startsWith("CH02,")) {
            QVERIFY(RunProgram({"export-csv", base, "-o", csv}, none).Code() == 0);
            QList<QByteArray> lines = FileBytes(csv).split('\n');
            lines[2] = table + "\r";
            table = lines.join('\n');
        }
        QVERIFY(WriteFileBytes(csv, table));
        const CliRun run = RunProgram({"import-csv", csv, "--base", base, "-o", out}, none);
        QCOMPARE(run.err, said.replaceInStrings("%1", csv).replaceInStrings("%2", out));
        QCOMPARE(run.Code(), code);
        QCOMPARE(QFile::exists(out), code != 3);
        if (code != 3) {
            const CliRun check = RunProgram({"check", out}, none);
            QStringList judged;
            for (const QString &line : run.err.filter(QRegularExpression("^" + QRegularExpression::escape(out) + ": ")))
                judged << line.mid(out.size() + 2);
            QCOMPARE(check.out.mid(0, check.out.size() - 1), judged);
        }
        const CliRun strict = RunProgram({"import-csv", "--strict", csv, "--base", base, "-o", folder.filePath("s.zlt")}, none);
        QCOMPARE(strict.Code(), 3);
        QVERIFY(!QFile::exists(folder.filePath("s.zlt")));
    }

    // A shop's allow list on check, write and import-csv: a value outside it
    // is a finding naming the file's lines (check exit 1; write refuses it
    // before any port, also forced; import saves with exit 1), and a broken
    // list is refused at its line before anything else.
    void allowList()
    {
        QTemporaryDir folder;
        const QString allow = folder.filePath("shop.txt");
        // The fleet's channels, all but CH03's transmit tone D754I.
        QVERIFY(WriteFileBytes(allow, "# site A\nfreq 400-402   # the licence\nrx 409.0125\ntx 406.0125\nrx 412.5\n"
                                      "freq 419.99375\ntone 67\ntone 88.5\ntone D023N\ntone 100\ntone 250.3\n"));
        NoLines none;
        const CliRun check = RunProgram({"check", "--allow", allow, kFleet}, none);
        QCOMPARE(check.out, (QStringList{"CH03 发射亚音 \"D754I\": 不在 " + allow + " 允许的亚音内（第 7, 8, 9, 10, 11 行）",
                                         kFleet + ": 1 处问题；1 处不在允许清单内，write --allow 会拒绝此文件"}));
        QCOMPARE(check.Code(), 1);

        MissingLines missing;
        const CliRun write = RunProgram({"write", "--force", "--allow", allow, "--port", "COM1", kFleet}, missing);
        QCOMPARE(write.Code(), 3);
        QCOMPARE(write.err.value(0), kFleet + ": CH03 发射亚音 \"D754I\": 不在 " + allow + " 允许的亚音内（第 7, 8, 9, 10, 11 行）");
        QCOMPARE(missing.made.load(), 0);

        // Judged as sent: "0400.1250" goes out as 40.0125 MHz, which the
        // list does not allow, forced or not.
        QByteArray bytes = FileBytes(kFleet);
        QVERIFY(bytes.contains("\"400.12500\""));
        bytes.replace("\"400.12500\"", "\"0400.1250\"");
        const QString shifted = folder.filePath("shifted.zlt");
        QVERIFY(WriteFileBytes(shifted, bytes));
        const CliRun sent = RunProgram({"write", "--force", "--allow", allow, "--port", "COM1", shifted}, missing);
        QCOMPARE(sent.Code(), 3);
        QVERIFY2(sent.err.contains(shifted + ": CH01 接收频率MHz \"0400.1250\": 对讲机收到的是 040.01250，不在 " + allow
                                   + " 允许的接收频率内（第 2, 3, 5, 6 行）"),
                 qPrintable(sent.err.join('\n')));
        QCOMPARE(missing.made.load(), 0);

        const QString csv = folder.filePath("table.csv");
        const QString out = folder.filePath("out.zlt");
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", csv}, none).Code(), 0);
        const CliRun imported = RunProgram({"import-csv", "--allow", allow, csv, "--base", kFleet, "-o", out}, none);
        QCOMPARE(imported.Code(), 1);
        QVERIFY(QFile::exists(out));
        QCOMPARE(imported.err.last(), out + ": 已保存，但 write 会拒绝这个文件（见上面各行）");

        QVERIFY(WriteFileBytes(allow, "freq 400-420\ntone 67\ntone 88,5\n"));
        const CliRun broken = RunProgram({"check", "--allow", allow, kFleet}, none);
        QCOMPARE(broken.Code(), 3);
        QCOMPARE(broken.err, QStringList{allow + ": 第 3 行: \"88,5\" 不是 CTCSS 亚音（如 67.0）或 DCS 码（如 D023N）"});
        QVERIFY(broken.out.isEmpty());
    }

    // An allow list without any entry (an empty file, or comments only) is
    // refused by every command that takes one, before anything else is done
    // (exit 3): a shop's list emptied by mistake must not let everything
    // through. No line to a radio is made and no file is written.
    void emptyAllowList_data()
    {
        QTest::addColumn<QStringList>("arguments");  // "ALLOW" and "OUT" stand for the files
        QTest::addColumn<QByteArray>("list");
        const QList<std::pair<QString, QStringList>> commands = {
            {"check", {"check", "--allow", "ALLOW", kFleet}},
            {"write", {"write", "--allow", "ALLOW", "--port", "COM1", kFleet}},
            {"write --force", {"write", "--force", "--allow", "ALLOW", "--port", "COM1", kFleet}},
            {"import-csv", {"import-csv", "--allow", "ALLOW", "CSV", "--base", kFleet, "-o", "OUT"}},
        };
        for (const auto &[name, arguments] : commands) {
            QTest::newRow(qPrintable(name + ": an empty file")) << arguments << QByteArray();
            QTest::newRow(qPrintable(name + ": comments only")) << arguments << QByteArray("# site A\r\n\r\n# rx 400-410\r\n");
        }
    }
    void emptyAllowList()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, list);
        QTemporaryDir folder;
        const QString allow = folder.filePath("shop.txt");
        const QString out = folder.filePath("out.zlt");
        QVERIFY(WriteFileBytes(allow, list));
        NoLines none;
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", folder.filePath("table.csv")}, none).Code(), 0);
        for (QString &argument : arguments)
            argument = argument == "ALLOW" ? allow : argument == "OUT" ? out : argument == "CSV" ? folder.filePath("table.csv") : argument;

        MissingLines missing;
        const CliRun run = RunProgram(arguments, missing);
        QCOMPARE(run.Code(), 3);
        QCOMPARE(run.err, QStringList{allow + ": 允许列表中没有任何条目"});
        QVERIFY(run.out.isEmpty());
        QCOMPARE(missing.made.load(), 0);
        QVERIFY(!QFile::exists(out));
    }

    // A table that leaves scan settings the write would refuse (every scan
    // cell No while channel scan is on, the priority channel's scan cell No
    // while priority scan is on) gets them turned off as the window's check
    // boxes would, each said in the window's words: the write takes the new
    // file (exit status 0), and --strict refuses the changes. A base file
    // that the write refuses already keeps its fault: the file is saved, the
    // write's own words say why it would stop, exit status 1.
    void importThatTheWriteRefuses_data()
    {
        QTest::addColumn<bool>("baseRefused");  // the fleet's file with an empty scan list
        QTest::addColumn<QByteArray>("from");   // replaced in the base's exported table
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("said");  // %1 for the output's path
        const QString channelScanOff =
            QStringLiteral("信道扫描: 关（扫描列表中没有信道；开着时写频会停在 \"扫描信道设置错误 !\"）");
        const QString priorityScanOff =
            QStringLiteral("优先扫描: 关（优先扫描信道为 \"OFF\"；开着时写频会停在 \"扫描信道设置错误 !\"）");
        QTest::newRow("every channel skipped") << false << QByteArray(",Yes\r\n") << QByteArray(",No\r\n") << 0
                                               << QStringList{channelScanOff, priorityScanOff};
        QTest::newRow("the priority channel skipped")
            << false << QByteArray("CH03,409.01250,406.01250,D023N,D754I,Yes,Yes,Yes")
            << QByteArray("CH03,409.01250,406.01250,D023N,D754I,Yes,Yes,No") << 0 << QStringList{priorityScanOff};
        QTest::newRow("a base the write refuses already")
            << true << QByteArray() << QByteArray() << 1
            << QStringList{"%1: 信道扫描 \"True\": 已打开，但扫描列表中没有信道：写频会停在 \"扫描信道设置错误 !\"",
                           "%1: 已保存，但写频会停在 \"扫描信道设置错误 !\""};
    }
    void importThatTheWriteRefuses()
    {
        QFETCH(bool, baseRefused);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, code);
        QFETCH(QStringList, said);
        QTemporaryDir folder;
        const QString csv = folder.filePath("table.csv");
        const QString out = folder.filePath("out.zlt");
        QString base = kFleet;
        if (baseRefused) {
            QMap<int, QByteArray> noScan;
            for (int line = 7; line <= 21; ++line)
                noScan[line] = "0";
            base = folder.filePath("noscan.zlt");
            QVERIFY(WriteFileBytes(base, FleetWith(noScan)));
        }
        NoLines none;
        QVERIFY(RunProgram({"export-csv", base, "-o", csv}, none).Code() == 0);
        QVERIFY(WriteFileBytes(csv, FileBytes(csv).replace(from, to)));
        const CliRun run = RunProgram({"import-csv", csv, "--base", base, "-o", out}, none);
        QCOMPARE(run.err, said.replaceInStrings("%1", out));
        QCOMPARE(run.Code(), code);
        QVERIFY(QFile::exists(out));
        // The write refuses the file before any port (3), or takes it and
        // finds no radio (4).
        MissingLines missing;
        QCOMPARE(RunProgram({"write", "--port", "COM1", out}, missing).Code(), code == 0 ? 4 : 3);

        const CliRun strict = RunProgram({"import-csv", "--strict", csv, "--base", base, "-o", folder.filePath("s.zlt")}, none);
        QCOMPARE(strict.Code(), 3);
        QVERIFY(!QFile::exists(folder.filePath("s.zlt")));
    }

    void badInput_data()
    {
        QTest::addColumn<Arguments>("arguments");  // run in a folder that holds bad files
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const auto exportOf = [](const char *file) {
            return Arguments([=](const QString &f) { return QStringList{"export-csv", f + "/" + file, "-o", f + "/out.csv"}; });
        };
        const auto importOf = [](const char *table) {
            return Arguments([=](const QString &f) {
                return QStringList{"import-csv", f + "/" + table, "--base", kFleet, "-o", f + "/out.zlt"};
            });
        };
        QTest::newRow("missing file") << exportOf("none.zlt") << 3 << "对讲机文件打开失败! (没有这个文件或文件夹)";
        QTest::newRow("short file") << exportOf("short.zlt") << 3
                                    << "对讲机文件打开失败! (不足 255 行：缺少第 201 行)";
        QTest::newRow("damaged file") << exportOf("damaged.zlt") << 3 << "对讲机文件打开失败! (第 3 行的引号没有闭合";
        QTest::newRow("not GBK") << exportOf("latin.zlt") << 3 << "对讲机文件打开失败! (第 2 行不是 GBK 编码的文本)";
        // What is no configuration at all is said to be so first, before
        // whatever its later lines would fail on.
        const QString notConfiguration = "对讲机文件打开失败! (不是 QX-914B 配置文件：第一行不是 \"QX-914B\")";
        QTest::newRow("another model") << exportOf("model.zlt") << 3 << notConfiguration;
        QTest::newRow("a text that is not GBK further down") << exportOf("readme.md") << 3 << notConfiguration;
        QTest::newRow("a text with a quote left open") << exportOf("license.txt") << 3 << notConfiguration;
        QTest::newRow("a channel table") << exportOf("good.csv") << 3 << notConfiguration;
        QTest::newRow("an empty file") << exportOf("empty.zlt") << 3 << notConfiguration;
        QTest::newRow("a picture") << exportOf("picture.png") << 3 << notConfiguration;
        QTest::newRow("show: a text") << Arguments([](const QString &f) {
            return QStringList{"show", f + "/readme.md"};
        }) << 3 << notConfiguration;
        QTest::newRow("a folder") << exportOf("") << 3 << "对讲机文件打开失败! (这是一个文件夹，不是文件)";
        QTest::newRow("check: a damaged file") << Arguments([](const QString &f) {
            return QStringList{"check", f + "/damaged.zlt"};
        }) << 3 << "对讲机文件打开失败! (第 3 行的引号没有闭合";
        QTest::newRow("write refuses a bad file first") << Arguments([](const QString &f) {
            return QStringList{"write", "--port", "COM1", f + "/short.zlt"};
        }) << 3 << "对讲机文件打开失败!";
        QTest::newRow("write refuses unsendable scan settings") << Arguments([](const QString &f) {
            return QStringList{"write", "--port", "COM1", f + "/noscan.zlt"};
        }) << 3 << "noscan.zlt: 扫描信道设置错误 !";
        QTest::newRow("table: wrong heading") << importOf("heading.csv") << 3 << "第 1 行: 标题行是";
        QTest::newRow("table: missing cell") << importOf("missing.csv") << 3
                                             << "第 3 行 (CH02)，第 8 列 (扫描): 缺少单元格";
        QTest::newRow("table: extra cell") << importOf("extra.csv") << 3 << "第 3 行 (CH02)，第 9 列: 多出单元格";
        QTest::newRow("table: bad number") << importOf("number.csv") << 3
                                           << "第 3 行 (CH02)，第 2 列 (接收频率MHz): \"401,5\"";
        QTest::newRow("table: DCS code not in the tone list") << importOf("tone.csv") << 3
                                                              << "第 3 行 (CH02)，第 4 列 (接收亚音): \"D024N\" 不是亚音列表中的 DCS 码";
        QTest::newRow("table: out of band") << importOf("band.csv") << 3
                                            << "第 3 行 (CH02)，第 2 列 (接收频率MHz): 451.50000 不在频段 400-420MHz 内；--skip-out-of-band 略过这样的行\n"
                                               "没有写入任何文件。";
        QTest::newRow("table: 31 rows") << importOf("short.csv") << 3 << "第 33 行 (CH32): 表格在 31 个信道行后就结束了";
        QTest::newRow("table: 33 rows") << importOf("long.csv") << 3 << "第 34 行: 信道行超过 32 行";
        QTest::newRow("table: quote left open") << importOf("quote.csv") << 3
                                                << "第 3 行 (CH02)，第 2 列 (接收频率MHz): 引号没有闭合";
        QTest::newRow("table: missing") << importOf("none.csv") << 3 << "none.csv: 没有这个文件或文件夹";
        QTest::newRow("read-only output, export") << Arguments([](const QString &f) {
            return QStringList{"export-csv", kFleet, "-o", f + "/readonly.zlt"};
        }) << 3 << "文件保存失败! " ;
        QTest::newRow("read-only output, import") << Arguments([](const QString &f) {
            return QStringList{"import-csv", f + "/good.csv", "--base", kFleet, "-o", f + "/readonly.zlt"};
        }) << 3 << "该文件为只读文件，不能覆盖。";
        QTest::newRow("output in a missing folder") << Arguments([](const QString &f) {
            return QStringList{"read", "--port", "COM1", "-o", f + "/missing/read.zlt"};
        }) << 3 << "/missing/read.zlt: 文件保存失败! 文件夹不存在: ";
        QTest::newRow("read-only output, read") << Arguments([](const QString &f) {
            return QStringList{"read", "--port", "COM1", "-o", f + "/readonly.zlt"};
        }) << 3 << "该文件为只读文件，不能覆盖。";
    }
    // Bad files and tables end with exit 3 and Open's message or the place
    // at fault; no output is written and no port is opened.
    void badInput()
    {
        QFETCH(Arguments, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString f = folder.path();
        const QByteArray fleet = FileBytes(kFleet);
        const QList<QByteArray> fleetLines = fleet.split('\n');
        QVERIFY(WriteFileBytes(f + "/short.zlt", fleetLines.mid(0, 200).join('\n') + "\n"));
        QVERIFY(WriteFileBytes(f + "/damaged.zlt", FleetWith({{3, "\"Wide\r"}})));
        QVERIFY(WriteFileBytes(f + "/latin.zlt", FleetWith({{2, "\"400-420MHz\xFF\""}})));
        QVERIFY(WriteFileBytes(f + "/model.zlt", FleetWith({{1, "\"qx-914b\""}})));
        // Files given by mistake: a text with a byte that is no GBK on line 51
        // and one with a quote left open on line 75, each of 300 lines; an
        // empty file; the start of a picture.
        QByteArray readme = "# QX-914B programming software\n";
        QByteArray license = "                    GNU GENERAL PUBLIC LICENSE\n";
        for (int line = 2; line <= 300; ++line) {
            readme += line == 51 ? QByteArray("\xFF\xFE\n") : QByteArray("text\n");
            license += line == 75 ? QByteArray("  \"Copyright\n") : QByteArray("terms\n");
        }
        QVERIFY(WriteFileBytes(f + "/readme.md", readme));
        QVERIFY(WriteFileBytes(f + "/license.txt", license));
        QVERIFY(WriteFileBytes(f + "/empty.zlt", ""));
        QVERIFY(WriteFileBytes(f + "/picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
        // Channel scan on with no scan-list entry cannot be sent.
        QMap<int, QByteArray> noScan;
        for (int line = 7; line <= 21; ++line)
            noScan[line] = "0";
        QVERIFY(WriteFileBytes(f + "/noscan.zlt", FleetWith(noScan)));

        NoLines lines;
        QVERIFY(RunProgram({"export-csv", kFleet, "-o", f + "/good.csv"}, lines).Code() == 0);
        const QByteArray good = FileBytes(f + "/good.csv");
        const auto table = [&](const char *name, const QByteArray &from, const QByteArray &to) {
            QVERIFY(WriteFileBytes(f + "/" + name, QByteArray(good).replace(from, to)));
        };
        const QByteArray ch02 = "CH02,401.50000,401.50000,88.5,88.5,No,No,Yes";
        table("heading.csv", "SHIFT", "Shift");
        table("missing.csv", ch02, "CH02,401.50000,401.50000,88.5,88.5,No,No");
        table("extra.csv", ch02, ch02 + ",");
        table("number.csv", ch02, "CH02,\"401,5\",401.50000,88.5,88.5,No,No,Yes");
        table("tone.csv", ch02, "CH02,401.50000,401.50000,D024N,88.5,No,No,Yes");
        table("band.csv", ch02, "CH02,451.50000,401.50000,88.5,88.5,No,No,Yes");
        table("short.csv", "CH32,,,,,,,\r\n", "");
        table("long.csv", "CH32,,,,,,,\r\n", "CH32,,,,,,,\r\nCH33,,,,,,,\r\n");
        table("quote.csv", ch02, "CH02,\"401.50000,401.50000,88.5,88.5,No,No,Yes");
        QVERIFY(WriteFileBytes(f + "/readonly.zlt", "kept"));
        QVERIFY(SetReadOnlyMark(f + "/readonly.zlt"));
        const QStringList before = QDir(f).entryList(QDir::Files);

        const CliRun run = RunProgram(arguments(f), lines);
        QCOMPARE(run.Code(), code);
        // Paths in messages are shown as the system writes them.
        QVERIFY2(run.err.join('\n').contains(QDir::toNativeSeparators(message)), qPrintable(run.err.join('\n')));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(f).entryList(QDir::Files), before);
        QCOMPARE(FileBytes(f + "/readonly.zlt"), QByteArray("kept"));
        QCOMPARE(lines.made.load(), 0);
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString out = QDir::temp().filePath("qx914b-cli-usage-test.zlt");
        QTest::newRow("nothing") << QStringList{} << "没有给出命令";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "未知命令 'frobnicate'";
        QTest::newRow("option before the command") << QStringList{"--port", "COM1", "read"} << "未知选项 --port；命令要放在最前面";
        QTest::newRow("missing argument") << QStringList{"show"} << "show: 缺少 FILE.zlt";
        QTest::newRow("leftover argument") << QStringList{"show", kFleet, "extra.zlt"} << "show: 多余的参数: extra.zlt";
        QTest::newRow("unknown option") << QStringList{"show", "--colour", kFleet} << "show: 未知选项 --colour";
        QTest::newRow("repeated option") << QStringList{"export-csv", kFleet, "-o", out, "--output", out}
                                         << "export-csv: --output 只能给出一次";
        QTest::newRow("repeated flag") << QStringList{"show", "--json", "--json", kFleet} << "show: --json 只能给出一次";
        QTest::newRow("missing output") << QStringList{"read", "--port", "COM1"} << "read: 缺少 -o FILE.zlt";
        QTest::newRow("one radio for read") << QStringList{"read", "--port", "COM1", "--port", "COM2", "-o", out}
                                            << "read: --port 只能给出一次";
        QTest::newRow("no such port") << QStringList{"write", "--port", "COM0", kFleet} << "'COM0' 不是端口";
        QTest::newRow("retries not a number") << QStringList{"verify", "--retries", "two", kFleet}
                                              << "--retries 要 0 到 100 之间的整数";
        QTest::newRow("a port twice") << QStringList{"write", "--port", "COM2", "--port", "com2", kFleet}
                                      << "同一个设备给出了两次: COM2, COM2";
        QTest::newRow("output is an input") << QStringList{"import-csv", kFleet, "--base", kFleet, "-o", kFleet}
                                            << "fleet.zlt: 输出文件也是此命令的输入文件";
        QTest::newRow("missing base") << QStringList{"import-csv", "t.csv", "-o", out} << "import-csv: 缺少 --base FILE.zlt";
    }
    // Wrong usage ends with exit 2 and a pointer to the help before any
    // file or port is opened.
    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        NoLines lines;
        const CliRun run = RunProgram(arguments, lines);
        QCOMPARE(run.Code(), 2);
        QVERIFY2(run.err.join('\n').contains(message), qPrintable(run.err.join('\n')));
        QVERIFY(run.err.last().startsWith("用 'qx914b-cli "));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(lines.made.load(), 0);
        QVERIFY(!QFile::exists(QDir::temp().filePath("qx914b-cli-usage-test.zlt")));
    }

    // ports: each COM port's device, whether it exists and opens (and why
    // not), and the remembered one. Nothing is sent to a port that opens.
    void ports()
    {
#ifndef Q_OS_UNIX
        QSKIP("the virtual radio needs a pseudo-terminal");
#else
        QTemporaryDir folder;
        PtyRadio radio;
        QString error;
        QVERIFY2(radio.Open(folder.filePath("radio"), &error), qPrintable(error));
        radio.Start();
        const QString plain = folder.filePath("plain");
        QVERIFY(WriteFileBytes(plain, "not a port"));
        qputenv("QX914B_COM1", QFile::encodeName(folder.filePath("radio")));
        qputenv("QX914B_COM2", QFile::encodeName(folder.filePath("missing")));
        qputenv("QX914B_COM3", QFile::encodeName(plain));
        qputenv("QX914B_COM4", QFile::encodeName(folder.filePath("missing4")));
        QVERIFY(WriteFileBytes(SettingsFilePath("Zelto.dat"), QByteArray("\x03\x00", 2)));
        NoLines lines;
        const CliRun run = RunProgram({"ports"}, lines);
        for (const char *name : {"QX914B_COM1", "QX914B_COM2", "QX914B_COM3", "QX914B_COM4"})
            qunsetenv(name);
        QFile::remove(SettingsFilePath("Zelto.dat"));
        QCOMPARE(run.Code(), 0);
        const auto cells = [&](const QString &port) { return Matching(run.out, "^" + port + " ").value(0).split(' ', Qt::SkipEmptyParts); };
        QCOMPARE(cells("COM1"), (QStringList{"COM1", folder.filePath("radio"), "是", "是"}));
        QCOMPARE(cells("COM2"), (QStringList{"COM2", folder.filePath("missing"), "否", "否"}));
        QCOMPARE(cells("COM3"), (QStringList{"COM3", plain, "是", "否", "是"}));
        QCOMPARE(cells("COM4"), (QStringList{"COM4", folder.filePath("missing4"), "否", "否"}));
        QCOMPARE(run.out.filter(QStringLiteral("COM3 (%1): 这不是串口").arg(plain)).size(), 1);
        QCOMPARE(radio.BytesReceived(), quint64(0));
#endif
    }

    // What ports says of the remembered port number, in a settings folder
    // whose path holds what looks like a place for a value ("%1", "%2"):
    // the path is said as it is, and the number as stored.
    void portsRemembered_data()
    {
        QTest::addColumn<QByteArray>("stored");  // Zelto.dat; null: no file
        QTest::addColumn<QString>("said");       // %P: the path of Zelto.dat
        QTest::addColumn<QString>("used");       // the port with the mark
        QTest::newRow("no file") << QByteArray() << "还没有记住的端口，使用 COM1。" << "COM1";
        QTest::newRow("one byte") << QByteArray("\x02", 1) << "还没有记住的端口，使用 COM1。" << "COM1";
        QTest::newRow("7") << QByteArray("\x07\x00", 2) << "%P: 记住的端口号 7 不是端口，使用 COM1。" << "COM1";
        QTest::newRow("-1") << QByteArray("\xff\xff", 2) << "%P: 记住的端口号 -1 不是端口，使用 COM1。" << "COM1";
        QTest::newRow("4") << QByteArray("\x04\x00", 2) << QString() << "COM4";
    }
    void portsRemembered()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, said);
        QFETCH(QString, used);
        QTemporaryDir folder;
        const QString config = folder.filePath(QStringLiteral("cfg%2-%1"));
        const QByteArray before = qgetenv(kSettingsHome);
        qputenv(kSettingsHome, QFile::encodeName(config));
        const QString zelto = SettingsFilePath("Zelto.dat");
        if (!stored.isNull())
            QVERIFY(WriteFileBytes(zelto, stored));
        NoLines lines;
        const CliRun run = RunProgram({"ports"}, lines);
        qputenv(kSettingsHome, before);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(QFileInfo::exists(zelto), !stored.isNull());
        const QStringList notes = run.out.filter(QStringLiteral("使用 COM1"));
        QCOMPARE(notes, said.isNull() ? QStringList() : QStringList{QString(said).replace("%P", QDir::toNativeSeparators(zelto))});
        // The row of the port used has a fifth cell, the mark.
        QStringList marked;
        for (const QString &row : Matching(run.out, "^COM[1-4] "))
            if (row.split(' ', Qt::SkipEmptyParts).size() == 5)
                marked << row.section(' ', 0, 0);
        QCOMPARE(marked, QStringList{used});
    }

    // The program's help names every command, every option of its own and
    // every exit status; each command's help has its usage, options,
    // arguments and the exit statuses.
    void helpTexts()
    {
        NoLines lines;
        const QString help = RunProgram({"--help"}, lines).out.join('\n');
        QVERIFY(help.startsWith("Usage: qx914b-cli COMMAND"));
        for (const CommandDefinition &command : Commands()) {
            QVERIFY2(help.contains(QRegularExpression("\n  " + command.name + " +\\S")), qPrintable(command.name));
            const CliRun run = RunProgram({command.name, "--help"}, lines);
            QCOMPARE(run.Code(), 0);
            const QString text = run.out.join('\n');
            QVERIFY(text.startsWith("Usage: qx914b-cli " + command.synopsis + "\n"));
            QVERIFY(text.contains("\nOptions:\n"));
            QVERIFY(text.contains("  -h, --help"));
            for (const QCommandLineOption &option : command.options)
                QVERIFY2(text.contains("--" + option.names().constLast()), qPrintable(command.name));
            for (const ArgumentHelp &argument : command.arguments)
                QVERIFY(text.contains("\n  " + argument.name + " "));
            QVERIFY(text.contains("\nExit status:\n"));
        }
        for (int code = 0; code <= 5; ++code)
            QVERIFY(help.contains(QStringLiteral("\n  %1  ").arg(code)));
        QVERIFY(help.contains("\nExamples:\n"));
        QCOMPARE(lines.made.load(), 0);
    }

    // The program itself, where no display is: help, version and a usage
    // error's exit status.
    void programWithoutDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        const auto run = [&](const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(QX_CLI), arguments);
            process.waitForFinished(60000);
            return std::make_tuple(process.exitCode(), QString::fromUtf8(WithLinuxLineEnds(process.readAllStandardOutput())),
                                   QString::fromUtf8(WithLinuxLineEnds(process.readAllStandardError())));
        };
        const auto [helpCode, help, helpErr] = run({"--help"});
        QCOMPARE(helpCode, 0);
        QVERIFY(help.contains("import-csv"));
        const auto [versionCode, version, versionErr] = run({"--version"});
        QCOMPARE(versionCode, 0);
        QCOMPARE(version, QStringLiteral("qx914b-cli " QX914B_VERSION "\n"));
        const auto [reportCode, report, reportErr] = run({"report", "--help"});
        QCOMPARE(reportCode, 0);
        QVERIFY(report.startsWith("Usage: qx914b-cli report"));
        const auto [usageCode, usage, usageErr] = run({"show"});
        QCOMPARE(usageCode, 2);
        QVERIFY(usage.isEmpty());
        QVERIFY(usageErr.startsWith("qx914b-cli: show: 缺少 FILE.zlt\n"));
    }

    // The report as a PDF, from the program itself without a display: the
    // printed page's texts, the normal channels only.
    void reportPdf()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("report.pdf");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QX_CLI), {"report", kFleet, "-o", pdf});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(FileBytes(pdf).startsWith("%PDF"));
        QX_NEED_PDF_TEXT();
        QProcess text;
        text.start(PdfTextTool(), {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *expected : {"机型选择：", "频段：400-420MHz", "扫描方式 ：时间控制方式", "优先扫描信道：CH03",
                                     "参与扫描的信道：", "信道参数：", "CH16", "419.99375"})
            QVERIFY2(page.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!page.contains("CH17"));
    }
};

QTEST_MAIN(CliCommandsTest)
#include "tst_CliCommands.moc"
