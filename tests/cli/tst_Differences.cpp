// Field-by-field differences in the window's words: between a file and what
// a radio holds (verify), and between two files (diff).

#include "CliTestSupport.h"
#include "base/Language.h"
#include "cli/ConfigurationFiles.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"
#include "radio/MemoryCodec.h"
#include "radio/RadioDifferences.h"
#include "radio/ReadCommand.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

#include <functional>

namespace {

// Opens the fleet fixture the way the program does, through a session with scripted dialogs, and
// stops the whole test run if it cannot be opened. Each call opens the file again, so every row
// starts from an unchanged configuration.
RadioConfiguration FleetFile()
{
    ScriptedDialogs dialogs;
    ConfigurationSession session(dialogs);
    if (const std::optional<Failure> failure = OpenConfiguration(session, Fixture(QStringLiteral("cli/fleet.zlt"))))
        qFatal("%s", qPrintable(failure->message));
    return session.Configuration();
}

// The radio's memory after a write of `config`.
QByteArray WrittenImage(const RadioConfiguration &config)
{
    // Starts from all 0xFF, so any address outside WrittenAddresses keeps that value and can only
    // change through a row's poke.
    QByteArray image(kMemorySize, char(0xFF));
    for (const quint16 address : WrittenAddresses()) {
        // Each written address gets exactly kBlockSize bytes of the encoded block at the same
        // offset, so the image holds what a write of `config` would leave in memory.
        const MemoryBlock block = *WriteBlockData(config, address);
        image.replace(address, kBlockSize, QByteArray(reinterpret_cast<const char *>(block.data()), kBlockSize));
    }
    return image;
}

// The blocks a read takes from that memory.
BlocksRead ReadFrom(const QByteArray &image)
{
    // Builds the blocks keyed by address: every block from 0 up to the end of the last channel
    // slot, then the fixed addresses listed below. 0x03C8 and 0x03D8 are not in that list, so
    // bytes there never reach the comparison.
    BlocksRead blocks;
    // Copies kBlockSize bytes starting at `address`. The image must reach address + kBlockSize,
    // which kMemorySize-sized images do for these addresses.
    const auto take = [&](int address) {
        MemoryBlock block;
        for (int i = 0; i < kBlockSize; ++i)
            block[size_t(i)] = quint8(image.at(address + i));
        blocks[quint16(address)] = block;
    };
    // SlotAddress(kLastChannelSlot + 1) is the first address after the last channel slot, so the
    // loop stops at that bound.
    for (int address = 0; address < SlotAddress(kLastChannelSlot + 1); address += kBlockSize)
        take(address);
    for (const int address : {0x03B0, 0x03B8, 0x03C0, 0x03D0, 0x03E0, 0x03E8, 0x03F0, 0x03F8})
        take(address);
    return blocks;
}

// Renders each difference in the order given, labelling the two sides with `first` and `second`
// (for example "file" and "radio"). The tests compare whole lists, so the order of the lines
// matters.
QStringList Lines(const QList<Difference> &differences, const QString &first, const QString &second)
{
    QStringList lines;
    for (const Difference &difference : differences)
        lines << DifferenceLine(difference, first, second);
    return lines;
}

using Change = std::function<void(RadioConfiguration &)>;
using Poke = std::function<void(QByteArray &)>;

}  // namespace

