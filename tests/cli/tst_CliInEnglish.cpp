// The command-line program once English is chosen: the window's words it
// prints (labels, field names, headings, messages) and the values of the
// multiple-choice settings are English, the files' own texts are not, and an
// import still tells the receive from the transmit frequency by the editor's
// warning.

#include "CliTestSupport.h"
#include "base/Language.h"
#include "cli/ConfigurationFiles.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"
#include "files/ChannelCsvImport.h"
#include "support/ScriptedDialogs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));

// The English texts for as long as it lives.
struct InEnglish {
    InEnglish()
    {
        if (!UseLanguage(Language::English))
            qFatal("no English texts");
    }
    ~InEnglish() { UseLanguage(Language::Chinese); }
};

// The fleet file with one line changed (1..255).
QByteArray FleetWithLine(int line, const QByteArray &text)
{
    QList<QByteArray> all = FileBytes(kFleet).split('\n');
    all[line - 1] = text + "\r";
    return all.join('\n');
}

} // namespace

class CliInEnglishTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // show: English labels before the values as the English window shows
    // them; band, channel and tone texts as the file holds them.
    void showPage_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("band") << "^Band: +400-420MHz$";
        QTest::newRow("squelch level") << "^Squelch level: +Level 3$";
        QTest::newRow("priority scan") << "^Priority scan: +True$";
        QTest::newRow("time-out timer") << "^Time-out timer \\(TOT\\): +120 s$";
        QTest::newRow("monitor key") << "^Monitor key: +Monitor Lock$";
        QTest::newRow("scan mode") << "^Scan mode: +Time$";
        QTest::newRow("dwell time") << "^Dwell time: +2.5 s$";
        QTest::newRow("back-scan time") << "^Back-scan time: +3.0 s$";
        QTest::newRow("revert channel") << "^Revert channel: +Last used$";
        QTest::newRow("scan list") << "^Scan list: +CH01 CH02 CH03 CH05$";
        QTest::newRow("channel heading") << "^Ch +RX MHz +TX MHz +RX tone +TX tone +BCL +SHIFT +Scan$";
        QTest::newRow("channel row") << "^CH03 +409.01250 +406.01250 +D023N +D754I +Yes +Yes +Yes$";
        QTest::newRow("test channels") << "^Test channels$";
    }
    void showPage()
    {
        QFETCH(QString, line);
        InEnglish english;
        NoLines lines;
        const CliRun run = RunProgram({"show", kFleet}, lines);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.out.filter(QRegularExpression(line)).size(), 1);
    }

    // diff names the fields in English and shows the values as the English
    // window does; tones stay as the files hold them, and a setting's text
    // outside its list is shown as stored.
    void diffFields_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("values");  // the first file's, then the second's
        QTest::newRow("receive tone") << 42 << QByteArray("\"100.0\"") << "CH02 RX tone" << "88.5|100.0";
        QTest::newRow("squelch level") << 4 << QByteArray("\"7\xBC\xB6\"") << "Squelch level"  // "7级" in GBK
                                       << "Level 3|Level 7";
        QTest::newRow("squelch level outside the list") << 4 << QByteArray("\"12\xBC\xB6\"") << "Squelch level"
                                                        << QString::fromUtf8("Level 3|12级");
        QTest::newRow("scan mode") << 30 << QByteArray("\"\xD4\xD8\xB2\xA8\xBF\xD8\xD6\xC6\xB7\xBD\xCA\xBD\"")  // "载波控制方式"
                                   << "Scan mode" << "Time|Carrier";
        QTest::newRow("scan list") << 10 << QByteArray("1") << "CH04 Scan" << "No|Yes";
    }
    void diffFields()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QString, field);
        QFETCH(QString, values);
        InEnglish english;
        NoLines lines;
        QTemporaryDir folder;
        const QString changed = folder.filePath("changed.zlt");
        QVERIFY(WriteFileBytes(changed, FleetWithLine(line, text)));
        const CliRun run = RunProgram({"diff", kFleet, changed}, lines);
        QCOMPARE(run.Code(), 1);
        QCOMPARE(run.out.size(), 1);
        QCOMPARE(run.out.first(), QStringLiteral("%1: %2 %3, %4 %5")
                                      .arg(field, kFleet, values.section(QLatin1Char('|'), 0, 0), changed,
                                           values.section(QLatin1Char('|'), 1, 1)));
    }

    // check names the settings in English; a value outside a setting's list
    // is told as the file holds it.
    void checkTellsValuesAsStored()
    {
        InEnglish english;
        NoLines lines;
        QTemporaryDir folder;
        const QString odd = folder.filePath("odd.zlt");
        QVERIFY(WriteFileBytes(odd, FleetWithLine(4, "\"12\xBC\xB6\"")));  // "12级" in GBK
        const CliRun run = RunProgram({"check", odd}, lines);
        QCOMPARE(run.Code(), 1);
        QCOMPARE(run.out.first(), QString::fromUtf8("Squelch level \"12级\": not one of its choices"));
    }

    // JSON is data for other programs: the values as the file holds them,
    // whichever language the program shows.
    void jsonKeepsTheStoredTexts()
    {
        InEnglish english;
        NoLines lines;
        const CliRun run = RunProgram({"show", "--json", kFleet}, lines);
        QCOMPARE(run.Code(), 0);
        const QJsonObject settings = QJsonDocument::fromJson(run.out.join(QLatin1Char('\n')).toUtf8())
                                         .object().value(QStringLiteral("settings")).toObject();
        QCOMPARE(settings.value(QStringLiteral("SquelchLevel")).toString(), QString::fromUtf8("3级"));
        QCOMPARE(settings.value(QStringLiteral("TimeOutTimer")).toString(), QString::fromUtf8("120秒"));
        QCOMPARE(settings.value(QStringLiteral("ScanMode")).toString(), QString::fromUtf8("时间控制方式"));
        QCOMPARE(settings.value(QStringLiteral("DwellTime")).toString(), QString::fromUtf8("2.5秒"));
    }

    // The channel table is a file: the same bytes whichever language
    // exported it, and a table from the Chinese program imports in English.
    void channelTableIsTheSameFile()
    {
        NoLines lines;
        QTemporaryDir folder;
        const QString chinese = folder.filePath("chinese.csv");
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", chinese}, lines).Code(), 0);
        InEnglish english;
        const QString inEnglish = folder.filePath("english.csv");
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", inEnglish}, lines).Code(), 0);
        QCOMPARE(FileBytes(inEnglish), FileBytes(chinese));
        const QString out = folder.filePath("out.zlt");
        const CliRun run = RunProgram({"import-csv", chinese, "--base", kFleet, "-o", out}, lines);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(FileBytes(out), FileBytes(kFleet));
    }

    // A row the editor warns about refuses the import at the frequency the
    // warning is about, with the warning in English.
    void importFaultNamesTheColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("faultColumn");
        QTest::addColumn<QString>("reason");
        QTest::newRow("receive out of band") << 2 << "450" << 2
                                             << "450 is outside the band 400-420MHz; --skip-out-of-band leaves such rows out";
        QTest::newRow("transmit out of band") << 3 << "421" << 3
                                              << "421 is outside the band 400-420MHz; --skip-out-of-band leaves such rows out";
    }
    void importFaultNamesTheColumn()
    {
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(int, faultColumn);
        QFETCH(QString, reason);
        InEnglish english;
        ScriptedDialogs dialogs;
        ConfigurationSession session(dialogs);
        QVERIFY(!OpenConfiguration(session, kFleet));
        const QByteArray csv = ExportChannelCsv(session.Configuration());
        QList<QByteArray> rows = csv.split('\n');
        QList<QByteArray> cells = rows[1].split(',');  // CH01
        cells[column - 1] = value.toUtf8();
        rows[1] = cells.join(',');
        const ChannelCsvParse parsed = ParseChannelCsv(rows.join('\n'));
        QVERIFY(parsed.table);
        const std::optional<CsvFault> fault = ImportChannelCsv(session, *parsed.table);
        QVERIFY(fault);
        QCOMPARE(fault->row, 2);
        QCOMPARE(fault->column, faultColumn);
        QCOMPARE(fault->echoed ? fault->reason.arg(*fault->echoed) : fault->reason, reason);
    }

    // import-csv says a change in English words around the table's text
    // and the stored value.
    void changeLine()
    {
        InEnglish english;
        NoLines lines;
        QTemporaryDir folder;
        const QString csv = folder.filePath("channels.csv");
        QCOMPARE(RunProgram({"export-csv", kFleet, "-o", csv}, lines).Code(), 0);
        QVERIFY(WriteFileBytes(csv, FileBytes(csv).replace("CH05,412.50000,,100.0,,No,No,Yes", "CH05,412.553,,66,,No,No,Yes")));
        const CliRun run = RunProgram({"import-csv", csv, "--base", kFleet, "-o", folder.filePath("out.zlt")}, lines);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.err, (QStringList{"CH05 RX MHz: \"412.553\" stored as 412.55500 (channel grid)",
                                       "CH05 RX tone: \"66\" stored as 67.0 (below 67.0 Hz)"}));
    }

    // A list in the generic CSV layout: what the radio cannot take, the
    // cells the editor stores otherwise, and a transmit frequency outside
    // the band, all said in English at the list's own columns.
    void genericList()
    {
        InEnglish english;
        NoLines lines;
        QTemporaryDir folder;
        const QString list = folder.filePath("list.csv");
        QVERIFY(WriteFileBytes(list, "Location,Name,Frequency,Duplex,Offset\r\n1,CLUB,401.0031,,\r\n"));
        // The fleet's file without a priority channel, which the list would empty.
        const QString base = Fixture(QStringLiteral("cli/scanning.zlt"));
        const CliRun run = RunProgram({"import-csv", list, "--base", base, "-o", folder.filePath("out.zlt")}, lines);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.err, (QStringList{list + ": Name: the radio keeps no channel names; left out (Location 1)",
                                       "row 2 (Location 1), Frequency: 401.0031 stored as 401.00500 (receive and transmit), channel grid"}));

        // Without Locations and every row skipped, onto the fleet's file,
        // which scans with a priority channel: the rows in file order, and
        // the scan settings turned off in the window's words.
        QVERIFY(WriteFileBytes(list, "Frequency,Skip\r\n401.5,S\r\n"));
        const CliRun scan = RunProgram({"import-csv", list, "--base", kFleet, "-o", folder.filePath("scan.zlt")}, lines);
        QCOMPARE(scan.Code(), 0);
        QCOMPARE(scan.err,
                 (QStringList{list + ": Skip: Priority channel \"CH03\" is no longer in the scan list; it is now \"OFF\"",
                              list + ": Location: no row has a number, so the rows fill CH01, CH02, ... in file order",
                              "Channel scan: off (no channel in the scan list; left on, a write would stop at "
                              "\"Scan channel settings are wrong!\")",
                              "Priority scan: off (Priority channel is \"OFF\"; left on, a write would stop at "
                              "\"Scan channel settings are wrong!\")"}));

        QVERIFY(WriteFileBytes(list, "Location,Frequency,Duplex,Offset\r\n1,418,+,5\r\n"));
        const CliRun refused = RunProgram({"import-csv", list, "--base", base, "-o", folder.filePath("no.zlt")}, lines);
        QCOMPARE(refused.Code(), 3);
        QCOMPARE(refused.err.value(0),
                 list + ": row 2 (Location 1), column 4 (Offset): 423.00000 is outside the band 400-420MHz; "
                        "--skip-out-of-band leaves such rows out");
    }
};

QTEST_GUILESS_MAIN(CliInEnglishTest)
#include "tst_CliInEnglish.moc"
