// The read command on an emulated radio and a virtual clock: what ends up in
// the configuration and the window, the exact exchange with its waits and
// progress steps, and what a failure leaves behind.

#include "config/ConfigText.h"
#include "radio/ReadCommand.h"
#include "support/RadioCommandFixture.h"
#include "support/SampleRadio.h"

#include <QtTest>

Q_DECLARE_METATYPE(RadioEmulator::Fault)

namespace {

using Outcome = RadioCommandOutcome;

// The fixture with the sample radio's memory and the window prepared for it.
struct SampleRead : RadioCommandFixture {
    explicit SampleRead(RadioEmulator::Options options = {}) : RadioCommandFixture(options)
    {
        radio.Image() = SampleRadio::Image();
        SampleRadio::PrepareWindow(session);
        timeline.Clear();
    }
    Outcome Read() { return ReadCommand(Parts()).Run(); }
};

// The events from the read request for `address` up to the next read request
// (or the end), with the bytes of takes left out.
QStringList BlockSteps(const Timeline &timeline, quint16 address)
{
    const QStringList what = timeline.What();
    const auto send = [](int byte) {
        return QStringLiteral("send ") + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    };
    const QString high = send(address >> 8);
    const QString low = send(address & 0xFF);
    qsizetype start = -1;
    for (qsizetype i = 0; i + 6 < what.size(); ++i)
        if (what[i] == QLatin1String("send 52") && what[i + 2] == high && what[i + 4] == low
            && what[i + 6] == QLatin1String("send 08")) {
            start = i;
            break;
        }
    QStringList steps;
    if (start < 0)
        return steps;
    for (qsizetype i = start; i < what.size(); ++i) {
        if (i > start && what[i] == QLatin1String("send 52"))
            break;
        steps << (what[i].startsWith(QLatin1String("take")) ? QStringLiteral("take") : what[i]);
    }
    return steps;
}

QStringList Request(int high, int low, int beforeTake)
{
    const auto hex = [](int byte) {
        return QStringLiteral("send ") + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    };
    return {QStringLiteral("send 52"), QStringLiteral("wait 10"), hex(high), QStringLiteral("wait 10"), hex(low),
            QStringLiteral("wait 10"), QStringLiteral("send 08"), QStringLiteral("wait %1").arg(beforeTake),
            QStringLiteral("take")};
}

QStringList Steps(std::initializer_list<const char *> steps)
{
    QStringList list;
    for (const char *step : steps)
        list << QString::fromUtf8(step);
    return list;
}

RowTexts RowOf(const ChannelRecord &record)
{
    return ChannelRowTexts(record);
}

}  // namespace

class ReadCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The whole radio lands in the configuration: channels in every form,
    // bandwidth, scan settings and list through their rules, function
    // settings and band; the window ends in the normal view with fresh rows.
    void fullReadFillsConfigurationAndRows()
    {
        SampleRead read;
        const RadioConfiguration before = read.session.Configuration();

        QCOMPARE(read.Read(), Outcome::Completed);

        const RadioConfiguration &config = read.session.Configuration();
        const RadioConfiguration expected = SampleRadio::AfterRead(before);
        for (int index = 1; index <= ChannelTable::kCount; ++index)
            QCOMPARE(config.Channels()[index], expected.Channels()[index]);
        QCOMPARE(config.PriorityChannelChoices(), expected.PriorityChannelChoices());
        QVERIFY(config == expected);
        QVERIFY(read.dialogs.shown.isEmpty());  // no message, no question (band, scan)

        const ControlState &controls = read.session.Controls();
        for (int row = 1; row <= 16; ++row)
            QCOMPARE(controls.rows[size_t(row - 1)], RowOf(expected.Channels()[row]));
        QCOMPARE(controls.rows[0][2], QStringLiteral("67.0  "));
        QCOMPARE(controls.view, ChannelView::Normal);
        QVERIFY(controls.scanFrameEnabled);
        QVERIFY(controls.scanListFrameVisible);
        QVERIFY(controls.scanControlsEnabled);
        QVERIFY(controls.priorityChannelEnabled);
        QVERIFY(!controls.editorEnabled);
        QVERIFY(!controls.editor.busyLock && !controls.editor.shift);
        QVERIFY(controls.mainWindowEnabled);
        QVERIFY(!controls.progressVisible);
        QCOMPARE(controls.statusText, QString());
        QCOMPARE(controls.progressMaximum, 33);
        QCOMPARE(controls.progressValue, 33);
    }

    // 74 read requests in order, each acknowledged; the window disabled from
    // the start, the bar shown 10 ms after its label, hidden after 0x03E8,
    // and the window enabled last.
    void exchangeInOrder()
    {
        SampleRead read;
        read.link.Close();
        read.session.SetProgressValue(5);  // so that the start at 0 shows
        read.timeline.Clear();
        QCOMPARE(read.Read(), Outcome::Completed);

        QStringList addresses;
        for (int address = 0; address <= 0x0208; address += 8)
            addresses << QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
        addresses << QStringLiteral("03B0") << QStringLiteral("03B8") << QStringLiteral("03C0") << QStringLiteral("03D0")
                  << QStringLiteral("03E0") << QStringLiteral("03E8") << QStringLiteral("03F0") << QStringLiteral("03F8");
        QCOMPARE(read.Frames(ProgrammingProtocol::ReadCommand), addresses);

        const QStringList what = read.timeline.What();
        // Until the handshake: disabled, port opened with the per-byte wait
        // of before the first handshake, normal view.
        QCOMPARE(what.mid(0, 5), Steps({"window off", "open COM1", "wait 0", "view normal", "send 02"}));
        const qsizetype handshakeDone = what.indexOf(QStringLiteral("take 06"), what.indexOf(QStringLiteral("send 06")));
        QCOMPARE(what.mid(handshakeDone + 1, 6),
                 Steps({"bar 0..33", "label 正在读频...", "wait 10", "bar shown", "bar 0", "send 52"}));

        QStringList bars;
        for (int n = 1; n <= 33; ++n)
            bars << QStringLiteral("bar %1").arg(n);
        const QStringList shownBars = read.Only({QStringLiteral("bar ")}).mid(3);
        QCOMPARE(shownBars.mid(0, 33), bars);
        QCOMPARE(shownBars.mid(33), Steps({"bar hidden"}));
        QCOMPARE(what.last(), QStringLiteral("window on"));
        const qsizetype labelCleared = what.indexOf(QStringLiteral("label "));
        QVERIFY(labelCleared > what.indexOf(QStringLiteral("bar 33")));
        QCOMPARE(what.mid(labelCleared, 2), Steps({"label ", "bar hidden"}));
        const QStringList lastJudged = BlockSteps(read.timeline, 0x03E8);
        QCOMPARE(lastJudged.mid(lastJudged.size() - 5), Steps({"send 06", "wait 10", "take", "label ", "bar hidden"}));
    }

    // The waits and progress steps of each kind of block, as the read table
    // gives them.
    void blockWaits_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QStringList>("steps");  // from this request to the next
        const QStringList ack10 = Steps({"send 06", "wait 10", "take"});
        QTest::newRow("slot 3, first block") << 0x0030 << Request(0x00, 0x30, 80) + Steps({"wait 10"}) + ack10
                                              + Steps({"wait 10"});  // the second block's lead-in
        QTest::newRow("slot 3, second block")
            << 0x0038 << Request(0x00, 0x38, 80) + Steps({"wait 10"}) + ack10 + Steps({"bar 4", "wait 10"});
        QTest::newRow("slot 15, second block")
            << 0x00F8 << Request(0x00, 0xF8, 80) + Steps({"wait 10"}) + ack10 + Steps({"bar 16", "wait 10"});
        QTest::newRow("slot 20, first block") << 0x0140 << Request(0x01, 0x40, 80) + Steps({"wait 10"}) + ack10;
        QTest::newRow("slot 20, second block: the blocking pause")
            << 0x0148 << Request(0x01, 0x48, 80) + Steps({"wait 10", "send 06", "pause", "take", "bar 21"});
        QTest::newRow("slot 32, first block") << 0x0200 << Request(0x02, 0x00, 80) + Steps({"wait 10"}) + ack10;
        QTest::newRow("slot 32, second block: wait, then the last step")
            << 0x0208 << Request(0x02, 0x08, 80) + Steps({"wait 10"}) + ack10 + Steps({"wait 10", "bar 33"});
        QTest::newRow("scan settings") << 0x03B0 << Request(0x03, 0xB0, 80) + Steps({"wait 10"}) + ack10;
        QTest::newRow("scan list") << 0x03B8 << Request(0x03, 0xB8, 80) + Steps({"wait 10"}) + ack10
                                       + Steps({"wait 10"});
        QTest::newRow("function settings")
            << 0x03C0 << Request(0x03, 0xC0, 80) + Steps({"wait 10", "wait 10"}) + ack10 + Steps({"wait 10"});
        QTest::newRow("band") << 0x03D0 << Request(0x03, 0xD0, 100) + Steps({"wait 20", "wait 10"}) + ack10
                                  + Steps({"wait 10"});
        QTest::newRow("radio data, last block") << 0x03F8 << Request(0x03, 0xF8, 80) + Steps({"wait 10"}) + ack10
                                                    + Steps({"window on"});
    }
    void blockWaits()
    {
        QFETCH(int, address);
        QFETCH(QStringList, steps);
        SampleRead read;
        QCOMPARE(read.Read(), Outcome::Completed);
        QCOMPARE(BlockSteps(read.timeline, quint16(address)), steps);
    }

    // The scan settings block and the scan list, applied through the rules as
    // settings set by the program, from different states of the window.
    void scanSettings_data()
    {
        // 0: channel scan off; 1: on, CH01 and CH02 listed, priority scan on
        // at CH02; 2: the same with the priority channel box disabled, a
        // state the rules do not make: the read sets the box from bit 6 itself.
        QTest::addColumn<int>("scanBefore");
        QTest::addColumn<QByteArray>("scanBlock");
        QTest::addColumn<QByteArray>("listBlock");
        QTest::addColumn<bool>("channelScan");
        QTest::addColumn<bool>("priorityScan");
        QTest::addColumn<QString>("priorityChannel");
        QTest::addColumn<QStringList>("modeDwellRevertBack");
        QTest::addColumn<QList<int>>("listed");  // channels
        QTest::addColumn<bool>("scanControls");
        QTest::addColumn<bool>("priorityBox");

        const QStringList before{QStringLiteral("载波控制方式"), QStringLiteral("5.0秒"), QStringLiteral("Last call"),
                                 QStringLiteral("5.0秒")};
        QTest::newRow("scanning off in the radio while on: list cleared, the rest kept")
            << 1 << QByteArray("FF053296FF0304FF") << QByteArray("FFFFFFFFFFFFFFFF") << false << true
            << QStringLiteral("OFF") << before << QList<int>{} << false << false;
        QTest::newRow("scanning off, entries in the list block: set all the same")
            << 0 << QByteArray("FF053296FF0304FF") << QByteArray("024FFFFFFFFFFFFF") << false << false
            << QStringLiteral("OFF") << before << QList<int>{1, 3, 5} << false << false;
        QTest::newRow("on, priority bit clear")
            << 0 << QByteArray("0D051996FF0202FF") << QByteArray("02FFFFFFFFFFFFFF") << true << true
            << QStringLiteral("CH03")
            << QStringList{QStringLiteral("载波控制方式"), QStringLiteral("2.5秒"), QStringLiteral("Last used"),
                           QStringLiteral("3.0秒")}
            << QList<int>{1, 3} << true << true;
        QTest::newRow("revert to Priority with bit 6 set: priority scan on")
            << 0 << QByteArray("6F050519FF01FFFF") << QByteArray("4FFFFFFFFFFFFFFF") << true << true
            << QStringLiteral("OFF")
            << QStringList{QStringLiteral("时间控制方式"), QStringLiteral("0.5秒"), QStringLiteral("Priority"),
                           QStringLiteral("0.5秒")}
            << QList<int>{5} << true << true;
        QTest::newRow("bit 6 set: priority scan off, the channel taken as it is")
            << 0 << QByteArray("4C0532FAFF0100FF") << QByteArray("2FFFFFFFFFFFFFFF") << true << false
            << QStringLiteral("CH01")
            << QStringList{QStringLiteral("载波控制方式"), QStringLiteral("5.0秒"), QStringLiteral("Last call"),
                           QStringLiteral("5.0秒")}
            << QList<int>{3} << true << false;
        QTest::newRow("already on with priority: bit 6 set turns it off, the old list goes")
            << 1 << QByteArray("4D0532FAFF0109FF") << QByteArray("2FFFFFFFFFFFFFFF") << true << false
            << QStringLiteral("CH10")
            << QStringList{QStringLiteral("载波控制方式"), QStringLiteral("5.0秒"), QStringLiteral("Last used"),
                           QStringLiteral("5.0秒")}
            << QList<int>{3} << true << false;
        QTest::newRow("already on with priority, its box disabled: bit 6 clear enables it")
            << 2 << QByteArray("0C0532FAFF0201FF") << QByteArray("01FFFFFFFFFFFFFF") << true << true
            << QStringLiteral("CH02")
            << QStringList{QStringLiteral("载波控制方式"), QStringLiteral("5.0秒"), QStringLiteral("Last call"),
                           QStringLiteral("5.0秒")}
            << QList<int>{1, 2} << true << true;
        QTest::newRow("an entry for an empty channel springs back")
            << 0 << QByteArray("0C0532FAFF0203FF") << QByteArray("03FFFFFFFFFFFFFF") << true << true
            << QStringLiteral("CH04")
            << QStringList{QStringLiteral("载波控制方式"), QStringLiteral("5.0秒"), QStringLiteral("Last call"),
                           QStringLiteral("5.0秒")}
            << QList<int>{1} << true << true;
    }
    void scanSettings()
    {
        QFETCH(int, scanBefore);
        QFETCH(QByteArray, scanBlock);
        QFETCH(QByteArray, listBlock);
        QFETCH(bool, channelScan);
        QFETCH(bool, priorityScan);
        QFETCH(QString, priorityChannel);
        QFETCH(QStringList, modeDwellRevertBack);
        QFETCH(QList<int>, listed);
        QFETCH(bool, scanControls);
        QFETCH(bool, priorityBox);

        RadioCommandFixture read;
        // CH01, CH02, CH03 and CH05 have a receive frequency in the radio; CH04 has none.
        for (const int slot : {1, 2, 3, 5})
            read.Put(16 * slot, "0025551400255514" "FFFFFFFFFB0101FF");
        read.Put(0x03B0, scanBlock);
        read.Put(0x03B8, listBlock);
        if (scanBefore) {
            for (const int channel : {1, 2})
                read.session.StoreRecord(channel, SampleRadio::Channel("146", "146", "OFF", "OFF", "No ", "No "));
            read.session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User);
            read.session.SetScanListEntry(0, true, ChangeBy::User);
            read.session.SetScanListEntry(1, true, ChangeBy::User);
            read.session.SetFlag(FlagSetting::PriorityScan, true, ChangeBy::User);
            read.session.SetText(TextSetting::PriorityChannel, QStringLiteral("CH02"), ChangeBy::User);
            read.session.SetPriorityChannelEnabled(scanBefore == 1);
        }
        read.dialogs.Clear();

        QCOMPARE(ReadCommand(read.Parts()).Run(), Outcome::Completed);

        const RadioConfiguration &config = read.session.Configuration();
        QVERIFY(read.dialogs.shown.isEmpty());  // not even the question before scanning is turned off
        QCOMPARE(config.ChannelScan(), channelScan);
        QCOMPARE(config.PriorityScan(), priorityScan);
        QCOMPARE(config.PriorityChannel(), priorityChannel);
        QCOMPARE((QStringList{config.ScanMode(), config.DwellTime(), config.RevertChannel(), config.BackScanTime()}),
                 modeDwellRevertBack);
        QList<int> entries;
        QStringList choices;
        for (int i = 0; i < kScanListSize; ++i)
            if (config.ScanListEntry(i)) {
                entries << i + 1;
                choices << QStringLiteral("CH%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            }
        QCOMPARE(entries, listed);
        QCOMPARE(config.PriorityChannelChoices(), choices << QStringLiteral("OFF"));
        QCOMPARE(read.session.Controls().scanControlsEnabled, scanControls);
        QCOMPARE(read.session.Controls().priorityChannelEnabled, priorityBox);
        QVERIFY(read.session.Controls().scanListFrameVisible);
    }

    // The bandwidth follows the last of slots 0..15 that indicates one; a
    // slot with receive tone OFF, slot 16 and the test channels indicate none.
    void bandwidth_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("slotNumbers");
        QTest::addColumn<QStringList>("secondBlocks");
        QTest::addColumn<QString>("bandwidth");
        QTest::newRow("FB: Wide") << QStringLiteral("Narrow") << QList<int>{1} << QStringList{"7006FFFFFBFFFFFF"}
                                  << QStringLiteral("Wide");
        QTest::newRow("FC: Narrow") << QStringLiteral("Wide") << QList<int>{7} << QStringList{"7006FFFFFCFFFFFF"}
                                    << QStringLiteral("Narrow");
        QTest::newRow("the last that indicates decides")
            << QStringLiteral("Wide") << QList<int>{3, 9, 12}
            << QStringList{"7006FFFFFCFFFFFF", "7006FFFFF8FFFFFF", "FFFFFFFFFFFFFFFF"} << QStringLiteral("Wide");
        QTest::newRow("receive tone OFF everywhere: unchanged")
            << QStringLiteral("Narrow") << QList<int>{1, 15} << QStringList{"FFFFFFFFFBFFFFFF", "FFFF2380FBFFFFFF"}
            << QStringLiteral("Narrow");
        QTest::newRow("slot 0 counts") << QStringLiteral("Wide") << QList<int>{0} << QStringList{"7006FFFFFCFFFFFF"}
                                       << QStringLiteral("Narrow");
        QTest::newRow("CH16 and test channels never")
            << QStringLiteral("Wide") << QList<int>{16, 17, 32}
            << QStringList{"7006FFFFFCFFFFFF", "7006FFFFFCFFFFFF", "7006FFFFFCFFFFFF"} << QStringLiteral("Wide");
    }
    void bandwidth()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, slotNumbers);
        QFETCH(QStringList, secondBlocks);
        QFETCH(QString, bandwidth);
        RadioCommandFixture read;
        read.session.SetText(TextSetting::Bandwidth, before, ChangeBy::User);
        for (qsizetype i = 0; i < slotNumbers.size(); ++i) {
            read.Put(16 * slotNumbers[i], "0025551400255514");
            read.Put(16 * slotNumbers[i] + 8, secondBlocks[i].toLatin1());
        }
        QCOMPARE(ReadCommand(read.Parts()).Run(), Outcome::Completed);
        QCOMPARE(read.session.Configuration().Bandwidth(), bandwidth);
    }

    // A second block 70 06 FF FF FB/FC FF FF FF in a normal channel: the tone
    // completed to "67.0" in the record and the row, the flags from the byte.
    void secondBlockOfANormalChannel_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QString>("yesNo");
        QTest::newRow("FB") << QByteArray("FB") << QStringLiteral("No ");
        QTest::newRow("FC") << QByteArray("FC") << QStringLiteral("Yes");
    }
    void secondBlockOfANormalChannel()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QString, yesNo);
        RadioCommandFixture read;
        read.Put(0x0060, "0025551400255514");
        read.Put(0x0068, "7006FFFF" + flags + "FFFFFF");
        QCOMPARE(ReadCommand(read.Parts()).Run(), Outcome::Completed);
        const ChannelRecord &record = read.session.Configuration().Channels()[6];
        QCOMPARE(record, SampleRadio::Channel("145.525", "145.525", "67.0", "OFF", yesNo, yesNo));
        QCOMPARE(read.session.Controls().rows[5], ChannelRowTexts(record));
    }

    // Band codes: a known one sets band and position without the question
    // and without emptying the channels; 0xF2 leaves both.
    void band_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("band");
        QTest::newRow("F6") << QByteArray("0000F63730313350") << QStringLiteral("490-512MHz");
        QTest::newRow("F1") << QByteArray("0000F13730313350") << QStringLiteral("136-150MHz");
        QTest::newRow("F2") << QByteArray("0000F23730313350") << QStringLiteral("400-420MHz");
    }
    void band()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, band);
        RadioCommandFixture read;
        read.Put(0x0010, "0025551400255514" "7006FFFFFBFFFFFF");
        read.Put(0x03D0, block);
        QCOMPARE(ReadCommand(read.Parts()).Run(), Outcome::Completed);
        QCOMPARE(read.session.Configuration().Band(), band);
        QCOMPARE(read.session.Configuration().BandIndex(), BandPosition(band));
        QVERIFY(read.dialogs.shown.isEmpty());
        QCOMPARE(read.session.Configuration().Channels()[1].RxFrequency(), QStringLiteral("145.525  "));
    }

    // A radio that does not answer the handshake: the message, no progress
    // bar, nothing changed, and the view back as it was (the rows still
    // show the test channels).
    void noRadio()
    {
        SampleRead read({RadioEmulator::Fault::Silent});
        const SessionSnapshot before = read.session.Snapshot();
        QCOMPARE(read.session.Controls().view, ChannelView::Test);

        QCOMPARE(read.Read(), Outcome::NoRadio);

        QCOMPARE(read.dialogs.shown.size(), 1);
        QCOMPARE(read.dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QCOMPARE(read.dialogs.shown[0].text, QStringLiteral("未连接对讲机!"));
        QCOMPARE(read.dialogs.shown[0].icon, MessageIcon::Warning);
        QVERIFY(!read.dialogs.controlsAtMessage[0].mainWindowEnabled);
        QVERIFY(!read.Saw(QStringLiteral("bar shown")));
        QVERIFY(!read.Saw(QStringLiteral("label 正在读频...")));
        QCOMPARE(read.Frames(ProgrammingProtocol::ReadCommand), QStringList());
        QVERIFY(read.session.Configuration() == before.configuration);
        QVERIFY(read.session.Controls() == before.controls);
    }

    // A radio that stops answering, or answers wrongly, somewhere after the
    // handshake: the message while the bar shows how far the read got, then
    // the configuration, the window's settings and the rows exactly as
    // before, the label cleared, the bar hidden, the window enabled.
    void radioStopsDuringTheRead_data()
    {
        QTest::addColumn<RadioEmulator::Fault>("fault");
        QTest::addColumn<int>("afterBlocks");
        QTest::addColumn<QString>("failingRequest");
        QTest::addColumn<int>("barAtMessage");  // -1: already hidden
        QTest::newRow("slot 5") << RadioEmulator::Fault::Silent << 11 << QStringLiteral("0058") << 5;
        QTest::newRow("slot 20, a NAK before every answer: the judged one after the second block")
            << RadioEmulator::Fault::WrongFirstByte << 40 << QStringLiteral("0148") << 20;
        QTest::newRow("slot 3, replies cut short") << RadioEmulator::Fault::ShortReplies << 6 << QStringLiteral("0030") << 3;
        QTest::newRow("slot 32") << RadioEmulator::Fault::Silent << 65 << QStringLiteral("0208") << 32;
        QTest::newRow("scan settings, rows already redrawn")
            << RadioEmulator::Fault::Silent << 66 << QStringLiteral("03B0") << 33;
        QTest::newRow("function settings, scan settings applied")
            << RadioEmulator::Fault::Silent << 68 << QStringLiteral("03C0") << 33;
        QTest::newRow("the radio goes away after 0x03E0: the port closes")
            << RadioEmulator::Fault::HangUp << 71 << QStringLiteral("03E0") << 33;
        QTest::newRow("0x03E8, everything applied") << RadioEmulator::Fault::Silent << 71 << QStringLiteral("03E8") << 33;
        QTest::newRow("0x03F8, bar already hidden") << RadioEmulator::Fault::Silent << 73 << QStringLiteral("03F8") << -1;
    }
    void radioStopsDuringTheRead()
    {
        QFETCH(RadioEmulator::Fault, fault);
        QFETCH(int, afterBlocks);
        QFETCH(QString, failingRequest);
        QFETCH(int, barAtMessage);
        RadioEmulator::Options options;
        options.fault = fault;
        options.faultAfterBlocks = afterBlocks;
        SampleRead read(options);
        const SessionSnapshot before = read.session.Snapshot();

        QCOMPARE(read.Read(), Outcome::ConnectionLost);

        QCOMPARE(read.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        QCOMPARE(read.dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QCOMPARE(read.dialogs.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(read.Frames(ProgrammingProtocol::ReadCommand).last(), failingRequest);
        const ControlState &atMessage = read.dialogs.controlsAtMessage[0];
        QVERIFY(!atMessage.mainWindowEnabled);
        QCOMPARE(atMessage.progressVisible, barAtMessage >= 0);
        if (barAtMessage >= 0)
            QCOMPARE(atMessage.progressValue, barAtMessage);

        const RadioConfiguration &config = read.session.Configuration();
        for (int index = 1; index <= ChannelTable::kCount; ++index)
            QCOMPARE(config.Channels()[index], before.configuration.Channels()[index]);
        QVERIFY(config == before.configuration);
        QVERIFY(read.session.Controls() == before.controls);  // rows, view, editor, label, bar, enabled
        QCOMPARE(read.session.Controls().view, ChannelView::Test);
        QVERIFY(read.session.Controls().mainWindowEnabled);
    }

    // A slow cable: the radio's answer to the ACK after a block comes after
    // that take's wait. It is waited for, within the grace of the exchange;
    // later still, it lands in front of the next read reply and is dropped
    // there, so the reply's data is never taken from the wrong offsets in a
    // read that reports success. A judged one is accepted.
    void lateAckAnswerNeverShiftsTheNextReply_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("latency");
        QTest::addColumn<int>("lateTakes");
        QTest::newRow("slot 1 first block, 15 ms") << 0x0010 << 15 << 1;
        QTest::newRow("slot 5 first block, 30 ms") << 0x0050 << 30 << 1;
        QTest::newRow("slot 17 first block, 45 ms") << 0x0110 << 45 << 1;
        QTest::newRow("slot 20 second block, after the blocking pause") << 0x0148 << 30 << 1;
        QTest::newRow("slot 32 first block, 49 ms") << 0x0200 << 49 << 1;
        QTest::newRow("slot 6 first block, a stall of 250 ms") << 0x0060 << 250 << 1;
        // Later than the grace: the answer comes in front of the next read
        // reply and is dropped there.
        QTest::newRow("slot 6 first block, 400 ms: past the grace") << 0x0060 << 400 << 1;
        QTest::newRow("slot 32 first block, 350 ms: past the grace") << 0x0200 << 350 << 1;
        QTest::newRow("scan list, 30 ms") << 0x03B8 << 30 << 1;
        QTest::newRow("in time: 9 ms") << 0x0010 << 9 << 0;
    }
    void lateAckAnswerNeverShiftsTheNextReply()
    {
        QFETCH(int, address);
        QFETCH(int, latency);
        QFETCH(int, lateTakes);
        SampleRead read;
        const RadioConfiguration before = read.session.Configuration();
        QByteArray sent;
        int lastRead = -1;
        read.link.answerLatency = [&](quint8 sentByte, const QByteArray &) {
            sent += char(sentByte);
            if (sentByte == 0x08 && sent.size() >= 4 && quint8(sent[sent.size() - 4]) == ProgrammingProtocol::ReadCommand)
                lastRead = (quint8(sent[sent.size() - 3]) << 8) | quint8(sent[sent.size() - 2]);
            return sentByte == ProgrammingProtocol::ACK && lastRead == address ? latency : 0;
        };

        QCOMPARE(read.Read(), Outcome::Completed);

        const RadioConfiguration expected = SampleRadio::AfterRead(before);
        for (int index = 1; index <= ChannelTable::kCount; ++index)
            QCOMPARE(read.session.Configuration().Channels()[index], expected.Channels()[index]);
        QVERIFY(read.session.Configuration() == expected);
        QCOMPARE(read.timeline.What().filter(QStringLiteral("wait on")).size(), lateTakes);
    }

    // Whatever the four header bytes of the radio's replies hold, fixed
    // bytes, the address in either order, a count, a first byte 06, a read
    // gives exactly what the radio holds; the bytes sent, their order and the
    // read's duration are the same for every header. A radio that holds one
    // answer back (the N-th after the handshake; for channel slot n, 4n+1 is
    // its first reply, 4n+2 the answer to that block's ACK, 4n+3 and 4n+4 the
    // same for the second block) gives exactly what it holds or fails the
    // read, never other data. Within the 300 ms grace nothing is in doubt.
    // An answer to an unjudged ACK later than that comes in front of the next
    // reply; the header learnt from the read's own replies tells the reply
    // from the bytes one place on, and where it cannot (a header of 06
    // bytes alone, a counting byte not yet seen to count) the read fails.
    void readsWhateverTheHeaderHolds_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("answer");  // 0: on time
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("ending");  // exact, failed, or "exact or failed"
        const QString exact = QStringLiteral("exact");
        const QString failed = QStringLiteral("failed");
        const QString either = QStringLiteral("exact or failed");
        // Headers whose bytes the replies can tell apart from one place on.
        const QStringList tellable{"57HILO08", "52000008", "00000008", "06AABBCC", "LOHI0000", "06HILO06", "57++HILO"};
        for (const QString &header : tellable + QStringList{"06060606"}) {
            const QByteArray name = header.toLatin1();
            QTest::newRow(name + ", on time") << header << 0 << 0 << exact;
            struct Stall {
                int answer;
                const char *what;
            };
            for (const Stall &stall : {Stall{1, "first reply"}, Stall{26, "ACK answer, slot 6 first block"},
                                       Stall{28, "judged ACK answer, slot 6"}, Stall{43, "reply, slot 10"},
                                       Stall{72, "judged ACK answer after the pause, slot 17"},
                                       Stall{136, "ACK answer, scan list"}}) {
                for (const int ms : {60, 120, 250})
                    QTest::newRow(name + ", " + stall.what + ", " + QByteArray::number(ms) + " ms")
                        << header << stall.answer << ms << exact;
            }
            // Past the grace: a judged answer or a reply that has not come fails.
            QTest::newRow(name + ", judged ACK answer, slot 6, 400 ms") << header << 28 << 400 << failed;
            QTest::newRow(name + ", reply, slot 10, 400 ms") << header << 43 << 400 << failed;
            QTest::newRow(name + ", judged ACK answer after the pause, 400 ms") << header << 72 << 400 << failed;
            // Past the grace, an unjudged ACK answer: in front of the next reply.
            const QString lateAck = header == QLatin1String("06060606") ? either : exact;
            for (const Stall &stall : {Stall{26, "ACK answer, slot 6 first block"},
                                       Stall{70, "ACK answer, slot 17 first block"},
                                       Stall{130, "ACK answer, slot 32 first block"},
                                       Stall{136, "ACK answer, scan list"}, Stall{140, "ACK answer, band"},
                                       Stall{146, "ACK answer, 0x03F0"}}) {
                for (const int ms : {400, 700})
                    QTest::newRow(name + ", " + stall.what + ", " + QByteArray::number(ms) + " ms")
                        << header << stall.answer << ms << lateAck;
            }
            // Right after the first reply only one header is known: a byte
            // that counts has not yet shown that it does.
            QTest::newRow(name + ", ACK answer, slot 0 first block, 400 ms")
                << header << 2 << 400 << (header == QLatin1String("57++HILO") || header == QLatin1String("06060606") ? either : exact);
        }
    }
    void readsWhateverTheHeaderHolds()
    {
        QFETCH(QString, header);
        QFETCH(int, answer);
        QFETCH(int, ms);
        QFETCH(QString, ending);
        RadioEmulator::Options options;
        options.replyHeader = RadioEmulator::ReplyHeader::Parse(header).value();
        SampleRead read(options);
        const SessionSnapshot before = read.session.Snapshot();
        // The handshake's three answers come first.
        int answers = 0;
        read.link.answerLatency = [&](quint8, const QByteArray &bytes) {
            if (bytes.isEmpty())
                return 0;
            return ++answers == 3 + answer ? ms : 0;
        };

        const Outcome outcome = read.Read();

        if (outcome == Outcome::Completed) {
            QVERIFY2(ending != QLatin1String("failed"), "read past a missing answer");
            QVERIFY(read.session.Configuration() == SampleRadio::AfterRead(before.configuration));
            QVERIFY(read.dialogs.shown.isEmpty());
        } else {
            QVERIFY2(ending != QLatin1String("exact"), "the read failed");
            QCOMPARE(outcome, Outcome::ConnectionLost);
            QVERIFY(read.session.Configuration() == before.configuration);
        }
        if (answer != 0)
            return;
        // On time: the exchange of a radio with the usual header, byte for
        // byte and wait for wait, in the same time.
        SampleRead usual;
        QCOMPARE(usual.Read(), Outcome::Completed);
        QCOMPARE(read.Only({QStringLiteral("send"), QStringLiteral("wait"), QStringLiteral("pause")}),
                 usual.Only({QStringLiteral("send"), QStringLiteral("wait"), QStringLiteral("pause")}));
        QCOMPARE(read.clock.Now(), usual.clock.Now());
    }

    // A whole read over a cable that holds back every answer: the same
    // configuration as over a quick one. In time, no take waits beyond its
    // wait.
    void fullReadOnASlowCable_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<int>("jitter");
        QTest::newRow("in time") << 0 << 0;
        QTest::newRow("16 ms, a common adapter's latency timer") << 16 << 0;
        QTest::newRow("30 ms and up to 5 more") << 30 << 5;
        QTest::newRow("40 ms and up to 9 more") << 40 << 9;
    }
    void fullReadOnASlowCable()
    {
        QFETCH(int, latency);
        QFETCH(int, jitter);
        SampleRead read;
        const RadioConfiguration before = read.session.Configuration();
        read.link.answerLatency = SlowCable(latency, jitter);

        QCOMPARE(read.Read(), Outcome::Completed);

        QVERIFY(read.dialogs.shown.isEmpty());
        QVERIFY(read.session.Configuration() == SampleRadio::AfterRead(before));
        if (latency == 0)
            QCOMPARE(read.timeline.What().filter(QStringLiteral("wait on")), QStringList());
    }

    // A read right after a read repeats the whole exchange, handshake
    // included, on the port that stayed open, and sees the radio's changes.
    // A port found closed is opened and given the per-byte wait of the run
    // before: 0 before the first handshake, 10 after it.
    void secondReadOnTheOpenPort()
    {
        SampleRead read;
        QCOMPARE(read.Read(), Outcome::Completed);
        read.Put(0x0010, "0050674300506743");  // CH01 now 436.75
        read.timeline.Clear();

        QCOMPARE(read.Read(), Outcome::Completed);
        QVERIFY(read.link.IsOpen());
        QVERIFY(!read.Saw(QStringLiteral("open COM1")));
        QCOMPARE(read.timeline.What().mid(0, 2), Steps({"window off", "send 02"}));
        QCOMPARE(read.Frames(ProgrammingProtocol::ReadCommand).size(), 74);
        QCOMPARE(read.session.Configuration().Channels()[1].RxFrequency(), QStringLiteral("436.75   "));
        QCOMPARE(read.session.Controls().rows[0][0], QStringLiteral("436.75000"));

        read.link.Close();
        read.timeline.Clear();
        QCOMPARE(read.Read(), Outcome::Completed);
        QCOMPARE(read.timeline.What().mid(0, 4), Steps({"window off", "open COM1", "wait 10", "send 02"}));
    }

    // A read started while the test view is on screen ends in the normal
    // view; the scan list frame is shown by the scan settings when the radio
    // scans, and stays hidden when it does not.
    void startedInTheTestView_data()
    {
        QTest::addColumn<QByteArray>("scanSettings");
        QTest::addColumn<bool>("scanning");
        QTest::newRow("scanning off") << QByteArray("FF053296FF0304FF") << false;
        QTest::newRow("scanning on") << QByteArray("3F053296FF0304FF") << true;
    }
    void startedInTheTestView()
    {
        QFETCH(QByteArray, scanSettings);
        QFETCH(bool, scanning);
        SampleRead read;
        read.Put(0x03B0, scanSettings);
        read.Put(0x03B8, "FFFFFFFFFFFFFFFF");
        QCOMPARE(read.session.Controls().view, ChannelView::Test);
        QVERIFY(!read.session.Controls().scanListFrameVisible);

        QCOMPARE(read.Read(), Outcome::Completed);

        const ControlState &controls = read.session.Controls();
        QCOMPARE(read.session.Configuration().ChannelScan(), scanning);
        QCOMPARE(controls.view, ChannelView::Normal);
        QCOMPARE(controls.captionView, ChannelView::Normal);
        QCOMPARE(controls.scanListFrameVisible, scanning);
        QVERIFY(controls.scanFrameEnabled);
        QCOMPARE(controls.scanControlsEnabled, scanning);
        for (int row = 1; row <= 16; ++row)
            QCOMPARE(controls.rows[size_t(row - 1)], RowOf(read.session.Configuration().Channels()[row]));
    }
};

QTEST_GUILESS_MAIN(ReadCommandTest)
#include "tst_ReadCommand.moc"