// Data-driven: each `_data` method adds rows, and the slot with the same name runs once per row
// with QFETCH.
class DifferencesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row's change goes to a copy of the file before that copy is encoded. Its poke then edits
    // the encoded bytes, to reach values no configuration produces.
    void radio_data()
    {
        QTest::addColumn<Change>("change");  // what the radio was written with instead
        QTest::addColumn<Poke>("poke");      // bytes the radio holds that no write gives
        QTest::addColumn<QStringList>("lines");
        // No-op change and poke, for rows that alter only one side.
        const Poke none = [](QByteArray &) {};
        const Change same = [](RadioConfiguration &) {};
        QTest::newRow("the file's own radio") << same << none << QStringList{};
        QTest::newRow("a receive tone") << Change([](RadioConfiguration &c) { c.Channels()[2].SetRxTone("100.0"); })
                                        << none << QStringList{"CH02 接收亚音: file 88.5, radio 100.0"};
        QTest::newRow("a frequency of a test channel")
            << Change([](RadioConfiguration &c) { c.Channels()[17].SetRxFrequency("400.1375"); }) << none
            << QStringList{"CH17 接收频率MHz: file 400.12500, radio 400.13750"};
        // An emptied channel yields one line for each field the file sets on channel 5, with the
        // radio side shown as (空白).
        QTest::newRow("a channel the radio lacks")
            << Change([](RadioConfiguration &c) { ClearChannel(c.Channels()[5]); }) << none
            << QStringList{"CH05 接收频率MHz: file 412.50000, radio (空白)", "CH05 接收亚音: file 100.0, radio (空白)",
                           "CH05 繁忙锁定: file No, radio (空白)", "CH05 SHIFT: file No, radio (空白)"};
        QTest::newRow("bandwidth, once") << Change([](RadioConfiguration &c) { c.SetText(TextSetting::Bandwidth, "Narrow"); })
                                         << none << QStringList{"段宽: file Wide, radio Narrow"};
        QTest::newRow("scan list") << Change([](RadioConfiguration &c) { c.SetScanListEntry(4, false); }) << none
                                   << QStringList{"CH05 扫描: file Yes, radio No"};
        // Clears the scan flag and every scan-list entry. Only CH01, CH02, CH03 and CH05 appear,
        // because entries the file already has off do not differ.
        QTest::newRow("scanning off") << Change([](RadioConfiguration &c) {
            c.SetFlag(FlagSetting::ChannelScan, false);
            for (int i = 0; i < kScanListSize; ++i)
                c.SetScanListEntry(i, false);
        }) << none << QStringList{"信道扫描: file True, radio False", "CH01 扫描: file Yes, radio No",
                                 "CH02 扫描: file Yes, radio No", "CH03 扫描: file Yes, radio No",
                                 "CH05 扫描: file Yes, radio No"};
        QTest::newRow("function settings") << Change([](RadioConfiguration &c) {
            c.SetText(TextSetting::SquelchLevel, "5级");
            c.SetFlag(FlagSetting::Beep, true);
        }) << none << QStringList{"噪 音 级 数: file 3级, radio 5级", "Beep标志: file False, radio True"};
        QTest::newRow("band") << Change([](RadioConfiguration &c) { c.SetText(TextSetting::Band, "450-470MHz"); })
                              << none << QStringList{"频段: file 400-420MHz, radio 450-470MHz"};
        // 0x0003 lies in the block at 0x0000, and no field decodes it. The difference is therefore
        // told as the raw eight bytes of that block.
        QTest::newRow("bytes no field shows") << same << Poke([](QByteArray &image) { image[0x0003] = char(0x14); })
                                              << QStringList{"存储块 0x0000: file FF FF FF FF FF FF FF FF, radio FF FF FF 14 FF FF FF FF"};
        // 0x03E0 is among the blocks ReadFrom takes, yet changing it must give no line.
        QTest::newRow("the radio's own blocks do not count")
            << same << Poke([](QByteArray &image) { image[0x03E0] = 0; }) << QStringList{};
    }
    // A radio compared with the file: each field that differs, once, in the
    // window's words; what a write never sets is not compared.
    void radio()
    {
        QFETCH(Change, change);
        QFETCH(Poke, poke);
        QFETCH(QStringList, lines);
        const RadioConfiguration file = FleetFile();
        RadioConfiguration held = file;
        // Only `held` changes, so `file` stays the reference the radio is compared against.
        change(held);
        QByteArray image = WrittenImage(held);
        poke(image);
        QCOMPARE(Lines(RadioDifferences(file, ReadFrom(image)), "file", "radio"), lines);
    }

    // A radio that took a write of the file, compared with that file: a
    // value the radio cannot hold is a difference, and the file's values are
    // compared as the window shows them, not as the write encodes them.
    void fileValuesTheRadioCannotHold_data()
    {
        QTest::addColumn<Change>("change");  // to the file, before it is written
        QTest::addColumn<QStringList>("lines");
        // Each of the first four rows sets a text the encoder cannot store. The radio side shows
        // what the write actually left, and the file side shows the text as stored.
        QTest::newRow("a tone text no code stands for")
            << Change([](RadioConfiguration &c) { c.Channels()[3].SetRxTone("@SUM("); })
            << QStringList{"CH03 接收亚音: file @SUM(, radio OFF"};
        QTest::newRow("a transmit frequency that is not a number")
            << Change([](RadioConfiguration &c) { c.Channels()[1].SetTxFrequency("0x1F.3e5"); })
            << QStringList{"CH01 发射频率MHz: file 0x1F.3e5, radio (空白)", "CH01 发射亚音: file 67.0, radio (空白)"};
        QTest::newRow("a bandwidth of neither kind")
            << Change([](RadioConfiguration &c) { c.SetText(TextSetting::Bandwidth, "Wdie"); })
            << QStringList{"段宽: file Wdie, radio Wide"};
        QTest::newRow("a time-out outside its list")
            << Change([](RadioConfiguration &c) { c.SetText(TextSetting::TimeOutTimer, "100秒"); })
            << QStringList{"发射限时TOT: file 100秒, radio 90秒"};
        // These values are encoded to what the radio then reads back, and they compare equal as
        // values, so no line is expected.
        QTest::newRow("held as written: a tone written longer, a frequency off the grid")
            << Change([](RadioConfiguration &c) {
                   c.Channels()[2].SetRxTone("88.50");
                   c.Channels()[2].SetRxFrequency("401.5031");
               })
            << QStringList{};
        // A priority channel without priority scan is cleared by the write's rules, and the
        // comparison does not report it.
        QTest::newRow("what the rules clear: priority channel without priority scan")
            << Change([](RadioConfiguration &c) {
                   c.SetFlag(FlagSetting::PriorityScan, false);
                   c.SetText(TextSetting::PriorityChannel, "CH05");
               })
            << QStringList{};
    }
    void fileValuesTheRadioCannotHold()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, lines);
        RadioConfiguration file = FleetFile();
        change(file);
        // The same configuration is written and read back, so every expected line comes from
        // encoding alone.
        QCOMPARE(Lines(RadioDifferences(file, ReadFrom(WrittenImage(file))), "file", "radio"), lines);
    }

    void files_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("same") << Change([](RadioConfiguration &) {}) << QStringList{};
        // Frequencies compare as values, so a longer spelling of the same number gives no line.
        QTest::newRow("same frequency, other spelling")
            << Change([](RadioConfiguration &c) { c.Channels()[2].SetRxFrequency("401.50000"); }) << QStringList{};
        QTest::newRow("a transmit tone") << Change([](RadioConfiguration &c) { c.Channels()[3].SetTxTone("D023N"); })
                                         << QStringList{"CH03 发射亚音: A.zlt D754I, B.zlt D023N"};
        QTest::newRow("settings") << Change([](RadioConfiguration &c) {
            c.SetText(TextSetting::TimeOutTimer, "300秒");
            c.SetFlag(FlagSetting::BatterySave, false);
        }) << QStringList{"发射限时TOT: A.zlt 120秒, B.zlt 300秒", "省电功能: A.zlt True, B.zlt False"};
        // FIX and channel names exist only in files. A name holding a NUL is quoted, with the NUL
        // shown as \x00.
        QTest::newRow("what only files keep") << Change([](RadioConfiguration &c) {
            c.SetFlag(FlagSetting::FixFlag, true);
            c.Channels()[3].SetName(QString("AB") + QChar(0) + "C");
        }) << QStringList{"FIX: A.zlt False, B.zlt True", "CH03 名称: A.zlt \"RPT1\", B.zlt \"AB\\x00C\""};
    }
    // Two files compared: settings, scan list, channels, then FIX and names.
    void files()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, lines);
        const RadioConfiguration a = FleetFile();
        RadioConfiguration b = a;
        change(b);
        // Compares the two configurations directly; no image is involved, unlike in radio().
        QCOMPARE(Lines(ConfigurationDifferences(a, b), "A.zlt", "B.zlt"), lines);
    }

    // In English the settings' values are told in the English window's
    // words, on both comparisons; what differs is still decided on the
    // stored texts, and a text outside the list is told as stored.
    void inEnglish_data()
    {
        // True selects verify's comparison against a written and read image; false selects diff's
        // comparison of two files.
        QTest::addColumn<bool>("radio");  // verify's comparison, else diff's
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("lines");
        const Change functions = [](RadioConfiguration &c) {
            c.SetText(TextSetting::SquelchLevel, "5级");
            c.SetText(TextSetting::TimeOutTimer, "300秒");
        };
        const Change scanning = [](RadioConfiguration &c) {
            c.SetText(TextSetting::ScanMode, "载波控制方式");
            c.SetText(TextSetting::DwellTime, "10.0秒");
            c.SetText(TextSetting::BackScanTime, "0.5秒");
        };
        QTest::newRow("radio, function settings")
            << true << functions
            << QStringList{"Squelch level: file Level 3, radio Level 5", "Time-out timer (TOT): file 120 s, radio 300 s"};
        QTest::newRow("radio, scan settings")
            << true << scanning
            << QStringList{"Scan mode: file Time, radio Carrier", "Dwell time: file 2.5 s, radio 10.0 s",
                           "Back-scan time: file 3.0 s, radio 0.5 s"};
        QTest::newRow("files, function settings")
            << false << functions
            << QStringList{"Squelch level: A.zlt Level 3, B.zlt Level 5", "Time-out timer (TOT): A.zlt 120 s, B.zlt 300 s"};
        QTest::newRow("files, scan settings")
            << false << scanning
            << QStringList{"Scan mode: A.zlt Time, B.zlt Carrier", "Dwell time: A.zlt 2.5 s, B.zlt 10.0 s",
                           "Back-scan time: A.zlt 3.0 s, B.zlt 0.5 s"};
        QTest::newRow("files, a level outside the list")
            << false << Change([](RadioConfiguration &c) { c.SetText(TextSetting::SquelchLevel, "12级"); })
            << QStringList{"Squelch level: A.zlt Level 3, B.zlt 12级"};
    }
    void inEnglish()
    {
        QFETCH(bool, radio);
        QFETCH(Change, change);
        QFETCH(QStringList, lines);
        const RadioConfiguration file = FleetFile();
        RadioConfiguration other = file;
        change(other);
        // Switches the language used for all later output. If the English texts cannot be loaded,
        // the row fails here.
        if (!UseLanguage(Language::English))
            QFAIL("no English texts");
        // The lines are built while English is active, since DifferenceLine renders the words at
        // call time.
        const QStringList told = radio ? Lines(RadioDifferences(file, ReadFrom(WrittenImage(other))), "file", "radio")
                                       : Lines(ConfigurationDifferences(file, other), "A.zlt", "B.zlt");
        // Chinese is restored before QCOMPARE, because a failing QCOMPARE returns from the slot.
        // Doing it after would leave English active for the tests that follow.
        UseLanguage(Language::Chinese);
        QCOMPARE(told, lines);
    }
};

// Generates main(), which runs every private slot, and every row of each data-driven one.
QTEST_MAIN(DifferencesTest)
#include "tst_Differences.moc"
