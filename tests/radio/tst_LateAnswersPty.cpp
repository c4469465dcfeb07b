// Late answers over a real pseudo-terminal, with the real serial link and the
// real clock: a slow cable played by the virtual radio program, answers in
// time that no take waits on, and the failures a slow cable must not hide.

#include "PtyRadio.h"
#include "radio/Clock.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WireTrace.h"
#include "radio/WriteCommand.h"
#include "support/RadioCommandFixture.h"
#include "support/SampleRadio.h"
#include "support/SettlingClock.h"
#include "support/WireLog.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Outcome = RadioCommandOutcome;

// The program's side of the line: the serial port on COM1, the session with
// the sample window, and a wire trace in `folder`. `link` and `clock` are
// what the protocol sees.
struct ProgramSide {
    ProgramSide(const QTemporaryDir &folder, RadioLink &link, Clock &clock) : line(trace, link, clock)
    {
        dialogs.session = &session;
        SampleRadio::PrepareWindow(session);
        trace.Start(TracePath(folder));
    }
    static QString TracePath(const QTemporaryDir &folder) { return folder.filePath(QStringLiteral("wire.trace")); }
    RadioCommandParts Parts() { return {session, protocol, line.Link(), line.Timing(), ports, dialogs}; }
    // The lines of the trace that mark a take waiting on for a late answer.
    QStringList TakesWaitedOn(const QTemporaryDir &folder)
    {
        trace.Flush();
        QFile file(TracePath(folder));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no trace)")};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')).filter(QStringLiteral("wait on"));
    }

    WireTrace trace;
    TracedLine line;
    WatchingDialogs dialogs;
    ConfigurationSession session{dialogs};
    PortSelection ports{line.Link()};
    ProgrammingProtocol protocol{line.Link(), line.Timing()};
};

// The virtual radio on its own thread in this process, linked as COM1.
struct InProcessRadio {
    explicit InProcessRadio(RadioEmulator::Options options = {}) : radio(options)
    {
        QString error;
        opened = folder.isValid() && radio.Open(folder.filePath(QStringLiteral("radio")), &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        qputenv("QX914B_COM1", QFile::encodeName(folder.filePath(QStringLiteral("radio"))));
        radio.WithRadio([](RadioEmulator &emulator) { emulator.Image() = SampleRadio::Image(); });
        radio.Start();
    }
    QTemporaryDir folder;
    PtyRadio radio;
    bool opened = false;
};

}  // namespace

class LateAnswersPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A cable 30 ms late and up to 5 ms more, played by the virtual radio
    // program: a full read gives the radio's configuration, and writing it
    // back gives the radio exactly the memory and the frames that the same
    // write gives a radio on a quick cable.
    void slowCableReadAndWriteBack()
    {
        QTemporaryDir folder;
        const QString link = folder.filePath(QStringLiteral("radio"));
        const QString load = folder.filePath(QStringLiteral("load.bin"));
        const QString save = folder.filePath(QStringLiteral("save.bin"));
        const QString log = folder.filePath(QStringLiteral("radio.log"));
        QFile image(load);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(SampleRadio::Image());
        image.close();

        QProcess radio;
        radio.setProcessChannelMode(QProcess::ForwardedChannels);
        radio.start(QStringLiteral(QX_BINARY_DIR "/tools/qx914b-virtual-radio"),
                    {QStringLiteral("--link"), link, QStringLiteral("--load"), load, QStringLiteral("--save"), save,
                     QStringLiteral("--log"), log, QStringLiteral("--latency"), QStringLiteral("30"),
                     QStringLiteral("--jitter"), QStringLiteral("5"), QStringLiteral("--seed"), QStringLiteral("7")});
        QVERIFY(radio.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).isSymLink(), 10000);
        qputenv("QX914B_COM1", QFile::encodeName(link));

        SerialLink serial;
        SystemClock clock;
        ProgramSide program(folder, serial, clock);
        // The cable's lateness comes on top of whatever a loaded machine adds
        // to a pseudo-terminal; the handshake's short grace is pinned on the
        // virtual clock, so here it is generous.
        program.protocol.LateAnswers().handshakeGraceMs = 150;
        const RadioConfiguration before = program.session.Configuration();
        QVERIFY(serial.Open());

        QCOMPARE(ReadCommand(program.Parts()).Run(), Outcome::Completed);
        QVERIFY(program.dialogs.shown.isEmpty());
        QVERIFY(program.session.Configuration() == SampleRadio::AfterRead(before));
        QVERIFY(!program.TakesWaitedOn(folder).isEmpty());  // the cable was slow indeed

        RadioCommandFixture quick;
        quick.radio.Image() = SampleRadio::Image();
        quick.session.Restore(program.session.Snapshot());
        QCOMPARE(WriteCommand(quick.Parts()).Run(), Outcome::Completed);

        QCOMPARE(WriteCommand(program.Parts()).Run(), Outcome::Completed);
        QVERIFY(program.dialogs.shown.isEmpty());
        serial.Close();
        radio.terminate();
        QVERIFY(radio.waitForFinished(10000));
        QCOMPARE(radio.exitCode(), 0);

        QCOMPARE(WrittenBlocksInLog(log), quick.Frames(ProgrammingProtocol::WriteCommand));
        QFile saved(save);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toHex(' '), quick.radio.Image().toHex(' '));
    }

    // Answers in time: no take waits beyond its own wait, counted in the
    // wire trace. Each wait is real but begins only once the radio has
    // answered every byte sent so far, so the machine's load cannot make an
    // answer late; what is checked is that an answer that is there when its
    // wait ends is taken at once, whatever its length is known to be.
    void inTimeNoTakeWaitsOn()
    {
        InProcessRadio pty;
        QVERIFY(pty.opened);
        SerialLink serial;
        CountingLink counting(serial);
        SettlingClock clock(pty.radio, counting, /*thenRealWaits*/ true);
        ProgramSide program(pty.folder, counting, clock);
        const RadioConfiguration before = program.session.Configuration();
        QVERIFY(serial.Open());

        QCOMPARE(ReadCommand(program.Parts()).Run(), Outcome::Completed);

        QVERIFY(program.session.Configuration() == SampleRadio::AfterRead(before));
        QCOMPARE(program.TakesWaitedOn(pty.folder), QStringList());
    }

    // A radio that stops answering after slot 5, on the real clock with its
    // grace times: the message, and the configuration and window exactly as
    // before the read.
    void radioStopsMidRead()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::Silent;
        options.faultAfterBlocks = 11;
        InProcessRadio pty(options);
        QVERIFY(pty.opened);
        SerialLink serial;
        SystemClock clock;
        ProgramSide program(pty.folder, serial, clock);
        const SessionSnapshot before = program.session.Snapshot();
        QVERIFY(serial.Open());

        QCOMPARE(ReadCommand(program.Parts()).Run(), Outcome::ConnectionLost);

        QCOMPARE(program.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        QCOMPARE(program.dialogs.controlsAtMessage[0].progressValue, 5);
        QVERIFY(program.session.Configuration() == before.configuration);
        QVERIFY(program.session.Controls() == before.controls);
        QVERIFY(serial.IsOpen());
    }

    // No radio: "未连接对讲机!", and of the handshake's takes only the first
    // waited on.
    void noRadio()
    {
        InProcessRadio pty({RadioEmulator::Fault::Silent});
        QVERIFY(pty.opened);
        SerialLink serial;
        SystemClock clock;
        ProgramSide program(pty.folder, serial, clock);
        const SessionSnapshot before = program.session.Snapshot();
        QVERIFY(serial.Open());

        QCOMPARE(ReadCommand(program.Parts()).Run(), Outcome::NoRadio);
        QCOMPARE(WriteCommand(program.Parts()).Run(), Outcome::NoRadio);

        QCOMPARE(program.dialogs.MessageTexts(),
                 (QStringList{QStringLiteral("未连接对讲机!"), QStringLiteral("未连接对讲机!")}));
        QVERIFY(program.session.Configuration() == before.configuration);
        QCOMPARE(program.TakesWaitedOn(pty.folder).size(), 2);  // one in each handshake
    }
};

QTEST_GUILESS_MAIN(LateAnswersPtyTest)
#include "tst_LateAnswersPty.moc"
