// Channel lists in the generic CSV layout: what a row becomes on the radio
// or why the list is refused, and what is said about it; the order the rows
// fill the channels in; the export of every tone mode; and the round trip
// through export-csv --format chirp and import-csv.

#include "CliTestSupport.h"
#include "base/GbkText.h"
#include "cli/ConfigurationFiles.h"
#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsvImport.h"
#include "files/ConfigurationFileIo.h"
#include "files/GenericCsv.h"
#include "files/GenericCsvImport.h"
#include "radio/WriteCommand.h"
#include "support/ScriptedDialogs.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFleet = QStringLiteral("cli/fleet.zlt");
// The fleet's file without a priority channel: emptying CH03 says nothing.
const QString kScanning = QStringLiteral("cli/scanning.zlt");
const QString kExample = QStringLiteral("example.zlt");
// Location 1, Name 2, Frequency 3, Duplex 4, Offset 5, Tone 6, rToneFreq 7,
// cToneFreq 8, DtcsCode 9, DtcsPolarity 10, RxDtcsCode 11, CrossMode 12,
// Mode 13, Skip 14, Power 15.
const QString kHead = QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                     "DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power");

QByteArray List(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// What an import says: the refusal, or the notes.
struct Said {
    QStringList lines;
    bool refused = false;
};

Said Import(ConfigurationSession &session, const QByteArray &bytes, bool skipExtra = false)
{
    Said said;
    const GenericCsvParse parsed = ParseGenericCsv(bytes);
    if (!parsed.list) {
        said.lines << GenericFaultText({}, parsed.fault);
        said.refused = true;
        return said;
    }
    const GenericImport imported = ImportGenericCsv(session, *parsed.list, skipExtra);
    if (imported.fault) {
        said.lines << GenericFaultText(*parsed.list, *imported.fault);
        said.refused = true;
    }
    for (const GenericNote &note : imported.notes)
        said.lines << GenericNoteText(note);
    return said;
}

// A base file of the fleet's settings on another band, without priority
// scan: CH01 at `frequency` and in the scan list, every other channel empty.
QString BaseOnBand(const QString &folder, const QString &band, const QString &frequency)
{
    Opened fleet(kFleet);
    ConfigurationSession &session = fleet.session;
    session.SetFlag(FlagSetting::PriorityScan, false, ChangeBy::Program);
    session.SetText(TextSetting::Band, band, ChangeBy::Program);
    for (int channel = 1; channel <= 32; ++channel) {
        ChannelRecord record = session.Configuration().Channels()[channel];
        ClearChannel(record);
        if (channel == 1) {
            record.SetRxFrequency(frequency);
            record.SetTxFrequency(frequency);
        }
        session.StoreRecord(channel, record);
    }
    for (int i = 1; i < 15; ++i)
        session.SetScanListEntry(i, false, ChangeBy::Program);
    const QString path = QStringLiteral("%1/%2.zlt").arg(folder, band);
    if (WriteConfigurationFile(session.Configuration(), path) != WriteProblem::None)
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The used channels of CH01..CH16 of a configuration file as the channel
// list shows them, one line each: "CH01 145.70000 145.10000 OFF 67.0".
QStringList UsedChannels(const QString &path)
{
    ScriptedDialogs dialogs;
    ConfigurationSession session(dialogs);
    if (OpenConfiguration(session, path))
        return {QStringLiteral("cannot open")};
    QStringList used;
    for (int channel = 1; channel <= 16; ++channel) {
        const ChannelRecord &record = session.Configuration().Channels()[channel];
        if (!record.IsEmpty())
            used << QStringList{ChannelName(channel), FixedFormOrAsStored(record.RxFrequency()).trimmed(),
                                FixedFormOrAsStored(record.TxFrequency()).trimmed(), record.RxTone().trimmed(),
                                record.TxTone().trimmed()}
                        .join(QLatin1Char(' '));
    }
    return used;
}

bool WriteAccepts(const QString &path)
{
    ScriptedDialogs dialogs;
    ConfigurationSession session(dialogs);
    return !OpenConfiguration(session, path) && WriteCommand::ScanSettingsSendable(session.Configuration());
}

// RxFrequency, TxFrequency, RxTone, TxTone, BusyLock, Shift without their blanks.
QStringList Fields(const ChannelRecord &record)
{
    QStringList fields;
    for (ChannelField field : {ChannelField::RxFrequency, ChannelField::TxFrequency, ChannelField::RxTone,
                               ChannelField::TxTone, ChannelField::BusyLock, ChannelField::Shift})
        fields << record.Get(field).trimmed();
    return fields;
}

}  // namespace

class GenericCsvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importRows_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QByteArray>("list");
        // CH01 as stored (see Fields), or nothing when the list is refused.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("scanned");  // CH01's scan-list entry afterwards
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QStringList>("said");
        const auto row = [](const QString &cells) { return List({kHead, cells}); };
        const auto ch01 = [](const QString &rx, const QString &tx, const QString &rxTone, const QString &txTone) {
            // The base's CH01 is used and has busy lock on, SHIFT off.
            return QStringList{rx, tx, rxTone, txTone, "Yes", "No"};
        };
        const QString wide = QStringLiteral("Wide");
        const QStringList none;

        // Each duplex kind.
        QTest::newRow("simplex, no tones") << kScanning << row("1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
                                           << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide << none;
        QTest::newRow("duplex +") << kScanning << row("1,,409.012500,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
                                  << ch01("409.01250", "414.01250", "OFF", "OFF") << true << wide << none;
        QTest::newRow("duplex -") << kScanning << row("1,,414.512500,-,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
                                  << ch01("414.51250", "409.51250", "OFF", "OFF") << true << wide << none;
        QTest::newRow("split") << kScanning << row("1,,401.000000,split,419.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
                               << ch01("401.00000", "419.00000", "OFF", "OFF") << true << wide << none;
        QTest::newRow("off: receive only") << kScanning
                                           << row("1,,405.250000,off,0.000000,TSQL,88.5,67.0,023,NN,023,Tone->Tone,FM,,")
                                           << ch01("405.25000", "", "67.0", "") << true << wide << none;
        QTest::newRow("no Duplex column") << kScanning << List({"Location,Frequency,Tone,rToneFreq", "1,402.5,Tone,100.0"})
                                          << ch01("402.50000", "402.50000", "OFF", "100.0") << true << wide << none;

        // Each tone mode.
        QTest::newRow("Tone") << kScanning << row("1,,401.500000,,0.000000,Tone,88.5,100.0,023,NN,023,Tone->Tone,FM,,")
                              << ch01("401.50000", "401.50000", "OFF", "88.5") << true << wide << none;
        QTest::newRow("TSQL") << kScanning << row("1,,401.500000,,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,,")
                              << ch01("401.50000", "401.50000", "100.0", "100.0") << true << wide << none;
        QTest::newRow("DTCS") << kScanning << row("1,,401.500000,,0.000000,DTCS,88.5,88.5,023,NN,754,Tone->Tone,FM,,")
                              << ch01("401.50000", "401.50000", "D023N", "D023N") << true << wide << none;
        QTest::newRow("DTCS reversed on receive")
            << kScanning << row("1,,401.500000,,0.000000,DTCS,88.5,88.5,754,NR,023,Tone->Tone,FM,,")
            << ch01("401.50000", "401.50000", "D754I", "D754N") << true << wide << none;
        // A CTCSS value goes in as typed into the editor's box: kept when OK
        // keeps it (the note on a tone off the list is the judgement's, said
        // by the command), corrected as OK corrects it.
        QTest::newRow("a CTCSS value not in the tone list")
            << kScanning << row("1,,401.500000,,0.000000,Tone,159.8,88.5,023,NN,023,Tone->Tone,FM,,")
            << ch01("401.50000", "401.50000", "OFF", "159.8") << true << wide << none;
        QTest::newRow("a CTCSS value below 67 Hz")
            << kScanning << row("1,,401.500000,,0.000000,TSQL,88.5,66,023,NN,023,Tone->Tone,FM,,")
            << ch01("401.50000", "401.50000", "67.0", "67.0") << true << wide << none;
        QTest::newRow("a whole-number tone") << kScanning << row("1,,401.500000,,0.000000,Tone,100,88.5,023,NN,023,,FM,,")
                                             << ch01("401.50000", "401.50000", "OFF", "100.0") << true << wide << none;

        // Each cross mode.
        const auto cross = [&](const QString &mode) {
            return row(QStringLiteral("1,,401.500000,,0.000000,Cross,100.0,123.0,131,RN,445,%1,FM,,").arg(mode));
        };
        QTest::newRow("Tone->Tone") << kScanning << cross("Tone->Tone") << ch01("401.50000", "401.50000", "123.0", "100.0")
                                    << true << wide << none;
        QTest::newRow("Tone->DTCS") << kScanning << cross("Tone->DTCS") << ch01("401.50000", "401.50000", "D445N", "100.0")
                                    << true << wide << none;
        QTest::newRow("DTCS->Tone") << kScanning << cross("DTCS->Tone") << ch01("401.50000", "401.50000", "123.0", "D131I")
                                    << true << wide << none;
        QTest::newRow("DTCS->") << kScanning << cross("DTCS->") << ch01("401.50000", "401.50000", "OFF", "D131I") << true
                                << wide << none;
        QTest::newRow("->DTCS") << kScanning << cross("->DTCS") << ch01("401.50000", "401.50000", "D445N", "OFF") << true
                                << wide << none;
        QTest::newRow("->Tone") << kScanning << cross("->Tone") << ch01("401.50000", "401.50000", "123.0", "OFF") << true
                                << wide << none;
        QTest::newRow("DTCS->DTCS") << kScanning << cross("DTCS->DTCS") << ch01("401.50000", "401.50000", "D445N", "D131I")
                                    << true << wide << none;
        QTest::newRow("older list: no CrossMode, no RxDtcsCode")
            << kScanning << List({"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode",
                               "1,,401.500000,,0.000000,Cross,100.0,123.0,131,NN,FM"})
            << ch01("401.50000", "401.50000", "123.0", "100.0") << true << wide << none;
        QTest::newRow("older list: DTCS->DTCS on DtcsCode")
            << kScanning << List({"Location,Frequency,Tone,DtcsCode,DtcsPolarity,CrossMode", "1,401.5,Cross,131,NR,DTCS->DTCS"})
            << ch01("401.50000", "401.50000", "D131I", "D131N") << true << wide << none;
        QTest::newRow("columns in another order")
            << kScanning << List({"Skip,DtcsCode,Tone,Offset,Frequency,CrossMode,Duplex,Location,cToneFreq,rToneFreq",
                               ",754,Cross,1.5,410.000000,DTCS->Tone,-,1,67.0,88.5"})
            << ch01("410.00000", "408.50000", "67.0", "D754N") << true << wide << none;

        // What the radio cannot take is said and the channel taken without it.
        QTest::newRow("skipped") << kScanning << row("1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,S,")
                                 << ch01("401.50000", "401.50000", "OFF", "OFF") << false << wide << none;
        QTest::newRow("a name and a power level")
            << kScanning << row("1,CLUB,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,5.0W")
            << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Name：对讲机不保存信道名称；未导入（Location 1）",
                           "Power：对讲机没有各信道的功率设置；未导入（Location 1）"};
        QTest::newRow("a tone mode the radio has no place for")
            << kScanning << row("1,,401.500000,,0.000000,DTCS-R,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
            << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Tone \"DTCS-R\"：对讲机没有这种亚音方式；按无亚音导入（Location 1）"};
        QTest::newRow("a cross mode the radio has no place for")
            << kScanning << cross("Tone->NTone") << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Tone \"Cross Tone->NTone\"：对讲机没有这种亚音方式；按无亚音导入（Location 1）"};
        QTest::newRow("AM and a priority mark")
            << kScanning << row("1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,P,")
            << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Mode \"AM\"：对讲机只收发 FM；按 FM 信道导入（Location 1）",
                           "Skip \"P\"：对讲机只分扫描与跳过（S）；按扫描导入（Location 1）"};
        QTest::newRow("finer than 10 Hz") << kScanning << row("1,,401.5000049,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
                                          << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
                                          << QStringList{"Frequency：对讲机的频率以 10 Hz 为单位；已舍入到最近的 "
                                                         "10 Hz（Location 1）"};
        QTest::newRow("a row without a frequency")
            << kScanning << List({kHead, "0,,,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,",
                               "1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,"})
            << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Frequency：没有频率的行未导入（Location 0）"};
        QTest::newRow("every row NFM") << kScanning << row("1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,,")
                                       << ch01("401.50000", "401.50000", "OFF", "OFF") << true << "Narrow"
                                       << QStringList{"Mode：所有行都是 \"NFM\"；段宽由 \"Wide\" 改为 \"Narrow\""};
        QTest::newRow("FM and NFM mixed")
            << kScanning << List({kHead, "1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,",
                               "2,,402.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,,",
                               "3,,403.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,,"})
            << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Mode：各行 FM 与 NFM 混杂，而对讲机所有信道共用一个段宽；段宽保持基础文件中的 \"Wide\"，"
                           "与这些行不同（Location 2, 3）"};
        QTest::newRow("the priority channel skipped")
            << kFleet << List({kHead, "1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,",
                               "2,,402.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,",
                               "3,,403.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,S,"})
            << ch01("401.50000", "401.50000", "OFF", "OFF") << true << wide
            << QStringList{"Skip：优先扫描信道 \"CH03\" 已不在扫描列表中；现在为 \"OFF\""};
        QTest::newRow("channel scan off in the base")
            << kExample << row("1,,401.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,")
            << QStringList{"401.50000", "401.50000", "OFF", "OFF", "Yes", "No"} << false << wide
            << QStringList{"Skip：基础文件中“信道扫描”是关闭的，扫描列表保持基础文件中的样子，与这些行不同（Location 1）"};

        // Refusals: where, and why.
        QTest::newRow("receive out of band")
            << kScanning << row("1,,450.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 3 列 (Frequency): 450.00000 不在频段 400-420MHz 内；"
                           "--skip-out-of-band 略过这样的行"};
        QTest::newRow("transmit out of band")
            << kScanning << row("1,,418.000000,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 5 列 (Offset): 423.00000 不在频段 400-420MHz 内；"
                           "--skip-out-of-band 略过这样的行"};
        QTest::newRow("far above every band")
            << kScanning << row("1,,1296.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 3 列 (Frequency): 1296.0000 不在频段 400-420MHz 内；"
                           "--skip-out-of-band 略过这样的行"};
        QTest::newRow("a DCS code not in the tone list")
            << kScanning << row("1,,401.500000,,0.000000,DTCS,88.5,88.5,017,NN,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 9 列 (DtcsCode): \"017\" 不是亚音列表中的 DCS 码"};
        QTest::newRow("a receive DCS code not in the tone list")
            << kScanning << cross("Tone->DTCS").replace(",445,", ",145,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 11 列 (RxDtcsCode): \"145\" 不是亚音列表中的 DCS 码"};
        QTest::newRow("not a frequency")
            << kScanning << row("1,,4O1.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 3 列 (Frequency): \"4O1.500000\" 不是以 MHz 为单位的频率"};
        QTest::newRow("an unknown Duplex")
            << kScanning << row("1,,401.500000,x,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 4 列 (Duplex): \"x\" 不是 Duplex 的值：应为空白、+、-、split 或 off"};
        QTest::newRow("a polarity of other letters")
            << kScanning << row("1,,401.500000,,0.000000,DTCS,88.5,88.5,023,NI,023,Tone->Tone,FM,,") << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 10 列 (DtcsPolarity): \"NI\" 不是两个 N 或 R 字母"};
        QTest::newRow("a tone column missing")
            << kScanning << List({"Location,Frequency,Tone", "1,401.5,TSQL"}) << none << false << wide
            << QStringList{"第 2 行 (Location 1)，第 3 列 (Tone): 这种亚音方式需要 cToneFreq 列，而列表中没有这一列"};
        QTest::newRow("no Frequency column") << kScanning << List({"Location,Name", "1,CLUB"}) << none << false << wide
                                             << QStringList{"第 1 行: 标题行中没有 Frequency 列"};
        QTest::newRow("a Location given twice")
            << kScanning << List({"Location,Frequency", "1,401.5", "1,402.5"}) << none << false << wide
            << QStringList{"第 3 行 (Location 1)，第 1 列 (Location): Location 1 重复出现（第一次在第 2 行）"};
        QTest::newRow("a Location that is no number")
            << kScanning << List({"Location,Frequency", "A1,401.5"}) << none << false << wide
            << QStringList{"第 2 行 (Location A1)，第 1 列 (Location): \"A1\" 不是整数"};
    }
    // One row, or a few, through the import onto a base file: CH01 as the
    // radio will hold it, its place in the scan list and the bandwidth, and
    // every line said; or the refusal with its row and column.
    void importRows()
    {
        QFETCH(QString, base);
        QFETCH(QByteArray, list);
        QFETCH(QStringList, stored);
        QFETCH(bool, scanned);
        QFETCH(QString, bandwidth);
        QFETCH(QStringList, said);
        Opened opened(base);
        QVERIFY(opened.ok);
        QVERIFY(IsGenericCsv(list));
        const Said result = Import(opened.session, list);
        QCOMPARE(result.lines.join(QLatin1Char('\n')), said.join(QLatin1Char('\n')));
        QCOMPARE(result.refused, stored.isEmpty());
        if (result.refused)
            return;
        const RadioConfiguration &after = opened.session.Configuration();
        QCOMPARE(Fields(after.Channels()[1]), stored);
        QCOMPARE(after.ScanListEntry(0), scanned);
        QCOMPARE(after.Bandwidth(), bandwidth);
    }

    // With a Location outside 1..16 the rows go to CH01, CH02, ... in
    // Location order, wherever they stand in the file, and that is said; the
    // channels after them become empty and leave the scan list. Busy lock and SHIFT stay the base's where the channel was used,
    // "No " where it was empty; test channels and settings stay the base's.
    void fillsChannelsInLocationOrder()
    {
        Opened fleet(kFleet);
        QVERIFY(fleet.ok);
        const RadioConfiguration before = fleet.session.Configuration();
        const QByteArray list = List({"Location,Frequency,Skip", "7,407.5,", "", "3,403.5,", "5,405.5,S", "20,420,"});
        const Said said = Import(fleet.session, list);
        QVERIFY2(!said.refused, qPrintable(said.lines.join('\n')));
        QCOMPARE(said.lines, QStringList{"Location：编号不都在 1 到 16 之间，各行按 Location 的顺序放入 CH01、CH02 …"});
        const RadioConfiguration &after = fleet.session.Configuration();
        const QList<QStringList> expected = {{"403.50000", "403.50000", "OFF", "OFF", "Yes", "No"},
                                             {"405.50000", "405.50000", "OFF", "OFF", "No", "No"},
                                             {"407.50000", "407.50000", "OFF", "OFF", "Yes", "Yes"},
                                             {"420.00000", "420.00000", "OFF", "OFF", "No", "No"}};
        for (int channel = 1; channel <= 16; ++channel) {
            const QStringList empty{"", "", "", "", "", ""};
            QCOMPARE(Fields(after.Channels()[channel]), channel <= expected.size() ? expected.at(channel - 1) : empty);
            if (channel <= 15)
                QCOMPARE(after.ScanListEntry(channel - 1), channel != 2 && channel <= 4);
        }
        for (int channel = 17; channel <= 32; ++channel)
            QCOMPARE(after.Channels()[channel], before.Channels()[channel]);
        for (int i = 0; i < kTextSettingCount; ++i)
            QCOMPARE(after.Text(TextSetting(i)), before.Text(TextSetting(i)));
        QCOMPARE(fleet.session.Controls().view, ChannelView::Normal);
    }

    // Where the rows go: to the channel of their Location when every
    // Location kept lies in 1..16 (gaps stay empty), else to CH01, CH02, ...
    // in Location order, said once.
    void placement_data()
    {
        QTest::addColumn<QList<int>>("locations");  // in file order; frequency 401 + i * 0.5
        QTest::addColumn<bool>("skipExtra");
        QTest::addColumn<QList<int>>("channels");  // the channel each row in Location order fills
        QTest::addColumn<QStringList>("said");
        const QString inOrder = QStringLiteral("Location：编号不都在 1 到 16 之间，各行按 Location 的顺序放入 CH01、CH02 …");
        QTest::newRow("1..16 with gaps") << QList<int>{16, 3, 5} << false << QList<int>{3, 5, 16}
                                         << QStringList{"Skip：CH16 不能扫描；按跳过导入（Location 16）"};
        QTest::newRow("0..15") << QList<int>{0, 1, 2, 15} << false << QList<int>{1, 2, 3, 4} << QStringList{inOrder};
        QTest::newRow("100..115") << QList<int>{101, 100, 115} << false << QList<int>{1, 2, 3} << QStringList{inOrder};
        QList<int> twenty;
        for (int location = 1; location <= 20; ++location)
            twenty << location;
        QList<int> sixteen;
        for (int channel = 1; channel <= 16; ++channel)
            sixteen << channel;
        QTest::newRow("more than 16, the first 16 kept")
            << twenty << true << sixteen
            << QStringList{"Location：对讲机只有 16 个信道；第 16 个之后有频率的行未导入（Location 17, 18, 19, 20）",
                           "Skip：CH16 不能扫描；按跳过导入（Location 16）"};
    }
    void placement()
    {
        QFETCH(QList<int>, locations);
        QFETCH(bool, skipExtra);
        QFETCH(QList<int>, channels);
        QFETCH(QStringList, said);
        QStringList lines{QStringLiteral("Location,Frequency")};
        QMap<int, QString> frequencyOf;
        for (int i = 0; i < locations.size(); ++i) {
            frequencyOf[locations.at(i)] = FixedFrequencyText(401 + i * 0.5);
            lines << QStringLiteral("%1,%2").arg(locations.at(i)).arg(401 + i * 0.5);
        }
        Opened fleet(kFleet);
        const Said result = Import(fleet.session, List(lines), skipExtra);
        QCOMPARE(result.lines, said);
        QVERIFY(!result.refused);
        QList<int> sorted = locations;
        std::sort(sorted.begin(), sorted.end());
        QStringList filled;
        QStringList expected;
        for (int channel = 1; channel <= 16; ++channel)
            filled << FixedFormOrAsStored(fleet.session.Configuration().Channels()[channel].RxFrequency()).trimmed();
        for (int channel = 1; channel <= 16; ++channel) {
            const qsizetype at = channels.indexOf(channel);
            expected << (at < 0 ? QString() : frequencyOf.value(sorted.at(at)));
        }
        QCOMPARE(filled, expected);
    }

    // Rows whose receive or transmit frequency lies outside the base's band
    // (both limits inside it): refused at the first one in Location order,
    // naming the value and the band; with --skip-out-of-band left out and
    // named on one line, and --skip-extra counts only the rows kept.
    void outOfBand_data()
    {
        QTest::addColumn<QStringList>("rows");  // Location,Frequency,Duplex,Offset
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("used");  // channels filled
        QTest::newRow("the band's own limits") << QStringList{"1,400,,", "2,420,-,0.5", "3,419.5,+,0.5"} << false
                                               << QStringList{} << 3;
        QTest::newRow("receive below the band")
            << QStringList{"1,401,,", "2,145.5,,"} << false
            << QStringList{"第 3 行 (Location 2)，第 2 列 (Frequency): 145.50000 不在频段 400-420MHz 内；--skip-out-of-band 略过这样的行"}
            << 0;
        QTest::newRow("transmit above the band")
            << QStringList{"3,419,+,5", "1,401,,"} << false
            << QStringList{"第 2 行 (Location 3)，第 4 列 (Offset): 424.00000 不在频段 400-420MHz 内；--skip-out-of-band 略过这样的行"}
            << 0;
        QTest::newRow("left out") << QStringList{"1,401,,", "2,145.5,,", "3,419,+,5", "4,399.99,,", "5,402,,"} << true
                                  << QStringList{"Frequency：接收或发射频率不在频段 400-420MHz 内；按 --skip-out-of-band 未导入"
                                                 "（Location 2, 3, 4）"}
                                  << 2;
        QStringList many;
        for (int location = 1; location <= 12; ++location)
            many << QStringLiteral("%1,146.%2,,").arg(location).arg(location);
        for (int location = 13; location <= 31; ++location)
            many << QStringLiteral("%1,40%2,,").arg(location).arg(location % 10);
        QTest::newRow("many left out, then 16 kept")
            << many << true
            << QStringList{"Location：对讲机只有 16 个信道；第 16 个之后有频率的行未导入（Location 29, 30, 31）",
                           "Skip：CH16 不能扫描；按跳过导入（Location 28）",
                           "Frequency：接收或发射频率不在频段 400-420MHz 内；按 --skip-out-of-band 未导入（Location 1, 2, 3, 4, 5, "
                           "6, 7, 8 及另外 4 行）",
                           "Location：编号不都在 1 到 16 之间，各行按 Location 的顺序放入 CH01、CH02 …"}
            << 16;
    }
    void outOfBand()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, skip);
        QFETCH(QStringList, said);
        QFETCH(int, used);
        const GenericCsvParse parsed = ParseGenericCsv(List(QStringList{"Location,Frequency,Duplex,Offset"} + rows));
        QVERIFY(parsed.list);
        Opened scanning(kScanning);
        const GenericImport imported = ImportGenericCsv(scanning.session, *parsed.list, true, nullptr, skip);
        QStringList lines;
        if (imported.fault)
            lines << GenericFaultText(*parsed.list, *imported.fault);
        for (const GenericNote &note : imported.notes)
            lines << GenericNoteText(note);
        QCOMPARE(lines, said);
        int filled = 0;
        for (int channel = 1; channel <= 16; ++channel)
            filled += scanning.session.Configuration().Channels()[channel].IsEmpty() ? 0 : 1;
        QCOMPARE(filled, imported.fault ? 5 : used);  // a refused list leaves the base's five channels
    }

    // Separators found from the heading line, decimal commas where the comma
    // is no separator, and the "Unicode text" save (UTF-16 with tabs): the
    // same list reads the same, in both layouts.
    void separators_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("comma") << "," << false << "UTF-8";
        QTest::newRow("semicolon") << ";" << false << "UTF-8";
        QTest::newRow("semicolon, decimal commas") << ";" << true << "UTF-8";
        QTest::newRow("tab") << "\t" << false << "UTF-8";
        QTest::newRow("tab, decimal commas, GBK") << "\t" << true << "GBK";
        QTest::newRow("Unicode text: UTF-16 with tabs") << "\t" << false << "UTF-16LE";
        QTest::newRow("Unicode text with decimal commas") << "\t" << true << "UTF-16LE";
    }
    void separators()
    {
        QFETCH(QString, separator);
        QFETCH(bool, decimalComma);
        QFETCH(QString, encoding);
        const auto save = [&](const QString &text) {
            QStringList lines = text.split(QStringLiteral("\r\n"));
            for (QString &line : lines) {
                QStringList cells = line.split(QLatin1Char(','));
                if (decimalComma)
                    for (QString &cell : cells)
                        if (IsPlainNumber(cell))
                            cell.replace(QLatin1Char('.'), QLatin1Char(','));
                line = cells.join(separator);
            }
            const QString saved = lines.join(QStringLiteral("\r\n"));
            if (encoding == QStringLiteral("UTF-16LE")) {
                QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
                return QByteArray(encoder.encode(saved));
            }
            if (encoding == QStringLiteral("GBK"))
                return EncodeGbk(saved).value_or(QByteArray());
            QStringEncoder encoder(encoding.toLatin1().constData());
            return QByteArray(encoder.encode(saved));
        };

        // A list in the generic layout.
        const QByteArray list = save(QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                                                    "1,Ortsruf,418.500,-,7.600,Tone,88.5\r\n2,Relais,419.0125,,,,\r\n"));
        Opened scanning(kScanning);
        QVERIFY(IsGenericCsv(list));
        const Said said = Import(scanning.session, list);
        QVERIFY2(!said.refused, qPrintable(said.lines.join('\n')));
        QCOMPARE(Fields(scanning.session.Configuration().Channels()[1]).mid(0, 4),
                 (QStringList{"418.50000", "410.90000", "OFF", "88.5"}));
        QCOMPARE(scanning.session.Configuration().Channels()[2].RxFrequency().trimmed(), QStringLiteral("419.01250"));

        // Our own table, exported and saved again: the same file.
        Opened fleet(kFleet);
        const QByteArray exported = ExportChannelCsv(fleet.session.Configuration());
        const QByteArray table = save(QString::fromUtf8(exported.mid(3)));
        const ChannelCsvParse parsed = ParseChannelCsv(table);
        QVERIFY2(parsed.table, qPrintable(CsvFaultText(parsed.fault)));
        QVERIFY(!ImportChannelCsv(fleet.session, *parsed.table));
        QTemporaryDir folder;
        QCOMPARE(WriteConfigurationFile(fleet.session.Configuration(), folder.filePath("x.zlt")), WriteProblem::None);
        QCOMPARE(FileBytes(folder.filePath("x.zlt")), FileBytes(Fixture(kFleet)));
    }

    // A heading of neither layout is refused with the separator found and
    // both layouts named; a workbook, known by its first bytes whatever its
    // name, with what to do instead. Every refusal ends the same way.
    void refusedTables_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("an unknown heading, semicolons")
            << QByteArray("Kanal;Frequenz;Ton\r\n1;438,500;88,5\r\n")
            << "第 1 行: 标题行是 \"Kanal,Frequenz,Ton\"（分隔符为分号），不是已知的格式：应为本程序的信道表 "
               "\"信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描\"，或含 Location 和 Frequency "
               "列的通用格式信道列表";
        QTest::newRow("xlsx") << QByteArray("PK\x03\x04\x14\x00\x06\x00[Content_Types].xml")
                              << "这是 Excel (.xlsx) 或 OpenDocument (.ods) 工作簿，不是 CSV 文件：请在电子表格程序中用“另存为”"
                                 "存成 CSV（UTF-8 或 GBK），再导入那个文件";
        QTest::newRow("ods") << QByteArray("PK\x03\x04\x0A\x00\x00\x00\x00\x00mimetypeapplication/vnd.oasis")
                             << "这是 Excel (.xlsx) 或 OpenDocument (.ods) 工作簿，不是 CSV 文件：请在电子表格程序中用“另存为”"
                                "存成 CSV（UTF-8 或 GBK），再导入那个文件";
        QTest::newRow("xls") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10)
                             << "这是 Excel 97-2003 (.xls) 工作簿，不是 CSV 文件：请在电子表格程序中用“另存为”存成 CSV（UTF-8 "
                                "或 GBK），再导入那个文件";
    }
    void refusedTables()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString table = folder.filePath("channels.csv");
        QVERIFY(WriteFileBytes(table, bytes));
        NoLines lines;
        const CliRun run = RunProgram({"import-csv", table, "--base", Fixture(kFleet), "-o", folder.filePath("out.zlt")}, lines);
        QCOMPARE(run.Code(), 3);
        QCOMPARE(run.err, (QStringList{table + ": " + message, "没有写入任何文件。"}));
        QVERIFY(!QFile::exists(folder.filePath("out.zlt")));
    }

    // A "+" or "-" row with a negative Offset takes its size, said once.
    void negativeOffset()
    {
        Opened scanning(kScanning);
        const Said said = Import(scanning.session, List({"Location,Frequency,Duplex,Offset", "1,409.0125,-,-5.0",
                                                         "2,404.0125,+,-5.000000", "3,405,-,5"}));
        QCOMPARE(said.lines, QStringList{"Offset：负的偏移量按其大小计，方向由 Duplex 决定（Location 1, 2）"});
        const ChannelTable &channels = scanning.session.Configuration().Channels();
        QCOMPARE(channels[1].TxFrequency().trimmed(), QStringLiteral("404.01250"));
        QCOMPARE(channels[2].TxFrequency().trimmed(), QStringLiteral("409.01250"));
        QCOMPARE(channels[3].TxFrequency().trimmed(), QStringLiteral("400.00000"));
    }

    // Seventeen rows with a frequency are refused at the 17th in Location
    // order; --skip-extra takes the first sixteen and says what it left
    // out, and CH16, which can never be scanned, is said when not skipped.
    void seventeenRows()
    {
        QStringList lines{QStringLiteral("Location,Frequency")};
        for (int location = 17; location >= 1; --location)
            lines << QStringLiteral("%1,%2").arg(location).arg(400 + location);
        const QByteArray list = List(lines);

        Opened refused(kFleet);
        const GenericCsvParse parsed = ParseGenericCsv(list);
        QVERIFY(parsed.list);
        const GenericImport tooMany = ImportGenericCsv(refused.session, *parsed.list, false);
        QVERIFY(tooMany.fault);
        QVERIFY(tooMany.tooManyRows);
        QCOMPARE(GenericFaultText(*parsed.list, *tooMany.fault),
                 QStringLiteral("第 2 行 (Location 17)，第 1 列 (Location): 这是第 17 个有频率的行：对讲机只有 16 个信道"));

        Opened fleet(kFleet);
        const Said said = Import(fleet.session, list, true);
        QCOMPARE(said.lines, (QStringList{"Location：对讲机只有 16 个信道；第 16 个之后有频率的行未导入（Location 17）",
                                          "Skip：CH16 不能扫描；按跳过导入（Location 16）"}));
        QCOMPARE(fleet.session.Configuration().Channels()[16].RxFrequency().trimmed(), QStringLiteral("416.00000"));
    }

    // Every tone mode, every duplex kind the band allows, both grids and
    // the bandwidth, written as the layout says them.
    void exportsEveryToneMode()
    {
        Opened tones(QStringLiteral("cli/tones.zlt"));
        QVERIFY(tones.ok);
        QStringList notes;
        const QByteArray csv = ExportGenericCsv(tones.session.Configuration(), &notes);
        QVERIFY(notes.isEmpty());
        const QStringList expected = {
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
            "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE",
            "1,,400.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,",
            "2,,401.000000,+,5.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,",
            "3,,409.000000,-,5.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,,,,,,",
            "4,,402.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,",
            "5,,403.012500,,0.000000,DTCS,88.5,88.5,754,NR,754,Tone->Tone,NFM,12.50,S,,,,,,",
            "6,,404.025000,+,5.000000,Cross,100.0,123.0,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,",
            "7,,405.006250,,0.000000,Cross,131.8,88.5,125,NN,125,Tone->DTCS,NFM,6.25,S,,,,,,",
            "8,,406.005000,+,5.000000,Cross,88.5,151.4,131,RN,131,DTCS->Tone,NFM,5.00,S,,,,,,",
            "9,,407.500000,,0.000000,Cross,88.5,88.5,243,NN,243,DTCS->,NFM,12.50,,,,,,,",
            "10,,408.750000,,0.000000,Cross,88.5,88.5,445,NR,445,->DTCS,NFM,12.50,S,,,,,,",
            "11,,410.125000,,0.000000,Cross,88.5,203.5,023,NN,023,->Tone,NFM,12.50,,,,,,,",
            "12,,411.000000,+,5.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,NFM,12.50,S,,,,,,",
            "13,,412.500000,off,0.000000,Cross,88.5,250.3,023,NN,023,->Tone,NFM,12.50,S,,,,,,",
            "14,,413.000000,,0.000000,Cross,250.3,67.0,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,",
            "15,,419.993750,-,19.987500,DTCS,88.5,88.5,023,RR,023,Tone->Tone,NFM,6.25,,,,,,,",
            "16,,415.000000,+,5.000000,Cross,88.5,88.5,754,RN,754,DTCS->,NFM,12.50,S,,,,,,"};
        QCOMPARE(csv, List(expected));
    }

    // Only used channels go out; beyond 70 MHz a transmit frequency is a
    // split; a tone text that names no tone goes out as none and is said.
    void exportsWhatItCan()
    {
        RadioConfiguration config;
        ChannelRecord split;
        split.SetRxFrequency(QStringLiteral("146.52"));
        split.SetTxFrequency(QStringLiteral("446.0"));
        split.SetRxTone(QStringLiteral("@SUM("));
        split.SetTxTone(QStringLiteral("67"));
        config.Channels()[3] = split;
        QStringList notes;
        const QByteArray csv = ExportGenericCsv(config, &notes);
        QCOMPARE(notes, QStringList{"CH03 接收亚音 \"@SUM(\" 不是任何亚音；按无亚音写出"});
        QCOMPARE(csv.split('\n').size(), 3);
        QVERIFY(csv.contains("\r\n3,,146.520000,split,446.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,5.00,S,"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("the file example") << kExample;
        QTest::newRow("every tone mode") << "cli/tones.zlt";
    }
    // export-csv --format chirp, then import-csv of that list onto the same
    // file: the file's own bytes, and nothing said.
    void roundTrip()
    {
        QFETCH(QString, base);
        NoLines lines;
        QTemporaryDir folder;
        const QString csv = folder.filePath("list.csv");
        const QString out = folder.filePath("out.zlt");
        const CliRun exported = RunProgram({"export-csv", Fixture(base), "-o", csv, "--format", "chirp"}, lines);
        QCOMPARE(exported.Code(), 0);
        QVERIFY(exported.err.isEmpty());
        QVERIFY(FileBytes(csv).startsWith("Location,Name,Frequency,"));
        const CliRun imported = RunProgram({"import-csv", csv, "--base", Fixture(base), "-o", out}, lines);
        QCOMPARE(imported.err, QStringList());
        QCOMPARE(imported.Code(), 0);
        QCOMPARE(FileBytes(out), FileBytes(Fixture(base)));
    }

    // export-csv --format chirp then import-csv gives the file back also
    // when the used channels have gaps (CH02 and CH09 empty, CH10 used): the
    // Locations place the rows.
    void roundTripWithGaps()
    {
        Opened fleet(kFleet);
        QVERIFY(fleet.ok);
        const ChannelTable &channels = fleet.session.Configuration().Channels();
        fleet.session.StoreRecord(10, channels[1]);
        ChannelRecord emptied = channels[2];
        ClearChannel(emptied);
        fleet.session.StoreRecord(2, emptied);
        fleet.session.SetScanListEntry(1, false, ChangeBy::Program);
        QTemporaryDir folder;
        const QString base = folder.filePath("gaps.zlt");
        QCOMPARE(WriteConfigurationFile(fleet.session.Configuration(), base), WriteProblem::None);
        NoLines lines;
        const QString csv = folder.filePath("list.csv");
        QCOMPARE(RunProgram({"export-csv", base, "-o", csv, "--format", "chirp"}, lines).Code(), 0);
        QVERIFY(FileBytes(csv).contains("\r\n10,,400.125000,"));
        const QString out = folder.filePath("out.zlt");
        const CliRun imported = RunProgram({"import-csv", csv, "--base", base, "-o", out}, lines);
        QCOMPARE(imported.err, QStringList());
        QCOMPARE(imported.Code(), 0);
        QCOMPARE(FileBytes(out), FileBytes(base));
    }

    // A list without a single channel row is refused, with or without
    // --skip-extra, and nothing is written: taken, it would empty every
    // channel and a write would empty the radio.
    void emptyLists_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("skipExtra");
        const QList<std::pair<const char *, QByteArray>> lists = {
            {"a heading alone", List({kHead})},
            {"a heading without a line end", kHead.toUtf8()},
            {"blank lines", List({kHead, "", "", ""})},
            {"commas only", List({kHead, ",,,,,,,,,,,,,,", ",,,"})},
            {"empty quoted cells", List({kHead, "\"\",\"\",\"\"", "\"\""})},
            {"rows without a frequency", List({kHead, "1,,,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,",
                                               "2,,0,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,"})},
        };
        for (const auto &[name, list] : lists)
            for (const bool skipExtra : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(name, skipExtra ? " --skip-extra" : ""))) << list << skipExtra;
    }
    void emptyLists()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, skipExtra);
        NoLines lines;
        QTemporaryDir folder;
        const QString table = folder.filePath("empty.csv");
        const QString out = folder.filePath("out.zlt");
        QVERIFY(WriteFileBytes(table, list));
        QStringList arguments{"import-csv", table, "--base", Fixture(kFleet), "-o", out};
        if (skipExtra)
            arguments << "--skip-extra";
        const CliRun run = RunProgram(arguments, lines);
        QCOMPARE(run.Code(), 3);
        QCOMPARE(run.err, (QStringList{table + ": 表中没有信道", "没有写入任何文件。"}));
        QVERIFY(!QFile::exists(out));
    }

    // A heading or a row far wider than any layout is refused at once with
    // its count; one just within the bound is read. Rows after a wide
    // heading cost what they hold, not what the heading holds.
    void wideLists_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("fault");  // empty: the list is read
        const QByteArray head = "Location,Frequency";
        QTest::newRow("250,000 empty cells in the heading")
            << QByteArray(head + QByteArray(250000, ',') + "\r\n1,401.5\r\n") << "第 1 行: 这一行有 250002 个单元格，超过 256 个：不是信道表";
        QTest::newRow("one cell too many") << QByteArray(head + QByteArray(255, ',') + "\r\n1,401.5\r\n")
                                           << "第 1 行: 这一行有 257 个单元格，超过 256 个：不是信道表";
        QTest::newRow("a wide row") << QByteArray(head + "\r\n1,401.5" + QByteArray(100000, ',') + "\r\n")
                                    << "第 2 行: 这一行有 100002 个单元格，超过 256 个：不是信道表";
        QTest::newRow("quoted cells past the bound") << QByteArray(head + QByteArray(",\"\"").repeated(300) + "\r\n")
                                                     << "第 1 行: 这一行有 302 个单元格，超过 256 个：不是信道表";
        QTest::newRow("as wide as may be") << QByteArray(head + QByteArray(254, ',') + "\r\n1,401.5\r\n") << "";
    }
    void wideLists()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, fault);
        const GenericCsvParse parsed = ParseGenericCsv(list);
        QCOMPARE(parsed.list.has_value(), fault.isEmpty());
        if (!parsed.list) {
            QCOMPARE(GenericFaultText({}, parsed.fault), fault);
            return;
        }
        QCOMPARE(parsed.list->columns.size(), 256);
        QCOMPARE(parsed.list->Cell(0, "Frequency"), QStringLiteral("401.5"));
    }

    void rowsAfterAWideHeadingStayNarrow()
    {
        QByteArray list = "Location,Frequency" + QByteArray(254, ',') + "\r\n";
        for (int row = 0; row < 2000; ++row)
            list += QByteArray::number(row) + ",\r\n";
        const GenericCsvParse parsed = ParseGenericCsv(list);
        QVERIFY(parsed.list);
        QCOMPARE(parsed.list->rows.size(), 2000);
        for (const QStringList &row : parsed.list->rows)
            QVERIFY2(row.capacity() < 16, qPrintable(QString::number(row.capacity())));
        // And the notes of many rows without a frequency name each once.
        Opened fleet(kFleet);
        const GenericImport imported = ImportGenericCsv(fleet.session, *parsed.list, false);
        QVERIFY(imported.fault);
        QCOMPARE(GenericFaultText(*parsed.list, *imported.fault), QStringLiteral("表中没有信道"));
    }

    // Lists as they are published, one small list for each shape that went
    // wrong before, through import-csv onto a base file: the channels the new
    // file holds and every line said, or the refusal and nothing written; the
    // file taken is one the write accepts; and what --strict makes of it.
    void publishedShapes_data()
    {
        QTest::addColumn<QString>("base");      // a fixture, or a band for BaseOnBand
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("said");   // %1 the list's path
        QTest::addColumn<QStringList>("channels");  // see UsedChannels; none when refused
        QTest::addColumn<int>("strictCode");
        const QString notWritten = QStringLiteral("没有写入任何文件。");
        const QStringList none;
        const QStringList skipBand{"--skip-out-of-band"};
        const QString twoMetre = QStringLiteral("136-150MHz");

        // Columns outside the layout are named; a column whose meaning needs
        // a missing one is refused with what to add.
        QTest::newRow("an Offset without a Duplex column")
            << twoMetre << List({"Location,Name,Frequency,Offset,OffsetDir,RxTone,TxTone", "1,RPT,145.700,0.6,-,67.0,67.0"})
            << none << 3
            << QStringList{"%1: 第 2 行 (Location 1)，第 4 列 (Offset): 列表中没有 Duplex 列，看不出 Offset 是加、减还是"
                           "发射频率本身：请加上 Duplex 列（空白、+、-、split 或 off）",
                           notWritten}
            << none << 3;
        QTest::newRow("columns outside the layout")
            << twoMetre << List({"Location,Frequency,Duplex,Offset,OffsetDir,RxTone,TxTone,Remarks", "1,145.700,-,0.6,-,67.0,67.0,",
                                 "2,145.500,,,,,,"})
            << none << 0 << QStringList{"%1: OffsetDir, RxTone, TxTone: 未导入"}
            << QStringList{"CH01 145.70000 145.10000 OFF OFF", "CH02 145.50000 145.50000 OFF OFF"} << 3;
        QTest::newRow("tone values without a Tone column")
            << twoMetre << List({"Location,Frequency,Duplex,Offset,rToneFreq", "1,145.700,-,0.6,67.0"}) << none << 3
            << QStringList{"%1: 第 2 行 (Location 1)，第 5 列 (rToneFreq): 列表中没有 Tone 列，看不出这个亚音是否使用、"
                           "用在哪一边：请加上 Tone 列（空白、Tone、TSQL、DTCS 或 Cross）",
                           notWritten}
            << none << 3;

        // One frequency for both sides stays one, however the editor's ties
        // fall; each change says its side.
        QTest::newRow("simplex off the grid")
            << QStringLiteral("150-174MHz") << List({"Location,Frequency", "1,159.4725"}) << none << 0
            << QStringList{"第 2 行 (Location 1)，Frequency: 159.4725 存为 159.47000（收发），信道步进"}
            << QStringList{"CH01 159.47000 159.47000 OFF OFF"} << 3;
        QTest::newRow("a repeater off the grid")
            << QStringLiteral("150-174MHz") << List({"Location,Frequency,Duplex,Offset", "1,159.4725,+,4.6"}) << none << 0
            << QStringList{"第 2 行 (Location 1)，Frequency: 159.4725 存为 159.47000（接收），信道步进",
                           "第 2 行 (Location 1)，Offset: 164.07250 存为 164.07500（发射），信道步进"}
            << QStringList{"CH01 159.47000 164.07500 OFF OFF"} << 3;
        QTest::newRow("a TSQL tone corrected on both sides")
            << kScanning << List({"Location,Frequency,Tone,cToneFreq", "1,401.5,TSQL,66"}) << none << 0
            << QStringList{"第 2 行 (Location 1)，cToneFreq: 66 存为 67.0（收发），低于 67.0 Hz"}
            << QStringList{"CH01 401.50000 401.50000 67.0 67.0"} << 3;

        // Rows left out are judged for what leaves them out only; the band
        // comes before the 16-channel limit.
        QTest::newRow("70 cm rows of a 2 m list, left out")
            << twoMetre
            << List({"Location,Frequency,Duplex,Offset,Tone,DtcsCode", "1,145.500,,,,", "2,442.925,+,5,DTCS,036",
                     "3,433.200,split,,,"})
            << skipBand << 0
            << QStringList{"%1: Frequency：接收或发射频率不在频段 136-150MHz 内；按 --skip-out-of-band 未导入（Location 2, 3）"}
            << QStringList{"CH01 145.50000 145.50000 OFF OFF"} << 0;
        QTest::newRow("a master list starting again at Location 1")
            << twoMetre << List({"Location,Frequency", "1,145.500", "2,145.600", "1,433.500", "2,433.600"}) << skipBand << 0
            << QStringList{"%1: Frequency：接收或发射频率不在频段 136-150MHz 内；按 --skip-out-of-band 未导入（第 4, 5 行）"}
            << QStringList{"CH01 145.50000 145.50000 OFF OFF", "CH02 145.60000 145.60000 OFF OFF"} << 0;
        QTest::newRow("a 70 cm row without a Location in a 2 m list")
            << twoMetre << List({"Location,Frequency", "1,145.500", ",438.500"}) << none << 3
            << QStringList{"%1: 第 3 行，第 2 列 (Frequency): 438.50000 不在频段 136-150MHz 内；--skip-out-of-band 略过这样的行",
                           notWritten}
            << none << 3;
        QTest::newRow("a 70 cm row without a Location in a 2 m list, left out")
            << twoMetre << List({"Location,Frequency", "1,145.500", ",438.500"}) << skipBand << 0
            << QStringList{"%1: Frequency：接收或发射频率不在频段 136-150MHz 内；按 --skip-out-of-band 未导入（第 3 行）"}
            << QStringList{"CH01 145.50000 145.50000 OFF OFF"} << 0;
        QStringList seventeen{"Location,Frequency,Skip"};
        QStringList sixteenUsed;
        for (int location = 1; location <= 16; ++location) {
            const QString frequency = QStringLiteral("145.%1").arg(location * 25, 3, 10, QLatin1Char('0'));
            seventeen << QStringLiteral("%1,%2,S").arg(location).arg(frequency);
            sixteenUsed << QStringLiteral("CH%1 %2 %2 OFF OFF").arg(location, 2, 10, QLatin1Char('0')).arg(frequency + "00");
        }
        seventeen.insert(1, "17,438.500,");
        seventeen[2].chop(1);  // Location 1 scanned, so the scan list is not empty
        QTest::newRow("a 70 cm row after 16 of a 2 m list")
            << twoMetre << List(seventeen) << QStringList{"--skip-extra"} << 3
            << QStringList{"%1: 第 2 行 (Location 17)，第 2 列 (Frequency): 438.50000 不在频段 136-150MHz 内；"
                           "--skip-out-of-band 略过这样的行",
                           notWritten}
            << none << 3;
        QTest::newRow("a 70 cm row after 16 of a 2 m list, left out")
            << twoMetre << List(seventeen) << QStringList{"--skip-extra", "--skip-out-of-band"} << 0
            << QStringList{"%1: Frequency：接收或发射频率不在频段 136-150MHz 内；按 --skip-out-of-band 未导入（Location 17）"}
            << sixteenUsed << 0;

        // An import leaves a file the write accepts, through the settings'
        // own rules, said in the window's words.
        QTest::newRow("every row skipped")
            << kFleet << List({"Location,Frequency,Skip", "1,401.5,S", "2,402.5,S"}) << none << 0
            << QStringList{"%1: Skip：优先扫描信道 \"CH03\" 已不在扫描列表中；现在为 \"OFF\"",
                           "信道扫描: 关（扫描列表中没有信道；开着时写频会停在 \"扫描信道设置错误 !\"）",
                           "优先扫描: 关（优先扫描信道为 \"OFF\"；开着时写频会停在 \"扫描信道设置错误 !\"）"}
            << QStringList{"CH01 401.50000 401.50000 OFF OFF", "CH02 402.50000 402.50000 OFF OFF"} << 3;
        QTest::newRow("the priority channel emptied")
            << kFleet << List({"Location,Frequency", "1,401.5", "2,402.5"}) << none << 0
            << QStringList{"%1: Skip：优先扫描信道 \"CH03\" 已不在扫描列表中；现在为 \"OFF\"",
                           "优先扫描: 关（优先扫描信道为 \"OFF\"；开着时写频会停在 \"扫描信道设置错误 !\"）"}
            << QStringList{"CH01 401.50000 401.50000 OFF OFF", "CH02 402.50000 402.50000 OFF OFF"} << 3;

        // Every row left out is said with the band, the rows' range and a
        // band of the radio that holds them; a heading before the size.
        QTest::newRow("a PMR list on a 450-470 MHz base")
            << QStringLiteral("450-470MHz") << List({"Location,Frequency", "1,446.00625", "2,446.10625", "3,446.19375"})
            << skipBand << 3 << QStringList{"%1: 3 行都不在 450-470MHz 内（446.00625–446.19375 MHz）", notWritten} << none
            << 3;
        QTest::newRow("a 2 m list on a 70 cm base")
            << kScanning << List({"Location,Frequency,Duplex,Offset", "1,145.5,-,0.6", "2,146.0,,"}) << skipBand << 3
            << QStringList{"%1: 2 行都不在 400-420MHz 内（144.90000–146.00000 MHz）；它们都在频段 136-150MHz 内："
                           "请用这个频段的文件作基础文件",
                           notWritten}
            << none << 3;
        QStringList large{"Kanal,Frequenz"};
        for (int row = 1; row <= 5000; ++row)
            large << QStringLiteral("%1,438.500").arg(row);
        QTest::newRow("70 KB in an unknown layout")
            << kScanning << List(large) << none << 3
            << QStringList{"%1: 第 1 行: 标题行是 \"Kanal,Frequenz\"（分隔符为逗号），不是已知的格式：应为本程序的信道表 "
                           "\"信道,接收频率MHz,发射频率MHz,接收亚音,发射亚音,繁忙锁定,SHIFT,扫描\"，或含 Location 和 "
                           "Frequency 列的通用格式信道列表",
                           notWritten}
            << none << 3;

        // Locations: none at all, or every one.
        QTest::newRow("every Location blank")
            << kScanning << List({"Location,Frequency", ",402.5", ",401.5"}) << none << 0
            << QStringList{"%1: Location：各行都没有编号，按文件中的顺序放入 CH01、CH02 …"}
            << QStringList{"CH01 402.50000 402.50000 OFF OFF", "CH02 401.50000 401.50000 OFF OFF"} << 0;
        QTest::newRow("no Location column")
            << kScanning << List({"Name,Frequency", "A,402.5", ",401.5"}) << none << 0
            << QStringList{"%1: Name：对讲机不保存信道名称；未导入（第 2 行）",
                           "%1: Location：各行都没有编号，按文件中的顺序放入 CH01、CH02 …"}
            << QStringList{"CH01 402.50000 402.50000 OFF OFF", "CH02 401.50000 401.50000 OFF OFF"} << 0;
        QTest::newRow("blank and numbered Locations")
            << kScanning << List({"Location,Frequency", "1,401.5", ",402.5", ",403.5"}) << none << 3
            << QStringList{"%1: 第 3 行，第 1 列 (Location): 这一行没有 Location，而别的行有：请给每一行编号，或者让 "
                           "Location 都空着（各行按文件中的顺序放入 CH01、CH02 …）",
                           notWritten}
            << none << 3;

        // A Western Windows' save: taken where only names hold its letters.
        QTest::newRow("Windows-1252 in names")
            << kScanning << QByteArray("Location,Name,Frequency,Comment\r\n1,Caf\xe9,401.5,R\xe9p\xe9teur\r\n") << none << 0
            << QStringList{"%1: Name：对讲机不保存信道名称；未导入（Location 1）"}
            << QStringList{"CH01 401.50000 401.50000 OFF OFF"} << 0;
        QTest::newRow("Windows-1252 in a column the radio stores")
            << kScanning << QByteArray("Location,Name,Frequency,Mode\r\n1,Caf\xe9,401.5,FM\xe9\r\n") << none << 3
            << QStringList{"%1: 文件不是 UTF-8、带字节序标记的 UTF-16 或 GBK 编码的文本", notWritten} << none << 3;
    }
    void publishedShapes()
    {
        QFETCH(QString, base);
        QFETCH(QByteArray, list);
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QStringList, said);
        QFETCH(QStringList, channels);
        QFETCH(int, strictCode);
        QTemporaryDir folder;
        const QString basePath = base.endsWith(QStringLiteral(".zlt")) ? Fixture(base) : BaseOnBand(folder.path(), base, "145.00000");
        const QString table = folder.filePath("list.csv");
        const QString out = folder.filePath("out.zlt");
        QVERIFY(WriteFileBytes(table, list));
        NoLines lines;
        const CliRun run = RunProgram(QStringList{"import-csv", table, "--base", basePath, "-o", out} + options, lines);
        QCOMPARE(run.err, said.replaceInStrings("%1", table));
        QCOMPARE(run.Code(), code);
        QCOMPARE(QFile::exists(out), code == 0);
        if (code == 0) {
            QCOMPARE(UsedChannels(out), channels);
            QVERIFY(WriteAccepts(out));
        }
        const QString strictOut = folder.filePath("strict.zlt");
        const CliRun strict = RunProgram(QStringList{"import-csv", "--strict", table, "--base", basePath, "-o", strictOut} + options, lines);
        QCOMPARE(strict.Code(), strictCode);
        QCOMPARE(QFile::exists(strictOut), strictCode == 0);
    }

    // On the command line: each note is one line on standard error after
    // the list's name; a refusal writes nothing, and so does --strict with
    // a value stored otherwise; a wrong --format, an encoding for the
    // generic layout and --skip-extra for our own table are wrong usage.
    void commandLine()
    {
        NoLines lines;
        QTemporaryDir folder;
        const QString list = Fixture("cli/repeaters.csv");
        const QString out = folder.filePath("out.zlt");
        const CliRun run = RunProgram({"import-csv", list, "--base", Fixture(kFleet), "-o", out}, lines);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.err, (QStringList{
                              list + ": Name：对讲机不保存信道名称；未导入（Location 1, 2, 3, 4, 5, 6, 7, 8 及另外 8 行）",
                              list + ": Power：对讲机没有各信道的功率设置；未导入（Location 1, 2, 3, 4, 5, 6, 7, 8 及另外 8 行）"}));
        QVERIFY(HasReadOnlyMark(out));

        const QString bad = folder.filePath("bad.csv");
        QVERIFY(WriteFileBytes(bad, List({"Location,Frequency", "1,450"})));
        const CliRun refused = RunProgram({"import-csv", bad, "--base", Fixture(kFleet), "-o", folder.filePath("no.zlt")}, lines);
        QCOMPARE(refused.Code(), 3);
        QCOMPARE(refused.err, (QStringList{bad + ": 第 2 行 (Location 1)，第 2 列 (Frequency): 450.00000 不在频段 400-420MHz 内；"
                                                 "--skip-out-of-band 略过这样的行",
                                           "没有写入任何文件。"}));
        QVERIFY(!QFile::exists(folder.filePath("no.zlt")));

        // --strict holds for a list as for a table: a frequency off the
        // channel grid is stored otherwise, so nothing is written.
        const QString offGrid = folder.filePath("grid.csv");
        QVERIFY(WriteFileBytes(offGrid, List({"Location,Frequency", "1,401.0031"})));
        const CliRun strict = RunProgram({"import-csv", "--strict", offGrid, "--base", Fixture(kScanning), "-o",
                                          folder.filePath("strict.zlt")},
                                         lines);
        QCOMPARE(strict.Code(), 3);
        QCOMPARE(strict.err.value(0), QStringLiteral("第 2 行 (Location 1)，Frequency: 401.0031 存为 401.00500（收发），信道步进"));
        QVERIFY(!QFile::exists(folder.filePath("strict.zlt")));

        QCOMPARE(RunProgram({"export-csv", Fixture(kFleet), "-o", folder.filePath("x.csv"), "--format", "excel"}, lines).Code(), 2);
        QCOMPARE(RunProgram({"export-csv", Fixture(kFleet), "-o", folder.filePath("x.csv"), "--format", "chirp",
                             "--encoding", "gbk"},
                            lines)
                     .Code(),
                 2);
        const QString ours = folder.filePath("ours.csv");
        QCOMPARE(RunProgram({"export-csv", Fixture(kFleet), "-o", ours}, lines).Code(), 0);
        QCOMPARE(RunProgram({"import-csv", ours, "--skip-extra", "--base", Fixture(kFleet), "-o", folder.filePath("y.zlt")}, lines)
                     .Code(),
                 2);
        QCOMPARE(lines.made.load(), 0);
    }
};

QTEST_MAIN(GenericCsvTest)
#include "tst_GenericCsv.moc"
