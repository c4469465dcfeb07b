// The wire trace over the emulated radio on a virtual clock: the exact lines
// of an exchange, a late answer, waits outside an exchange, and a trace that
// is off or cannot be written.

#include "RadioEmulator.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/WireTrace.h"
#include "support/VirtualRadio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The emulated radio with a traced line in front of it, on a virtual clock
// that starts at 1000 ms, the port open.
struct TracedBench {
    TracedBench()
    {
        link.Open();
        timeline.Clear();
    }
    QString TracePath() const { return folder.filePath(QStringLiteral("wire.trace")); }
    QStringList TraceLines()
    {
        trace.Flush();
        return FileLines();
    }
    // What the file holds now, without writing out what is pending.
    QStringList FileLines() const
    {
        QFile file(TracePath());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no file)")};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    Timeline timeline;
    VirtualClock clock{timeline, 1000};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    WireTrace trace;
    TracedLine line{trace, link, clock};
    ProgrammingProtocol protocol{line.Link(), line.Timing()};
};

QString Line(const char *time, const char *event, const char *step)
{
    return QStringLiteral("%1  %2  %3")
        .arg(QString::fromLatin1(time), 12)
        .arg(QString::fromLatin1(event), -10)
        .arg(QString::fromLatin1(step));
}

}  // namespace

class WireTraceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A read block and its acknowledgement, line by line: each byte sent or
    // taken and each wait, with its time and its step. The last reply byte
    // arrives 12 ms after the request and is taken after the 80 ms wait.
    void readBlockLineByLine()
    {
        TracedBench bench;
        bench.radio.Image().replace(0x03B8, 8, QByteArray::fromHex("0102030405060708"));
        QVERIFY(bench.protocol.Handshake());
        QVERIFY(bench.trace.Start(bench.TracePath()));
        const ReadWaits waits = *ReadWaitsFor(0x03B8);
        bench.protocol.ReadBlock(0x03B8, waits);
        QVERIFY(bench.protocol.AcknowledgeBlock(waits));
        bench.protocol.TrailingWait(waits);

        QStringList expected{
            Line("1312.000", "send 52", "read 0x03B8"), Line("1312.000", "wait 10", "read 0x03B8"),
            Line("1323.000", "send 03", "read 0x03B8"), Line("1323.000", "wait 10", "read 0x03B8"),
            Line("1334.000", "send B8", "read 0x03B8"), Line("1334.000", "wait 10", "read 0x03B8"),
            Line("1345.000", "send 08", "read 0x03B8"), Line("1345.000", "wait 80", "read 0x03B8")};
        for (const char *taken : {"57", "03", "B8", "08", "01", "02", "03", "04", "05", "06", "07", "08"})
            expected << Line("1426.000", QByteArray("take ").append(taken).constData(), "read 0x03B8");
        expected << Line("1426.000", "wait 10", "read 0x03B8") << Line("1437.000", "send 06", "ack 0x03B8")
                 << Line("1437.000", "wait 10", "ack 0x03B8") << Line("1448.000", "take 06", "ack 0x03B8")
                 << Line("1448.000", "wait 10", "ack 0x03B8");
        QCOMPARE(bench.TraceLines(), expected);
    }

    // A late answer: the take that found nothing, the take waiting on, the
    // byte taken late. The blocking pause and a write show too.
    void lateAnswerPauseAndWrite()
    {
        TracedBench bench;
        QVERIFY(bench.protocol.Handshake());
        const ReadWaits secondBlock = *ReadWaitsFor(0x0108);  // the blocking pause after its ACK
        bench.protocol.ReadBlock(0x0108, secondBlock);
        QVERIFY(bench.trace.Start(bench.TracePath()));
        bench.link.answerLatency = [](quint8 sent, const QByteArray &) { return sent == 0x06 ? 30 : 0; };
        QVERIFY(bench.protocol.AcknowledgeBlock(secondBlock));
        bench.link.answerLatency = nullptr;
        QVERIFY(bench.protocol.WriteBlock(0x0010, MemoryBlock{1, 2, 3, 4, 5, 6, 7, 8}, *WriteWaitsFor(0x0010)));

        const QStringList lines = bench.TraceLines();
        QCOMPARE(lines.mid(0, 5), (QStringList{Line("1437.000", "send 06", "ack 0x0108"),
                                               Line("1437.000", "pause", "ack 0x0108"),
                                               Line("1457.000", "take --", "ack 0x0108"),
                                               Line("1457.000", "wait on 300", "ack 0x0108"),
                                               Line("1469.000", "late 06", "ack 0x0108")}));
        QCOMPARE(lines.mid(5, 3), (QStringList{Line("1469.000", "wait 10", "write 0x0010"),
                                               Line("1480.000", "send 57", "write 0x0010"),
                                               Line("1480.000", "wait 10", "write 0x0010")}));
        QCOMPARE(lines.last(), Line("1612.000", "take 06", "write 0x0010"));
        QCOMPARE(lines.size(), 5 + 1 + 12 + 11 + 1 + 1);
    }

    // The handshake's steps are named; waits outside an exchange (a login
    // window's, say) are not written. The file is complete once a step ends.
    void onlyTheExchangeIsWritten()
    {
        TracedBench bench;
        QVERIFY(bench.trace.Start(bench.TracePath()));
        bench.line.Timing().Delay(100);  // no step: not part of an exchange
        QVERIFY(bench.protocol.Handshake());
        // Written out when the step ends, not only before the next wait.
        const QStringList lines = bench.FileLines();
        QCOMPARE(lines, bench.TraceLines());
        QCOMPARE(lines.first(), Line("1101.000", "send 02", "handshake"));
        QCOMPARE(lines.filter(QStringLiteral("handshake")).size(), lines.size());
        QCOMPARE(lines.last(), Line("1413.000", "take 06", "handshake"));
    }

    // Off, nothing is written and the line behaves exactly as without the
    // trace; a file that cannot be written leaves the trace off with the
    // reason.
    void offOrUnwritable()
    {
        TracedBench traced;
        QVERIFY(!traced.trace.IsOn());
        QVERIFY(traced.protocol.Handshake());
        Timeline plainTimeline;
        VirtualClock plainClock(plainTimeline, 1000);
        RadioEmulator plainRadio;
        EmulatedLink plainLink(plainClock, plainTimeline, plainRadio);
        plainLink.Open();
        plainTimeline.Clear();
        ProgrammingProtocol plain(plainLink, plainClock);
        QVERIFY(plain.Handshake());
        QCOMPARE(traced.timeline.What(), plainTimeline.What());
        QCOMPARE(traced.clock.Now(), plainClock.Now());
        QVERIFY(!QFile::exists(traced.TracePath()));

        QString error;
        QVERIFY(!traced.trace.Start(traced.folder.filePath(QStringLiteral("missing/wire.trace")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!traced.trace.IsOn());
    }

    // Starting replaces what the file held.
    void startReplacesTheFile()
    {
        TracedBench bench;
        QFile old(bench.TracePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier run\n");
        old.close();
        QVERIFY(bench.trace.Start(bench.TracePath()));
        QVERIFY(bench.protocol.Handshake());
        QVERIFY(!bench.TraceLines().join(QLatin1Char('\n')).contains(QStringLiteral("earlier")));
    }
};

QTEST_GUILESS_MAIN(WireTraceTest)
#include "tst_WireTrace.moc"
