// The values of a configuration that the window would never store or that
// the radio cannot hold as written: what check lists, write refuses (the
// values the radio cannot hold) or warns of, and show marks.

#include "files/ConfigurationFindings.h"
#include "radio/ChannelSlotCodec.h"
#include "radio/RadioDifferences.h"
#include "support/Channels.h"

#include <QtTest>

#include <functional>

namespace {

using Change = std::function<void(RadioConfiguration &)>;

// A configuration as the window makes it: band 400-420MHz, two channels and
// a test channel with a whole-number tone as a read leaves it, scanning on
// with CH01 and CH02, priority scan off with New's priority channel.
RadioConfiguration Clean()
{
    // CH02's frequencies carry trailing zeros and CH17 a whole-number tone and no transmit; these
    // spellings must give no finding, as the first row checks.
    RadioConfiguration config;
    config.SetText(TextSetting::PriorityChannel, QStringLiteral("CH01"));
    ChannelTable &c = config.Channels();
    c[1] = MakeChannel("400.125", "401.25", "OFF", "67.0", "Yes", "No ");
    c[2] = MakeChannel("401.50000", "401.50000", "88.5", "D023N", "No ", "No ");
    c[17] = MakeChannel("400.1375", "", "67", "", "No ", "Yes");
    config.SetFlag(FlagSetting::ChannelScan, true);
    config.SetScanListEntry(0, true);
    config.SetScanListEntry(1, true);
    return config;
}

// Puts the kind in front of each expected line, so kind and text compare as one string; an unknown
// kind gives an empty label.
QString KindName(Finding::Kind kind)
{
    switch (kind) {
    case Finding::Kind::NotHeld: return QStringLiteral("not held");
    case Finding::Kind::NeverStored: return QStringLiteral("never stored");
    case Finding::Kind::Note: return QStringLiteral("note");
    case Finding::Kind::NotAllowed: return QStringLiteral("not allowed");
    }
    return {};
}

}  // namespace

class ConfigurationFindingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One change to a clean configuration, and every line it gives, with its
    // kind: "not held" refuses a write, "never stored" and "note" warn.
    void findings_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("lines");
        // channel(n, edit) turns an edit of one record into a Change on channel n; text does the
        // same for one text setting.
        const auto channel = [](int n, std::function<void(ChannelRecord &)> edit) {
            return Change([n, edit](RadioConfiguration &c) { edit(c.Channels()[n]); });
        };
        const auto text = [](TextSetting setting, const QString &value) {
            return Change([setting, value](RadioConfiguration &c) { c.SetText(setting, value); });
        };

        // Every other row makes one change to Clean(), so any extra line shows a check reaching
        // too far.
        QTest::newRow("as the window makes it") << Change([](RadioConfiguration &) {}) << QStringList{};
        QTest::newRow("a tone text no code stands for")
            << channel(2, [](ChannelRecord &r) { r.SetRxTone("@SUM("); })
            << QStringList{"not held: CH02 接收亚音 \"@SUM(\": 没有对应的亚音代码"};
        QTest::newRow("a DCS code outside the list, held as written")
            << channel(2, [](ChannelRecord &r) { r.SetTxTone("D999N"); })
            << QStringList{"never stored: CH02 发射亚音 \"D999N\": 不是亚音列表中的 DCS 码"};
        QTest::newRow("a CTCSS tone with two decimals")
            << channel(2, [](ChannelRecord &r) { r.SetRxTone("88.55"); })
            << QStringList{"not held: CH02 接收亚音 \"88.55\": 小数超过一位：信道编辑器会存为 88.5"};
        QTest::newRow("the same tone written longer is the tone")
            << channel(2, [](ChannelRecord &r) { r.SetRxTone("88.50"); }) << QStringList{};
        QTest::newRow("a whole-number tone is the tone of the list")
            << channel(2, [](ChannelRecord &r) { r.SetRxTone("100"); }) << QStringList{};
        // 88.6 survives the editor, so it is only noted; 66.0 is held but never stored, while
        // 88.55 and 800.0 are not held.
        QTest::newRow("a CTCSS value the editor keeps, not in the list: a note")
            << channel(2, [](ChannelRecord &r) { r.SetRxTone("88.6"); })
            << QStringList{"note: CH02 接收亚音 \"88.6\": 不在亚音列表中"};
        QTest::newRow("a tone of 800 Hz")
            << channel(2, [](ChannelRecord &r) { r.SetTxTone("800.0"); })
            << QStringList{"not held: CH02 发射亚音 \"800.0\": 高于 250.3 Hz：信道编辑器会存为 250.3"};
        QTest::newRow("a CTCSS tone below 67 Hz")
            << channel(2, [](ChannelRecord &r) { r.SetRxTone("66.0"); })
            << QStringList{"never stored: CH02 接收亚音 \"66.0\": 低于 67.0 Hz：信道编辑器会存为 67.0"};
        // A transmit frequency that is no number also costs the transmit tone, which the radio
        // would keep blank: two findings from one change.
        QTest::newRow("a transmit frequency that is not a number")
            << channel(1, [](ChannelRecord &r) { r.SetTxFrequency("0x1F.3e5"); })
            << QStringList{"not held: CH01 发射频率MHz \"0x1F.3e5\": 不是数字",
                           "not held: CH01 发射亚音 \"67.0\": 对讲机会保存为 (空白)"};
        QTest::newRow("a frequency below 100 MHz")
            << channel(1, [](ChannelRecord &r) { r.SetRxFrequency("50"); })
            << QStringList{"not held: CH01 接收频率MHz \"50\": 低于 100 MHz：信道编辑器会存为 136.00000"};
        // 700 is held as written but the editor would store 512.00000, so it warns; 50 is not
        // held.
        QTest::newRow("a frequency above 600 MHz, held as written")
            << channel(1, [](ChannelRecord &r) { r.SetRxFrequency("700"); })
            << QStringList{"never stored: CH01 接收频率MHz \"700\": 高于 600 MHz：信道编辑器会存为 512.00000"};
        QTest::newRow("off both grids")
            << channel(2, [](ChannelRecord &r) { r.SetTxFrequency("401.5031"); })
            << QStringList{"never stored: CH02 发射频率MHz \"401.5031\": 既不在 5 kHz 也不在 6.25 kHz 的信道步进上："
                           "信道编辑器会存为 401.50500"};
        QTest::newRow("outside the band: a note")
            << channel(1, [](ChannelRecord &r) { r.SetRxFrequency("145.525"); })
            << QStringList{"note: CH01 接收频率MHz \"145.525\": 不在频段 400-420MHz 内"};
        // With receive 0 the radio keeps CH17's tone, busy lock and SHIFT blank, and those are the
        // values lost; the 0 itself only warns.
        QTest::newRow("a receive frequency of 0")
            << channel(17, [](ChannelRecord &r) { r.SetRxFrequency("0"); })
            << QStringList{"never stored: CH17 接收频率MHz \"0\": 低于 100 MHz：信道编辑器会存为 136.00000",
                           "not held: CH17 接收亚音 \"67\": 对讲机会保存为 (空白)",
                           "not held: CH17 繁忙锁定 \"No\": 对讲机会保存为 (空白)",
                           "not held: CH17 SHIFT \"Yes\": 对讲机会保存为 (空白)"};
        QTest::newRow("a transmit frequency without a receive frequency")
            << channel(3, [](ChannelRecord &r) { r.SetTxFrequency("401.25"); })
            << QStringList{"not held: CH03 发射频率MHz \"401.25\": 对讲机会保存为 (空白)"};
        // Shown text drops the trailing blank, so "Ja " appears as "Ja" and "No " as "No".
        QTest::newRow("a busy lock that is neither Yes nor No")
            << channel(1, [](ChannelRecord &r) { r.SetBusyLock("Ja "); })
            << QStringList{"not held: CH01 繁忙锁定 \"Ja\": 对讲机会保存为 \"No\""};
        QTest::newRow("a blank tone in a used channel")
            << channel(1, [](ChannelRecord &r) { r.SetRxTone(""); })
            << QStringList{"not held: CH01 接收亚音 \"\": 对讲机会保存为 \"OFF\""};
        QTest::newRow("a bandwidth outside its list")
            << text(TextSetting::Bandwidth, "Wdie") << QStringList{"not held: 段宽 \"Wdie\": 不是可选的值之一"};
        QTest::newRow("a squelch level outside its list, held as another")
            << text(TextSetting::SquelchLevel, "12级") << QStringList{"not held: 噪 音 级 数 \"12级\": 不是可选的值之一"};
        QTest::newRow("a dwell time outside its list, held as written")
            << text(TextSetting::DwellTime, "7.0秒") << QStringList{"never stored: 停留时间 \"7.0秒\": 不是可选的值之一"};
        // Here the trailing blank makes the value no option at all.
        QTest::newRow("a monitor key with a blank too many")
            << text(TextSetting::MonitorKey, "SQ off ") << QStringList{"not held: Monitor Key \"SQ off \": 不是可选的值之一"};
        // Scanning stays on while both scan-list entries are cleared.
        QTest::newRow("scanning with an empty scan list") << Change([](RadioConfiguration &c) {
            c.SetScanListEntry(0, false);
            c.SetScanListEntry(1, false);
        }) << QStringList{"never stored: 信道扫描 \"True\": 已打开，但扫描列表中没有信道：写频会停在 "
                          "\"扫描信道设置错误 !\""};
        QTest::newRow("priority scan without a priority channel") << Change([](RadioConfiguration &c) {
            c.SetFlag(FlagSetting::PriorityScan, true);
            c.SetText(TextSetting::PriorityChannel, "OFF");
        }) << QStringList{"never stored: 优先扫描信道 \"OFF\": 优先扫描已打开却没有优先扫描信道：写频会停在 "
                          "\"扫描信道设置错误 !\""};
        QTest::newRow("priority scan with a priority channel of another form") << Change([](RadioConfiguration &c) {
            c.SetFlag(FlagSetting::PriorityScan, true);
            c.SetText(TextSetting::PriorityChannel, "CH2");
        }) << QStringList{"not held: 优先扫描信道 \"CH2\": 不是可选的值之一"};
        QTest::newRow("a scan-list entry for an empty channel")
            << Change([](RadioConfiguration &c) { c.SetScanListEntry(3, true); })
            << QStringList{"never stored: CH04 扫描 \"Yes\": CH04 没有接收频率"};
        // With scanning off, the entries left in the list give no finding.
        QTest::newRow("scanning off with the scan list left: the rules clear it") << Change([](RadioConfiguration &c) {
            c.SetFlag(FlagSetting::ChannelScan, false);
        }) << QStringList{};
        // Another spelling of the same frequency keeps CH17 free of findings.
        QTest::newRow("a test channel's whole-number tone, another frequency spelling")
            << channel(17, [](ChannelRecord &r) { r.SetRxFrequency("400.13750"); }) << QStringList{};
    }
    void findings()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, lines);
        RadioConfiguration config = Clean();
        change(config);
        QStringList found;
        for (const Finding &finding : ConfigurationFindings(config))
            found << KindName(finding.kind) + QStringLiteral(": ") + FindingLine(finding);
        QCOMPARE(found, lines);
    }

    // "Cannot hold" is proved, value by value, by the real codec: the value
    // goes into a channel slot, the slot is decoded as a read decodes it, and
    // the value is held exactly when it comes back the same (a frequency by
    // its value, a tone as the window shows it).
    void notHeldIsTheCodecsRoundTrip_data()
    {
        // The ChannelField is held as an int and cast back in the test.
        QTest::addColumn<int>("field");  // ChannelField
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("held");
        const int rx = int(ChannelField::RxFrequency);
        const int tx = int(ChannelField::TxFrequency);
        // Only the receive tone is used for tones.
        const int tone = int(ChannelField::RxTone);
        QTest::newRow("a frequency on the grid") << rx << "401.5" << true;
        QTest::newRow("a frequency of five decimals") << rx << "401.50625" << true;
        QTest::newRow("a frequency above 600 MHz") << rx << "700" << true;
        // Four or two integer digits do not come back the same; above 600 MHz does.
        QTest::newRow("a frequency of four integer digits") << rx << "1000.5" << false;
        QTest::newRow("a frequency of two integer digits") << rx << "99.5" << false;
        // The nine characters kept read as the same shown frequency, so this counts as held.
        QTest::newRow("a frequency of six decimals, cut to nine characters") << tx << "401.500625" << true;
        QTest::newRow("a frequency that is no number") << tx << "4O1.5" << false;
        QTest::newRow("a DCS code of the list") << tone << "D754I" << true;
        QTest::newRow("a DCS code with an 8") << tone << "D018N" << true;
        QTest::newRow("a DCS code with a 9") << tone << "D999N" << true;
        QTest::newRow("a DCS text with a letter") << tone << "D0A3N" << false;
        QTest::newRow("a DCS text without its polarity") << tone << "D023" << false;
        QTest::newRow("a CTCSS tone of the list") << tone << "250.3" << true;
        QTest::newRow("a CTCSS value off the list") << tone << "88.6" << true;
        QTest::newRow("a CTCSS value with two decimals") << tone << "88.55" << false;
        // 800.0 and 899.9 do not survive the round trip, 950.0 does.
        QTest::newRow("a tone of 800 Hz") << tone << "800.0" << false;
        QTest::newRow("a tone of 899.9 Hz") << tone << "899.9" << false;
        QTest::newRow("a tone of 950 Hz") << tone << "950.0" << true;
        QTest::newRow("a tone text that is no tone") << tone << "@SUM(" << false;
    }
    void notHeldIsTheCodecsRoundTrip()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(bool, held);
        RadioConfiguration config = Clean();
        ChannelRecord &record = config.Channels()[2];
        record.Set(ChannelField(field), value);

        // ChannelSlot encodes the record as a write would, with the configuration's bandwidth; the
        // first 8 bytes fill the first memory block, the rest the second.
        const SlotBytes slot = ChannelSlot(record, config.Bandwidth());
        MemoryBlock first;
        MemoryBlock second;
        std::copy(slot.begin(), slot.begin() + 8, first.begin());
        std::copy(slot.begin() + 8, slot.end(), second.begin());
        ChannelRecord back;
        // The second block is decoded with channel number 2 and the state the first block left, in
        // the order a read uses.
        const SlotFirstBlock decodedFirst = DecodeSlotFirstBlock(first);
        decodedFirst.ApplyTo(back);
        DecodeSlotSecondBlock(2, second, decodedFirst.state).ApplyTo(back);
        const QString given = record.Get(ChannelField(field));
        const QString read = back.Get(ChannelField(field));
        const bool tone = ChannelField(field) == ChannelField::RxTone;
        // Tones compare in their shown form and frequencies by their shown value, so spellings of
        // one value count as the same.
        const bool sameBack = tone ? ShownTone(read) == ShownTone(given) : ShownFrequency(read) == ShownFrequency(given);
        QCOMPARE(sameBack, held);

        bool foundNotHeld = false;
        // Clean() gives no finding, so any NotHeld here comes from this value, and it must appear
        // exactly when the round trip changed it.
        for (const Finding &finding : ConfigurationFindings(config))
            foundNotHeld = foundNotHeld || finding.kind == Finding::Kind::NotHeld;
        QCOMPARE(foundNotHeld, !held);
    }

    // "Not held" means what it says: exactly the values whose round trip
    // through the radio's memory, compared as a verify compares, differs.
    void notHeldIsWhatAReadBackDiffersIn()
    {
        RadioConfiguration config = Clean();
        config.Channels()[2].SetRxTone("@SUM(");
        // 700 is held, so it must be in neither list below.
        config.Channels()[1].SetRxFrequency("700");  // held as written
        config.SetText(TextSetting::Bandwidth, "Wdie");
        QStringList notHeld;
        for (const Finding &finding : ConfigurationFindings(config))
            if (finding.kind == Finding::Kind::NotHeld)
                notHeld << finding.field.Name();
        QStringList differing;
        // WrittenBlocks gives the memory as written and RadioDifferences compares the
        // configuration with it, as a verify does.
        for (const Difference &difference : RadioDifferences(config, WrittenBlocks(config)))
            differing << difference.field;
        // The order matters too: both lists name the bandwidth before the channel tone.
        QCOMPARE(notHeld, (QStringList{"段宽", "CH02 接收亚音"}));
        QCOMPARE(differing, (QStringList{"段宽", "CH02 接收亚音"}));
    }
};

QTEST_GUILESS_MAIN(ConfigurationFindingsTest)
#include "tst_ConfigurationFindings.moc"
