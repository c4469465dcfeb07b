// The write command on an emulated radio and a virtual clock: the image the
// radio ends up with, the 73 frames with their waits and progress steps, the
// scan pre-checks, and how a radio that stops answering ends the write.

#include "radio/WriteCommand.h"
#include "support/RadioCommandFixture.h"
#include "support/SampleRadio.h"

#include <QtTest>

Q_DECLARE_METATYPE(RadioEmulator::Fault)

namespace {

using Outcome = RadioCommandOutcome;
using SampleRadio::Channel;

// A radio whose memory starts as 0x5A everywhere, so every byte the write
// leaves alone shows.
struct WriteFixture : RadioCommandFixture {
    explicit WriteFixture(RadioEmulator::Options options = {}) : RadioCommandFixture(options)
    {
        radio.Image().fill(char(0x5A));
    }
    Outcome Write()
    {
        WriteCommand command(Parts());
        const Outcome outcome = command.Run();
        reached = command.Reached();
        return outcome;
    }
    WriteCommand::Reach reached;

    void Configure()
    {
        SampleRadio::PrepareForWrite(session);
        timeline.Clear();
    }
};

QByteArray ConfiguredImage()
{
    return SampleRadio::ImageAfterWrite(char(0x5A));
}

// Where two memory images first differ, for the failure message; empty when
// they are the same.
QByteArray FirstDifference(const QByteArray &actual, const QByteArray &expected)
{
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i])
            return QStringLiteral("at 0x%1: %2, expected %3")
                .arg(i, 4, 16, QLatin1Char('0'))
                .arg(quint8(actual[i]), 2, 16, QLatin1Char('0'))
                .arg(quint8(expected[i]), 2, 16, QLatin1Char('0'))
                .toLatin1();
    return actual.size() == expected.size() ? QByteArray() : QByteArray("sizes differ");
}

#define QX_COMPARE_IMAGE(actual, expected) \
    QVERIFY2(FirstDifference((actual), (expected)).isEmpty(), FirstDifference((actual), (expected)).constData())

QStringList Steps(std::initializer_list<const char *> steps)
{
    QStringList list;
    for (const char *step : steps)
        list << QString::fromUtf8(step);
    return list;
}

QString Address(int address)
{
    return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

QStringList AllWrittenAddresses()
{
    QStringList addresses;
    for (int address = 0; address <= 0x0208; address += 8)
        addresses << Address(address);
    for (const int address : {0x0280, 0x0288, 0x03B0, 0x03B8, 0x03C0, 0x03C8, 0x03D0})
        addresses << Address(address);
    return addresses;
}

// The events of the write frame for `address`: its lead-in wait, the 12
// bytes with their waits, the wait before the take, the take, and the
// changes of the progress display after it.
QStringList FrameSteps(const Timeline &timeline, quint16 address)
{
    const QStringList what = timeline.What();
    const auto send = [](int byte) {
        return QStringLiteral("send ") + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    };
    qsizetype start = -1;
    for (qsizetype i = 0; i + 6 < what.size(); ++i)
        if (what[i] == QLatin1String("send 57") && what[i + 2] == send(address >> 8)
            && what[i + 4] == send(address & 0xFF) && what[i + 6] == QLatin1String("send 08")) {
            start = i;
            break;
        }
    QStringList steps;
    if (start < 0)
        return steps;
    if (start > 0 && what[start - 1].startsWith(QLatin1String("wait")))
        steps << what[start - 1];
    qsizetype i = start;
    for (; i < what.size() && !what[i].startsWith(QLatin1String("take")); ++i)
        steps << what[i];
    steps << QStringLiteral("take");
    for (++i; i < what.size() && (what[i].startsWith(QLatin1String("bar")) || what[i].startsWith(QLatin1String("label")));
         ++i)
        steps << what[i];
    return steps;
}

}  // namespace

class WriteCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The whole configuration, test channels included although the normal
    // view is on screen, lands in the radio's memory and nothing else does;
    // the configuration stays as it was.
    void fullWrite()
    {
        WriteFixture write;
        write.Configure();
        const SessionSnapshot before = write.session.Snapshot();
        QCOMPARE(before.controls.view, ChannelView::Normal);

        QCOMPARE(write.Write(), Outcome::Completed);

        QX_COMPARE_IMAGE(write.radio.Image(), ConfiguredImage());
        QCOMPARE(write.Frames(ProgrammingProtocol::WriteCommand).size(), 73);
        QStringList addresses;
        for (const QString &frame : write.Frames(ProgrammingProtocol::WriteCommand))
            addresses << frame.left(4);
        QCOMPARE(addresses, AllWrittenAddresses());
        QCOMPARE(write.Frames(ProgrammingProtocol::WriteCommand).first(),
                 QStringLiteral("0000: FF FF FF FF FF FF FF FF"));
        QVERIFY(write.dialogs.shown.isEmpty());
        QVERIFY(write.session.Configuration() == before.configuration);
        QCOMPARE(write.session.Controls().statusText, QString());
        QVERIFY(!write.session.Controls().progressVisible);
        QVERIFY(write.session.Controls().mainWindowEnabled);
        QCOMPARE(write.timeline.What().last(), QStringLiteral("window on"));
    }

    // A cable that holds back every answer: the radio ends up with the same
    // memory and the write succeeds. In time, no take waits beyond its wait.
    void fullWriteOnASlowCable_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<int>("jitter");
        QTest::newRow("in time") << 0 << 0;
        QTest::newRow("16 ms, a common adapter's latency timer") << 16 << 0;
        QTest::newRow("30 ms and up to 5 more") << 30 << 5;
        QTest::newRow("45 ms and up to 4 more") << 45 << 4;
    }
    void fullWriteOnASlowCable()
    {
        QFETCH(int, latency);
        QFETCH(int, jitter);
        WriteFixture write;
        write.Configure();
        write.link.answerLatency = SlowCable(latency, jitter);

        QCOMPARE(write.Write(), Outcome::Completed);

        QVERIFY(write.dialogs.shown.isEmpty());
        QX_COMPARE_IMAGE(write.radio.Image(), ConfiguredImage());
        if (latency == 0)
            QCOMPARE(write.timeline.What().filter(QStringLiteral("wait on")), QStringList());
    }

    // Each kind of block with its waits and the progress count after it; the
    // bar reaches 34 with the function settings, before the last two blocks.
    void frameWaitsAndProgress_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("leadIn");      // 0: none
        QTest::addColumn<int>("beforeTake");
        QTest::addColumn<QStringList>("bar");  // empty: the count does not change
        QTest::newRow("slot 0, first half") << 0x0000 << 0 << 10 << QStringList();
        QTest::newRow("slot 0, second half") << 0x0008 << 0 << 10 << QStringList();
        QTest::newRow("slot 1, first block") << 0x0010 << 10 << 10 << QStringList();
        QTest::newRow("slot 1, second block") << 0x0018 << 0 << 40 << QStringList{QStringLiteral("bar 1")};
        QTest::newRow("slot 15, second block") << 0x00F8 << 0 << 40 << QStringList{QStringLiteral("bar 15")};
        QTest::newRow("slot 16, first block") << 0x0100 << 10 << 20 << QStringList();
        QTest::newRow("slot 16, second block") << 0x0108 << 10 << 20 << QStringList{QStringLiteral("bar 16")};
        QTest::newRow("slot 31, second block") << 0x01F8 << 10 << 20 << QStringList{QStringLiteral("bar 31")};
        QTest::newRow("slot 32, first block") << 0x0200 << 10 << 20 << QStringList();
        QTest::newRow("slot 32, second block") << 0x0208 << 10 << 50 << QStringList{QStringLiteral("bar 32")};
        QTest::newRow("channel numbers, first") << 0x0280 << 10 << 100 << QStringList();
        QTest::newRow("channel numbers, second") << 0x0288 << 10 << 100 << QStringList();
        QTest::newRow("scan settings") << 0x03B0 << 10 << 100 << QStringList();
        QTest::newRow("scan list") << 0x03B8 << 10 << 100 << QStringList{QStringLiteral("bar 33")};
        QTest::newRow("function settings") << 0x03C0 << 5 << 100 << QStringList{QStringLiteral("bar 34")};
        QTest::newRow("0x03C8") << 0x03C8 << 10 << 100 << QStringList();
        QTest::newRow("band, then the bar goes") << 0x03D0 << 10 << 100 << QStringList{QStringLiteral("label "), QStringLiteral("bar hidden")};
    }
    void frameWaitsAndProgress()
    {
        QFETCH(int, address);
        QFETCH(int, leadIn);
        QFETCH(int, beforeTake);
        QFETCH(QStringList, bar);
        WriteFixture write;
        write.Configure();
        QCOMPARE(write.Write(), Outcome::Completed);

        QString frame;
        for (const QString &written : write.Frames(ProgrammingProtocol::WriteCommand))
            if (written.startsWith(Address(address)))
                frame = QStringLiteral("57 ") + Address(address).insert(2, QLatin1Char(' ')) + QStringLiteral(" 08 ")
                        + written.mid(6);
        QStringList expected;
        if (leadIn > 0)
            expected << QStringLiteral("wait %1").arg(leadIn);
        const QStringList bytes = frame.split(QLatin1Char(' '));
        QCOMPARE(bytes.size(), 12);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (i > 0)
                expected << QStringLiteral("wait 10");
            expected << QStringLiteral("send ") + bytes[i];
        }
        expected << QStringLiteral("wait %1").arg(beforeTake) << QStringLiteral("take");
        expected << bar;
        QCOMPARE(FrameSteps(write.timeline, quint16(address)), expected);
    }

    // Before the frames: disabled, the stored port choice, the port opened
    // with the per-byte wait of before the handshake, the handshake, and the
    // bar shown 10 ms after its label. The whole count runs 1..34.
    void startAndProgress()
    {
        WriteFixture write;
        write.Configure();
        write.link.Close();
        write.session.SetProgressValue(9);
        write.timeline.Clear();
        QCOMPARE(write.Write(), Outcome::Completed);

        const QStringList what = write.timeline.What();
        QCOMPARE(what.mid(0, 4), Steps({"window off", "open COM1", "wait 0", "send 02"}));
        const qsizetype handshakeDone = what.indexOf(QStringLiteral("take 06"), what.indexOf(QStringLiteral("send 06")));
        QCOMPARE(what.mid(handshakeDone + 1, 6),
                 Steps({"bar 0..34", "label 正在写频...", "wait 10", "bar shown", "bar 0", "send 57"}));
        QStringList bars{QStringLiteral("bar 0..34"), QStringLiteral("bar shown"), QStringLiteral("bar 0")};
        for (int n = 1; n <= 34; ++n)
            bars << QStringLiteral("bar %1").arg(n);
        bars << QStringLiteral("bar hidden");
        QCOMPARE(write.Only({QStringLiteral("bar")}), bars);
        QCOMPARE(what.mid(what.size() - 3), Steps({"label ", "bar hidden", "window on"}));
    }

    // The scan rules checked before anything else: only the first failing
    // one is reported, nothing goes out and the window is never disabled.
    void preChecks_data()
    {
        QTest::addColumn<bool>("channelScan");
        QTest::addColumn<bool>("listed");  // CH01 in the scan list
        QTest::addColumn<bool>("priorityScan");
        QTest::addColumn<QString>("priorityChannel");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("scan on, empty list") << true << false << false << QStringLiteral("OFF") << true;
        QTest::newRow("priority scan with OFF") << true << true << true << QStringLiteral("OFF") << true;
        QTest::newRow("both: one message") << true << false << true << QStringLiteral("OFF") << true;
        QTest::newRow("priority scan with OFF, scanning off") << false << false << true << QStringLiteral("OFF") << true;
        QTest::newRow("scan off, empty list") << false << false << false << QStringLiteral("OFF") << false;
        QTest::newRow("OFF with a blank: not exactly OFF") << true << true << true << QStringLiteral("OFF ") << false;
        QTest::newRow("off in small letters") << true << true << true << QStringLiteral("off") << false;
        QTest::newRow("blank priority channel passes") << true << true << true << QString() << false;
    }
    void preChecks()
    {
        QFETCH(bool, channelScan);
        QFETCH(bool, listed);
        QFETCH(bool, priorityScan);
        QFETCH(QString, priorityChannel);
        QFETCH(bool, rejected);
        WriteFixture write;
        write.session.StoreRecord(1, Channel("145.525", "145.525", "OFF", "OFF", "No ", "No "));
        write.session.SetFlag(FlagSetting::ChannelScan, channelScan, ChangeBy::Program);
        write.session.SetScanListEntry(0, listed, ChangeBy::Program);
        write.session.SetFlag(FlagSetting::PriorityScan, priorityScan, ChangeBy::Program);
        write.session.SetText(TextSetting::PriorityChannel, priorityChannel, ChangeBy::Program);
        const SessionSnapshot before = write.session.Snapshot();
        write.timeline.Clear();

        const Outcome outcome = write.Write();

        if (rejected) {
            QCOMPARE(outcome, Outcome::ScanSettingsRejected);
            QCOMPARE(write.dialogs.MessageTexts(), QStringList{QStringLiteral("扫描信道设置错误 !")});
            QCOMPARE(write.dialogs.shown[0].caption, QStringLiteral("系统信息"));
            QCOMPARE(write.dialogs.shown[0].icon, MessageIcon::Warning);
            QCOMPARE(write.timeline.What(), QStringList());  // no byte, no wait, never disabled
            QVERIFY(write.session.Controls() == before.controls);
        } else {
            QCOMPARE(outcome, Outcome::Completed);
            QVERIFY(write.dialogs.shown.isEmpty());
            // A blank priority channel goes out as none.
            QCOMPARE(quint8(write.radio.Image().at(0x03B6)), quint8(0xFF));
        }
        QVERIFY(write.session.Configuration() == before.configuration);
    }

    void noRadio()
    {
        WriteFixture write({RadioEmulator::Fault::Silent});
        write.Configure();
        const SessionSnapshot before = write.session.Snapshot();

        QCOMPARE(write.Write(), Outcome::NoRadio);

        QCOMPARE(write.dialogs.MessageTexts(), QStringList{QStringLiteral("未连接对讲机!")});
        QCOMPARE(write.dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QCOMPARE(write.dialogs.shown[0].icon, MessageIcon::Warning);
        QVERIFY(!write.dialogs.controlsAtMessage[0].mainWindowEnabled);
        QVERIFY(!write.Saw(QStringLiteral("bar shown")));
        QCOMPARE(write.Frames(ProgrammingProtocol::WriteCommand), QStringList());
        QCOMPARE(write.timeline.What().last(), QStringLiteral("window on"));
        QVERIFY(write.session.Controls() == before.controls);
        QVERIFY(write.session.Configuration() == before.configuration);
        QVERIFY(write.link.IsOpen());
    }

    // A radio that stops answering or answers wrongly: the first rejected
    // judged answer ends the write with the message while the bar shows the
    // count so far; then the label is cleared, the bar hidden, the window
    // enabled. Blocks whose answer is not judged go on regardless. The write
    // tells how far it got: the radio accepted every block up to the fault.
    void radioStopsAnswering_data()
    {
        QTest::addColumn<RadioEmulator::Fault>("fault");
        QTest::addColumn<int>("afterBlocks");
        QTest::addColumn<QString>("lastFrame");
        QTest::addColumn<int>("barAtMessage");
        QTest::newRow("second block of slot 20") << RadioEmulator::Fault::Silent << 41 << QStringLiteral("0148") << 19;
        QTest::newRow("first block of slot 7, noticed at its second")
            << RadioEmulator::Fault::Silent << 14 << QStringLiteral("0078") << 6;
        QTest::newRow("channel numbers: the second is judged")
            << RadioEmulator::Fault::Silent << 66 << QStringLiteral("0288") << 32;
        QTest::newRow("scan settings, wrong first byte")
            << RadioEmulator::Fault::WrongFirstByte << 68 << QStringLiteral("03B0") << 32;
        QTest::newRow("band, the last block") << RadioEmulator::Fault::Silent << 72 << QStringLiteral("03D0") << 34;
        QTest::newRow("after the first block: stopped at the second, noticed at the fourth")
            << RadioEmulator::Fault::Silent << 1 << QStringLiteral("0018") << 0;
    }
    void radioStopsAnswering()
    {
        QFETCH(RadioEmulator::Fault, fault);
        QFETCH(int, afterBlocks);
        QFETCH(QString, lastFrame);
        QFETCH(int, barAtMessage);
        RadioEmulator::Options options;
        options.fault = fault;
        options.faultAfterBlocks = afterBlocks;
        WriteFixture write(options);
        write.Configure();
        const SessionSnapshot before = write.session.Snapshot();

        QCOMPARE(write.Write(), Outcome::ConnectionLost);

        QCOMPARE(write.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        QCOMPARE(write.dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QCOMPARE(write.dialogs.shown[0].icon, MessageIcon::Warning);
        const ControlState &atMessage = write.dialogs.controlsAtMessage[0];
        QVERIFY(atMessage.progressVisible);
        QCOMPARE(atMessage.progressValue, barAtMessage);
        QCOMPARE(atMessage.statusText, QStringLiteral("正在写频..."));
        QVERIFY(!atMessage.mainWindowEnabled);
        QCOMPARE(write.Frames(ProgrammingProtocol::WriteCommand).last().left(4), lastFrame);
        QCOMPARE(write.reached.blocks, 73);
        QCOMPARE(write.reached.lastAccepted, afterBlocks);
        QVERIFY(write.reached.Partial(Outcome::ConnectionLost));
        QCOMPARE(write.reached.StoppedAt(), afterBlocks + 1);

        const ControlState &after = write.session.Controls();
        QVERIFY(!after.progressVisible);
        QCOMPARE(after.statusText, QString());
        QVERIFY(after.mainWindowEnabled);
        QVERIFY(write.session.Configuration() == before.configuration);

        // What the radio took before it fell silent stays written.
        const QByteArray expected = ConfiguredImage();
        const int accepted = afterBlocks * 8 <= 0x0210 ? afterBlocks * 8 : 0x0210;
        QX_COMPARE_IMAGE(write.radio.Image().left(accepted), expected.left(accepted));
        if (lastFrame == QLatin1String("0148"))
            QCOMPARE(write.radio.Image().mid(0x0148, 8), QByteArray(8, char(0x5A)));
    }

    // Every channel empty: 32 slots of sixteen 0xFF, and a normal end.
    void allChannelsEmpty()
    {
        WriteFixture write;
        write.session.New();
        QCOMPARE(write.Write(), Outcome::Completed);
        QCOMPARE(write.radio.Image().left(0x0210), QByteArray(0x0210, char(0xFF)));
        QVERIFY(write.dialogs.shown.isEmpty());
    }

    // A write right after a write: the whole exchange again, handshake
    // included, on the port that stayed open.
    void secondWriteOnTheOpenPort()
    {
        WriteFixture write;
        write.Configure();
        QCOMPARE(write.Write(), Outcome::Completed);
        write.radio.Image().fill(char(0x5A));
        write.timeline.Clear();

        QCOMPARE(write.Write(), Outcome::Completed);
        QVERIFY(!write.Saw(QStringLiteral("open COM1")));
        QCOMPARE(write.timeline.What().mid(0, 2), Steps({"window off", "send 02"}));
        QX_COMPARE_IMAGE(write.radio.Image(), ConfiguredImage());
        QVERIFY(write.link.IsOpen());
    }
};

QTEST_GUILESS_MAIN(WriteCommandTest)
#include "tst_WriteCommand.moc"
