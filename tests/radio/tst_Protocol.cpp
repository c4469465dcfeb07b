#include "RadioEmulator.h"
#include "radio/ProgrammingProtocol.h"
#include "support/VirtualRadio.h"

#include <QtTest>

#include <deque>

namespace {

// The program and an emulated radio on a virtual clock, the port open.
struct Line {
    explicit Line(RadioEmulator::Options options = {}) : radio(options)
    {
        link.Open();
        timeline.Clear();
    }
    // The timeline from here on, with the bytes of takes left out.
    QStringList StepsFrom(qsizetype first) const
    {
        QStringList steps = timeline.WhatFrom(first);
        for (QString &step : steps)
            if (step.startsWith(QLatin1String("take")))
                step = QStringLiteral("take");
        return steps;
    }

    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    ProgrammingProtocol protocol{link, clock};
};

QString Hex(int byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

QStringList Sent(const QByteArray &bytes, const QString &between = {})
{
    QStringList steps;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0 && !between.isEmpty())
            steps << between;
        steps << QStringLiteral("send ") + Hex(quint8(bytes[i]));
    }
    return steps;
}

// A link whose takes return scripted bytes, in order, and which accepts
// every byte sent; for answers no radio in its right mind gives. Each
// scripted answer is there for the first take after a byte was sent; a take
// that waits on for more finds nothing.
class ScriptedLink : public RadioLink {
public:
    bool SetPortNumber(qint16) override { return true; }
    qint16 PortNumber() const override { return 1; }
    bool Open() override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    bool Send(quint8) override
    {
        sentSinceTake_ = true;
        return true;
    }
    QByteArray TakeReceived() override
    {
        if (takes.empty() || !sentSinceTake_)
            return {};
        sentSinceTake_ = false;
        QByteArray next = takes.front();
        takes.pop_front();
        return next;
    }
    std::deque<QByteArray> takes;

private:
    bool sentSinceTake_ = false;
};

}  // namespace

class ProtocolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handshakeSendsGreetingWithItsWaits()
    {
        Line line;
        QCOMPARE(line.protocol.PerByteDelay(), 0);
        QVERIFY(line.protocol.Handshake());
        QCOMPARE(line.protocol.PerByteDelay(), 10);

        QStringList expected{QStringLiteral("send 02"), QStringLiteral("wait 100")};
        expected << Sent("PROGRAM", QStringLiteral("wait 10"));
        expected << QStringLiteral("wait 10") << QStringLiteral("take 06")  // the radio's answer to the greeting
                 << QStringLiteral("wait 10") << QStringLiteral("send 02") << QStringLiteral("wait 100")
                 << QStringLiteral("take 51 58 39 31 34 42")  // its model, answering the second STX
                 << QStringLiteral("wait 10") << QStringLiteral("send 06") << QStringLiteral("wait 10")
                 << QStringLiteral("take 06");
        QCOMPARE(line.timeline.What(), expected);
        QCOMPARE(line.protocol.ReplyBuffer(), QByteArray("\x06", 1));
    }

    void readRequestAndReply()
    {
        Line line;
        for (int i = 0; i < 8; ++i)
            line.radio.Image()[0x03B8 + i] = char(0x11 * (i + 1));
        QVERIFY(line.protocol.Handshake());
        const qsizetype start = line.timeline.events.size();

        const std::optional<MemoryBlock> data = line.protocol.ReadBlock(0x03B8, *ReadWaitsFor(0x03B8));

        const QStringList expected{
            QStringLiteral("send 52"), QStringLiteral("wait 10"), QStringLiteral("send 03"), QStringLiteral("wait 10"),
            QStringLiteral("send B8"), QStringLiteral("wait 10"), QStringLiteral("send 08"), QStringLiteral("wait 80"),
            QStringLiteral("take 57 03 B8 08 11 22 33 44 55 66 77 88"), QStringLiteral("wait 10")};
        QCOMPARE(line.timeline.WhatFrom(start), expected);
        QCOMPARE(data, std::optional(MemoryBlock{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));
        QCOMPARE(line.protocol.ReplyBuffer().size(), 12);
    }

    void writeFrameWithTenMsBetweenBytes()
    {
        Line line;
        line.radio.Image().fill(0);
        QVERIFY(line.protocol.Handshake());
        const qsizetype start = line.timeline.events.size();

        MemoryBlock erased;
        erased.fill(0xFF);
        QVERIFY(line.protocol.WriteBlock(0x0008, erased, *WriteWaitsFor(0x0008)));

        QStringList expected = Sent(QByteArray::fromHex("570008 08 FFFFFFFFFFFFFFFF"), QStringLiteral("wait 10"));
        expected << QStringLiteral("wait 10") << QStringLiteral("take 06");
        QCOMPARE(line.timeline.WhatFrom(start), expected);
        QCOMPARE(line.radio.Image().mid(0, 16), QByteArray(8, 0) + QByteArray(8, char(0xFF)));
    }

    // Every block of the read command, with the waits the read table gives it,
    // written out step by step; a radio whose answers begin with a NAK shows
    // which answers are judged.
    void readBlockWaits_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("leadIn");
        QTest::addColumn<int>("beforeTake");
        QTest::addColumn<int>("afterTake");
        QTest::addColumn<int>("beforeAck");
        QTest::addColumn<int>("afterAck");  // -1: the blocking pause
        QTest::addColumn<bool>("judged");
        QTest::addColumn<int>("trailing");
        QTest::newRow("slot 0 first") << 0x0000 << 0 << 80 << 0 << 10 << 10 << false << 0;
        QTest::newRow("slot 0 second") << 0x0008 << 10 << 80 << 0 << 10 << 10 << true << 10;
        QTest::newRow("slot 7 first") << 0x0070 << 0 << 80 << 0 << 10 << 10 << false << 0;
        QTest::newRow("slot 15 second") << 0x00F8 << 10 << 80 << 0 << 10 << 10 << true << 10;
        QTest::newRow("slot 16 first") << 0x0100 << 0 << 80 << 0 << 10 << 10 << false << 0;
        QTest::newRow("slot 16 second") << 0x0108 << 0 << 80 << 10 << 0 << -1 << true << 0;
        QTest::newRow("slot 31 first") << 0x01F0 << 0 << 80 << 0 << 10 << 10 << false << 0;
        QTest::newRow("slot 31 second") << 0x01F8 << 0 << 80 << 10 << 0 << -1 << true << 0;
        QTest::newRow("0200") << 0x0200 << 0 << 80 << 10 << 0 << 10 << false << 0;
        QTest::newRow("0208") << 0x0208 << 0 << 80 << 10 << 0 << 10 << true << 10;
        QTest::newRow("03B0") << 0x03B0 << 0 << 80 << 10 << 0 << 10 << true << 0;
        QTest::newRow("03B8") << 0x03B8 << 0 << 80 << 10 << 0 << 10 << false << 10;
        QTest::newRow("03C0") << 0x03C0 << 0 << 80 << 10 << 10 << 10 << true << 0;
        QTest::newRow("03D0") << 0x03D0 << 10 << 100 << 20 << 10 << 10 << false << 10;
        QTest::newRow("03E0") << 0x03E0 << 0 << 80 << 10 << 0 << 10 << false << 10;
        QTest::newRow("03E8") << 0x03E8 << 0 << 80 << 10 << 0 << 10 << true << 0;
        QTest::newRow("03F0") << 0x03F0 << 0 << 80 << 10 << 0 << 10 << false << 0;
        QTest::newRow("03F8") << 0x03F8 << 0 << 80 << 10 << 0 << 10 << true << 0;
    }
    void readBlockWaits()
    {
        QFETCH(int, address);
        QFETCH(int, leadIn);
        QFETCH(int, beforeTake);
        QFETCH(int, afterTake);
        QFETCH(int, beforeAck);
        QFETCH(int, afterAck);
        QFETCH(bool, judged);
        QFETCH(int, trailing);
        const auto waits = ReadWaitsFor(quint16(address));
        QVERIFY(waits);

        auto wait = [](int ms) { return ms > 0 ? QStringList{QStringLiteral("wait %1").arg(ms)} : QStringList{}; };
        QStringList expected = wait(leadIn);
        expected << Sent(QByteArray::fromHex("52") + char(address >> 8) + char(address & 0xFF) + char(8),
                         QStringLiteral("wait 10"))
                 << wait(beforeTake) << QStringLiteral("take") << wait(afterTake) << wait(beforeAck)
                 << QStringLiteral("send 06")
                 << (afterAck < 0 ? QStringList{QStringLiteral("pause")} : wait(afterAck)) << QStringLiteral("take")
                 << wait(trailing);

        Line good;
        QVERIFY(good.protocol.Handshake());
        const qsizetype start = good.timeline.events.size();
        good.protocol.ReadBlock(quint16(address), *waits);
        QVERIFY(good.protocol.AcknowledgeBlock(*waits));
        good.protocol.TrailingWait(*waits);
        QCOMPARE(good.StepsFrom(start), expected);
        // The radio's ACK has arrived by the time it is taken, also after the
        // blocking pause.
        QCOMPARE(good.protocol.ReplyBuffer(), QByteArray("\x06", 1));

        Line nak({RadioEmulator::Fault::WrongFirstByte});
        nak.protocol.Handshake();
        nak.protocol.ReadBlock(quint16(address), *waits);
        QCOMPARE(nak.protocol.AcknowledgeBlock(*waits), !judged);
        QCOMPARE(nak.protocol.ReplyBuffer(), QByteArray("\x15\x06", 2));
    }

    // Every block of the write command with the waits the write table gives it.
    void writeBlockWaits_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("leadIn");
        QTest::addColumn<int>("beforeTake");
        QTest::addColumn<bool>("judged");
        QTest::newRow("0000") << 0x0000 << 0 << 10 << false;
        QTest::newRow("0008") << 0x0008 << 0 << 10 << false;
        QTest::newRow("slot 1 first") << 0x0010 << 10 << 10 << false;
        QTest::newRow("slot 1 second") << 0x0018 << 0 << 40 << true;
        QTest::newRow("slot 15 first") << 0x00F0 << 10 << 10 << false;
        QTest::newRow("slot 15 second") << 0x00F8 << 0 << 40 << true;
        QTest::newRow("slot 16 first") << 0x0100 << 10 << 20 << true;
        QTest::newRow("slot 16 second") << 0x0108 << 10 << 20 << true;
        QTest::newRow("slot 31 second") << 0x01F8 << 10 << 20 << true;
        QTest::newRow("0200") << 0x0200 << 10 << 20 << true;
        QTest::newRow("0208") << 0x0208 << 10 << 50 << true;
        QTest::newRow("0280") << 0x0280 << 10 << 100 << false;
        QTest::newRow("0288") << 0x0288 << 10 << 100 << true;
        QTest::newRow("03B0") << 0x03B0 << 10 << 100 << true;
        QTest::newRow("03B8") << 0x03B8 << 10 << 100 << false;
        QTest::newRow("03C0") << 0x03C0 << 5 << 100 << true;
        QTest::newRow("03C8") << 0x03C8 << 10 << 100 << false;
        QTest::newRow("03D0") << 0x03D0 << 10 << 100 << true;
    }
    void writeBlockWaits()
    {
        QFETCH(int, address);
        QFETCH(int, leadIn);
        QFETCH(int, beforeTake);
        QFETCH(bool, judged);
        const auto waits = WriteWaitsFor(quint16(address));
        QVERIFY(waits);
        const MemoryBlock data{1, 2, 3, 4, 5, 6, 7, 8};

        QStringList expected;
        if (leadIn > 0)
            expected << QStringLiteral("wait %1").arg(leadIn);
        expected << Sent(QByteArray::fromHex("57") + char(address >> 8) + char(address & 0xFF)
                             + QByteArray::fromHex("08 0102030405060708"),
                         QStringLiteral("wait 10"))
                 << QStringLiteral("wait %1").arg(beforeTake) << QStringLiteral("take");

        Line good;
        QVERIFY(good.protocol.Handshake());
        const qsizetype start = good.timeline.events.size();
        QVERIFY(good.protocol.WriteBlock(quint16(address), data, *waits));
        QCOMPARE(good.StepsFrom(start), expected);
        QCOMPARE(good.radio.Image().mid(address, 8), QByteArray::fromHex("0102030405060708"));

        Line nak({RadioEmulator::Fault::WrongFirstByte});
        nak.protocol.Handshake();
        QCOMPARE(nak.protocol.WriteBlock(quint16(address), data, *waits), !judged);
    }

    void blocksOutsideTheCommandsHaveNoWaits()
    {
        QVERIFY(!ReadWaitsFor(0x0280));   // written, never read
        QVERIFY(!WriteWaitsFor(0x03E0));  // read, never written
        QVERIFY(!ReadWaitsFor(0x0204));   // not the start of a block
        QVERIFY(!ReadWaitsFor(0x0210));   // beyond slot 32
    }

    // The answer to the handshake's final ACK decides; what came before it
    // was taken and dropped, so it never counts.
    void handshakeAcceptance_data()
    {
        QTest::addColumn<QByteArray>("greetingAnswer");
        QTest::addColumn<QByteArray>("stxAnswer");
        QTest::addColumn<QByteArray>("finalAnswer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ACK") << QByteArray() << QByteArray() << QByteArray("\x06", 1) << true;
        QTest::newRow("ACK then more") << QByteArray() << QByteArray() << QByteArray("\x06\x41\x42", 3) << true;
        QTest::newRow("NAK then ACK") << QByteArray() << QByteArray() << QByteArray("\x15\x06", 2) << false;
        QTest::newRow("zero byte") << QByteArray() << QByteArray() << QByteArray(1, 0) << false;
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("earlier ACKs do not count") << QByteArray("\x06", 1) << QByteArray("\x06", 1) << QByteArray()
                                                   << false;
        QTest::newRow("earlier noise does not count") << QByteArray("\x15", 1) << QByteArray("\x15\x15", 2)
                                                      << QByteArray("\x06", 1) << true;
    }
    void handshakeAcceptance()
    {
        QFETCH(QByteArray, greetingAnswer);
        QFETCH(QByteArray, stxAnswer);
        QFETCH(QByteArray, finalAnswer);
        QFETCH(bool, accepted);
        Timeline timeline;
        VirtualClock clock(timeline);
        ScriptedLink link;
        link.takes = {greetingAnswer, stxAnswer, finalAnswer};
        ProgrammingProtocol protocol(link, clock);

        QCOMPARE(protocol.Handshake(), accepted);
        QCOMPARE(protocol.ReplyBuffer(), finalAnswer);
        QCOMPARE(protocol.AnswerAccepted(), accepted);
    }

    // A read reply is found by its length and position: 12 bytes, the first
    // four a header that is not examined when nothing is owed, then the 8
    // data bytes; bytes after the 12th are ignored. A reply still short when
    // the grace of the exchange has passed gives nothing, which fails the
    // read.
    void readReplyIsFoundByLengthAndPosition_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("data");  // empty: nothing
        QTest::addColumn<int>("lasts");        // virtual ms from the request's first byte
        const QByteArray data = QByteArray::fromHex("0102030405060708");
        const int inTime = 3 * 11 + 81;
        const int afterTheGrace = inTime + 300;
        QTest::newRow("57 hi lo 08") << QByteArray::fromHex("570010 08 0102030405060708") << data << inTime;
        QTest::newRow("another address in it") << QByteArray::fromHex("570018 08 0102030405060708") << data << inTime;
        QTest::newRow("52 00 00 08") << QByteArray::fromHex("520000 08 0102030405060708") << data << inTime;
        QTest::newRow("a header beginning with 06") << QByteArray::fromHex("06AABB CC 0102030405060708") << data
                                                    << inTime;
        QTest::newRow("all 06") << QByteArray::fromHex("060606 06 0102030405060708") << data << inTime;
        QTest::newRow("and more after it") << QByteArray::fromHex("570010 08 0102030405060708 0909") << data << inTime;
        QTest::newRow("one byte short") << QByteArray::fromHex("570010 08 01020304050607") << QByteArray()
                                        << afterTheGrace;
        QTest::newRow("an ACK alone") << QByteArray::fromHex("06") << QByteArray() << afterTheGrace;
        QTest::newRow("nothing") << QByteArray() << QByteArray() << afterTheGrace;
    }
    void readReplyIsFoundByLengthAndPosition()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, data);
        QFETCH(int, lasts);
        Timeline timeline;
        VirtualClock clock(timeline);
        ScriptedLink link;
        ProgrammingProtocol protocol(link, clock);
        protocol.Handshake();  // sets the per-byte wait; the script answers nothing to it
        link.takes = {reply};
        const quint32 before = clock.Now();

        const std::optional<MemoryBlock> block = protocol.ReadBlock(0x0010, *ReadWaitsFor(0x0010));

        QCOMPARE(block.has_value(), !data.isEmpty());
        if (block)
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(block->data()), 8), data);
        QCOMPARE(protocol.ReplyBuffer(), reply);
        QCOMPARE(int(clock.Now() - before), lasts);
    }

    // Where answers to ACKs are owed, up to that many 06 bytes in front may
    // be late answers: each place they leave open whose header fits what
    // the earlier replies showed is a candidate, and the reply is taken only
    // when one candidate is left (or all carry the same data). The header is
    // learnt from the replies to 0x0000 and 0x0008 below; the reply taken is
    // the one for 0x0010.
    void replyAfterLateAnswers_data()
    {
        QTest::addColumn<QByteArray>("header0000");
        QTest::addColumn<QByteArray>("header0008");
        QTest::addColumn<QByteArray>("taken");
        QTest::addColumn<int>("owed");
        QTest::addColumn<int>("offset");  // -1: nothing
        const QByteArray d = "0102030405060708";
        QTest::newRow("57 hi lo 08, one late ACK") << QByteArray("57000008") << QByteArray("57000808")
                                                   << QByteArray("06 57001008" + d) << 1 << 1;
        QTest::newRow("nothing came late") << QByteArray("57000008") << QByteArray("57000808")
                                           << QByteArray("57001008" + d) << 1 << 0;
        QTest::newRow("two late ACKs") << QByteArray("57000008") << QByteArray("57000808")
                                       << QByteArray("0606 57001008" + d) << 2 << 2;
        QTest::newRow("an 06 in front with nothing owed: part of the reply")
            << QByteArray("57000008") << QByteArray("57000808") << QByteArray("06 57001008" + d) << 0 << 0;
        QTest::newRow("a fixed header beginning with 06") << QByteArray("06AABBCC") << QByteArray("06AABBCC")
                                                          << QByteArray("06 06AABBCC" + d) << 1 << 1;
        QTest::newRow("a fixed header beginning with 06, the late ACK never came")
            << QByteArray("06AABBCC") << QByteArray("06AABBCC") << QByteArray("06AABBCC" + d) << 1 << 0;
        QTest::newRow("the address low byte first") << QByteArray("00000000") << QByteArray("08000000")
                                                    << QByteArray("06 10000000" + d) << 1 << 1;
        QTest::newRow("06 hi lo 06") << QByteArray("06000006") << QByteArray("06000806")
                                     << QByteArray("06 06001006" + d) << 1 << 1;
        QTest::newRow("all 06: cannot be told apart") << QByteArray("06060606") << QByteArray("06060606")
                                                      << QByteArray("06 06060606" + d) << 1 << -1;
        QTest::newRow("all 06 and data alike") << QByteArray("06060606") << QByteArray("06060606")
                                               << QByteArray("06 06060606 0606060606060606") << 1 << 0;
        QTest::newRow("a fitting place still short: may still be coming")
            << QByteArray("06AABBCC") << QByteArray("06AABBCC") << QByteArray("06 06AABBCC 01020304050607") << 1
            << -1;
        QTest::newRow("a fixed byte that changed: no place fits")
            << QByteArray("57000008") << QByteArray("57000808") << QByteArray("06 58001008" + d) << 1 << -1;
        QTest::newRow("an echo that stopped echoing: no place fits")
            << QByteArray("57000008") << QByteArray("57000808") << QByteArray("06 57001808" + d) << 1 << -1;
        QTest::newRow("a byte that has shown to be no fixed byte or echo is not compared")
            << QByteArray("57000008") << QByteArray("57010808") << QByteArray("06 57051008" + d) << 1 << 1;
    }
    void replyAfterLateAnswers()
    {
        QFETCH(QByteArray, header0000);
        QFETCH(QByteArray, header0008);
        QFETCH(QByteArray, taken);
        QFETCH(int, owed);
        QFETCH(int, offset);
        ReplyHeader header;
        header.Learn(QByteArray::fromHex(header0000), 0x0000);
        header.Learn(QByteArray::fromHex(header0008), 0x0008);

        const std::optional<qsizetype> found =
            ProgrammingProtocol::ReplyOffset(QByteArray::fromHex(taken), 0x0010, owed, header);

        QCOMPARE(found.has_value(), offset >= 0);
        if (found)
            QCOMPARE(*found, qsizetype(offset));
    }

    void silentRadioRejectsHandshake()
    {
        Line line({RadioEmulator::Fault::Silent});
        QVERIFY(!line.protocol.Handshake());
        QVERIFY(line.protocol.ReplyBuffer().isEmpty());
    }

    // After the port was closed nothing goes out and nothing comes in; the
    // earlier operation's accepted answer is not reused.
    void closedPortRejectsHandshake()
    {
        Line line;
        QVERIFY(line.protocol.Handshake());
        line.link.Close();
        const qsizetype start = line.timeline.events.size();
        QVERIFY(!line.protocol.Handshake());
        QVERIFY(line.protocol.ReplyBuffer().isEmpty());
        QVERIFY(line.timeline.WhatFrom(start).filter(QStringLiteral("send")).isEmpty());
    }

    // A radio that goes quiet during the blocks is noticed at the next judged
    // answer, not before.
    void radioStoppingIsNoticedAtTheNextJudgedAnswer()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::Silent;
        options.faultAfterBlocks = 2;  // answers slot 1 of a write, then nothing
        Line line(options);
        QVERIFY(line.protocol.Handshake());
        const MemoryBlock data{};
        QVERIFY(line.protocol.WriteBlock(0x0010, data, *WriteWaitsFor(0x0010)));
        QVERIFY(line.protocol.WriteBlock(0x0018, data, *WriteWaitsFor(0x0018)));
        QVERIFY(line.protocol.WriteBlock(0x0020, data, *WriteWaitsFor(0x0020)));  // not judged
        QVERIFY(line.protocol.ReplyBuffer().isEmpty());
        QVERIFY(!line.protocol.WriteBlock(0x0028, data, *WriteWaitsFor(0x0028)));
    }

    // An answer that a slow cable delivers after its take's wait is waited
    // for, up to the exchange's grace of 300 ms, and taken as soon as it is
    // complete; one in time is taken when the wait ends, as always. The
    // exchange lasts the given virtual ms; the take waits on only when late.
    // An answer to an ACK or a write later still lands in front of the next
    // read reply and is dropped there: that reply gives its own data.
    void lateAnswerTakes_data()
    {
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<int>("latency");
        QTest::addColumn<int>("lasts");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("waitedOn");
        // The ACK after a first block: taken 11 ms after our ACK; the answer
        // comes 2 ms + the latency after it.
        QTest::newRow("ack, in time") << "ack" << 0 << 22 << true << false;
        QTest::newRow("ack, 9 ms late: still in time") << "ack" << 9 << 22 << true << false;
        QTest::newRow("ack, 15 ms late") << "ack" << 15 << 11 + 17 << true << true;
        QTest::newRow("ack, 250 ms late") << "ack" << 250 << 11 + 252 << true << true;
        QTest::newRow("ack, at the end of the grace") << "ack" << 309 << 11 + 311 << true << true;
        QTest::newRow("ack, past the grace") << "ack" << 310 << 11 + 311 << false << true;
        // A read reply of 12 bytes, a byte a millisecond, taken 81 ms after
        // the request's last byte.
        QTest::newRow("read reply, in time") << "read" << 0 << 125 << true << false;
        QTest::newRow("read reply, partly in when its wait ends") << "read" << 75 << 44 + 88 << true << true;
        QTest::newRow("read reply, 250 ms late") << "read" << 250 << 44 + 263 << true << true;
        QTest::newRow("read reply, last byte at the end of the grace") << "read" << 368 << 44 + 381 << true << true;
        QTest::newRow("read reply, last byte past the grace") << "read" << 369 << 44 + 381 << false << true;
        // The answer to a write request, taken 41 ms after its last byte.
        QTest::newRow("write, in time") << "write" << 0 << 162 << true << false;
        QTest::newRow("write, 45 ms late") << "write" << 45 << 121 + 47 << true << true;
        QTest::newRow("write, at the end of the grace") << "write" << 339 << 121 + 341 << true << true;
        QTest::newRow("write, past the grace") << "write" << 340 << 121 + 341 << false << true;
    }
    void lateAnswerTakes()
    {
        QFETCH(QString, exchange);
        QFETCH(int, latency);
        QFETCH(int, lasts);
        QFETCH(bool, complete);
        QFETCH(bool, waitedOn);
        Line line;
        for (int i = 0; i < 16; ++i)
            line.radio.Image()[0x0010 + i] = char(0xA0 + i);
        QVERIFY(line.protocol.Handshake());
        const ReadWaits firstBlock = *ReadWaitsFor(0x0010);
        const ReadWaits secondBlock = *ReadWaitsFor(0x0018);
        if (exchange != QLatin1String("write")) {
            QVERIFY(line.protocol.ReadBlock(0x0010, firstBlock));
            if (exchange == QLatin1String("read"))
                QVERIFY(line.protocol.AcknowledgeBlock(firstBlock));
        }
        // The cable holds back the answer to the last byte of this exchange.
        const quint8 lateAfter = exchange == QLatin1String("ack") ? 0x06 : 0x08;
        int count = 0;
        line.link.answerLatency = [&](quint8 sent, const QByteArray &) {
            ++count;
            const bool last = exchange == QLatin1String("write") ? count == 12 : sent == lateAfter;
            return last ? latency : 0;
        };
        const qsizetype start = line.timeline.events.size();
        const quint32 before = line.clock.Now();

        std::optional<MemoryBlock> data;
        if (exchange == QLatin1String("ack")) {
            QVERIFY(line.protocol.AcknowledgeBlock(firstBlock));  // not judged
            QCOMPARE(line.protocol.ReplyBuffer(), complete ? QByteArray("\x06", 1) : QByteArray());
        } else if (exchange == QLatin1String("read")) {
            data = line.protocol.ReadBlock(0x0018, secondBlock);
            QCOMPARE(line.protocol.ReplyBuffer().size(), complete ? 12 : 11);
            QCOMPARE(data.has_value(), complete);
        } else {
            QCOMPARE(line.protocol.WriteBlock(0x0018, MemoryBlock{1, 2, 3, 4, 5, 6, 7, 8}, *WriteWaitsFor(0x0018)),
                     complete);
        }
        QCOMPARE(int(line.clock.Now() - before), lasts);
        QCOMPARE(line.timeline.WhatFrom(start).contains(QStringLiteral("wait on 300")), waitedOn);
        if (exchange == QLatin1String("read"))
            return;

        // The next read reply holds its own data: an answer taken within the
        // grace left nothing over, and one later still comes in front of it
        // as an ACK, which the header learnt from the reply to 0x0010 tells
        // from the reply. After the write no reply has been seen yet, so the
        // reply one place on cannot be told apart: no data, never other data.
        line.link.answerLatency = nullptr;
        const bool write = exchange == QLatin1String("write");
        const std::optional<MemoryBlock> expected =
            write && !complete ? std::nullopt
            : write            ? std::optional(MemoryBlock{1, 2, 3, 4, 5, 6, 7, 8})
                               : std::optional(MemoryBlock{0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF});
        data = line.protocol.ReadBlock(0x0018, secondBlock);
        QCOMPARE(data, expected);
        QCOMPARE(line.protocol.ReplyBuffer().size(), complete ? 12 : 13);
        QCOMPARE(LeadingAcks(line.protocol.ReplyBuffer()), complete ? 0 : 1);
    }

    // The takes of the handshake on a slow cable: the answers to the greeting
    // and to the second STX have no known length, so a late one is complete
    // once the line has been quiet for 5 ms; the final answer is one byte.
    // With no radio at all the handshake lasts one grace time longer than
    // its waits, not three.
    void handshakeOnASlowCable_data()
    {
        QTest::addColumn<int>("latency");  // -1: no radio
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("lasts");
        QTest::addColumn<int>("takesWaitedOn");
        QTest::newRow("in time") << 0 << true << 312 << 0;
        QTest::newRow("greeting answer a little late, still quiet in time") << 4 << true << 312 << 0;
        // The greeting's ACK comes 17 ms after "M" and is taken 5 ms later;
        // the final ACK 17 ms after ours.
        QTest::newRow("15 ms late") << 15 << true << 312 + 11 + 6 << 2;
        QTest::newRow("40 ms late") << 40 << true << 312 + 36 + 31 << 2;
        QTest::newRow("no radio") << -1 << false << 312 + 40 << 1;
    }
    void handshakeOnASlowCable()
    {
        QFETCH(int, latency);
        QFETCH(bool, accepted);
        QFETCH(int, lasts);
        QFETCH(int, takesWaitedOn);
        RadioEmulator::Options options;
        if (latency < 0)
            options.fault = RadioEmulator::Fault::Silent;
        Line line(options);
        line.link.answerLatency = [&](quint8, const QByteArray &) { return qMax(latency, 0); };
        const quint32 before = line.clock.Now();

        QCOMPARE(line.protocol.Handshake(), accepted);

        QCOMPARE(int(line.clock.Now() - before), lasts);
        QCOMPARE(line.timeline.What().filter(QStringLiteral("wait on")).size(), takesWaitedOn);
        // The same ten bytes go out whatever the cable does.
        QStringList expected = Sent(QByteArray("\x02PROGRAM\x02\x06", 10));
        QCOMPARE(line.StepsFrom(0).filter(QRegularExpression(QStringLiteral("^send"))), expected);
    }

    // The grace time is the protocol's to set; 0 takes what is there when
    // the wait ends, and nothing waits on.
    void graceTimeIsAdjustable()
    {
        Line line;
        line.protocol.LateAnswers().handshakeGraceMs = 0;
        line.link.answerLatency = [](quint8, const QByteArray &) { return 15; };
        QVERIFY(!line.protocol.Handshake());
        QCOMPARE(line.timeline.What().filter(QStringLiteral("wait on 0")).size(), 2);
    }
};

QTEST_GUILESS_MAIN(ProtocolTest)
#include "tst_Protocol.moc"
