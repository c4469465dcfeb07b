// A radio, an adapter or a busy computer that holds the answers back once,
// for 60 to 250 ms, anywhere in an exchange: the command-line program and
// the virtual radio program, each as its own process on a pseudo-terminal,
// in real time. A read ends exact (the same file as the window's read of the
// same radio) and a write ends written and verified, whatever answer is held.
//
// Each row holds one answer back on three radios at once, one for each
// stall length, so a row costs one read (or one write and its read-back) of
// wall time. The sweep over the whole read is bench_stall.

#include "CliTestSupport.h"
#include "files/FileCommands.h"
#include "radio/ReadCommand.h"
#include "support/RadioCommandFixture.h"
#include "support/SampleRadio.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const int kStalls[] = {60, 120, 250};
// A held answer later than the take's own wait makes the take wait on; a
// read reply's take waits 80 ms and the reply takes 12 ms on the line, so a
// stall of 60 ms can still be in time there.
constexpr int kLongestWait = 100;

// A virtual radio program on a pseudo-terminal in `folder`, holding `image`
// and stalling its `answer`-th answer after the handshake by `ms`, its read
// replies headed with `header` (as --reply-header takes it).
struct StalledRadio {
    StalledRadio(const QTemporaryDir &folder, const QByteArray &image, int answer, int ms, const QString &header)
        : link(folder.filePath(QStringLiteral("radio-%1").arg(ms))),
          log(folder.filePath(QStringLiteral("wire-%1.log").arg(ms))),
          trace(folder.filePath(QStringLiteral("trace-%1.txt").arg(ms))),
          file(folder.filePath(QStringLiteral("read-%1.zlt").arg(ms)))
    {
        const QString load = folder.filePath(QStringLiteral("image-%1.bin").arg(ms));
        WriteFileBytes(load, image);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(QX_BINARY_DIR "/tools/qx914b-virtual-radio"),
                      {QStringLiteral("--link"), link, QStringLiteral("--load"), load, QStringLiteral("--log"), log,
                       QStringLiteral("--stall"), QStringLiteral("%1:%2").arg(answer).arg(ms),
                       QStringLiteral("--reply-header"), header});
    }
    ~StalledRadio()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
    bool Ready() const { return QFileInfo(link).isSymLink(); }

    QString link;
    QString log;
    QString trace;
    QString file;
    QProcess process;
};

// The program, run on `arguments` as its own process; its exit status and
// standard output.
struct ProgramRun {
    explicit ProgramRun(const QStringList &arguments)
    {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(QX_CLI), arguments);
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    bool Finish()
    {
        if (!process.waitForFinished(120000))
            return false;
        out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return process.exitStatus() == QProcess::NormalExit;
    }
    int Code() const { return process.exitCode(); }

    QProcess process;
    QString out;
    QString err;
};

// The file the window's read and Save make of a radio holding `image`.
QByteArray WindowReadFile(const QByteArray &image, const QString &path)
{
    RadioCommandFixture window;
    window.radio.Image() = image;
    if (ReadCommand(window.Parts()).Run() != RadioCommandOutcome::Completed)
        qFatal("the window's read did not complete");
    if (FileCommands(window.session, window.dialogs).SavePath(path) != WriteProblem::None)
        qFatal("the window's save failed");
    return FileBytes(path);
}

// Whether the trace shows a take of `step` waiting on for a held answer: the
// stall reached the program and was waited for.
bool WaitedOnIn(const QString &trace, const QString &step)
{
    for (const QByteArray &line : FileBytes(trace).split('\n'))
        if (line.contains("wait on 300") && line.trimmed().endsWith(step.toLatin1()))
            return true;
    return false;
}

}  // namespace

class StallPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The port choice file stays out of the user's settings.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    }

    // Which answer after the handshake is held, and in which step of the
    // exchange the program's take waits on for it. Slot 6 is read as the
    // blocks 0x0060 and 0x0068: answers 25 (reply), 26 (ACK), 27 (reply) and
    // 28 (the judged ACK). The write's answer 13 is the one to slot 6's
    // first block, which is not judged. Read replies carry the radio's usual
    // header, or one that begins with 06 as a late answer to an ACK does.
    void heldOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("header");
        QTest::newRow("a read reply") << "read" << 25 << "read 0x0060" << "57HILO08";
        QTest::newRow("the ACK answer after a first block") << "read" << 26 << "ack 0x0060" << "57HILO08";
        QTest::newRow("the ACK answer after a second block") << "read" << 28 << "ack 0x0068" << "57HILO08";
        QTest::newRow("a read reply, header 06 hi lo 06") << "read" << 25 << "read 0x0060" << "06HILO06";
        QTest::newRow("the ACK answer after a first block, header 06 hi lo 06")
            << "read" << 26 << "ack 0x0060" << "06HILO06";
        QTest::newRow("a write answer") << "write" << 13 << "write 0x0060" << "57HILO08";
    }
    void heldOnce()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QString, step);
        QFETCH(QString, header);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray image = SampleRadio::Image();
        std::vector<std::unique_ptr<StalledRadio>> radios;
        for (const int ms : kStalls)
            radios.push_back(std::make_unique<StalledRadio>(folder, image, answer, ms, header));
        for (const auto &radio : radios)
            QTRY_VERIFY_WITH_TIMEOUT(radio->Ready(), 10000);

        if (command == QLatin1String("read")) {
            const QByteArray expected = WindowReadFile(image, folder.filePath(QStringLiteral("window.zlt")));
            std::vector<std::unique_ptr<ProgramRun>> runs;
            for (const auto &radio : radios)
                runs.push_back(std::make_unique<ProgramRun>(QStringList{
                    "read", "--port", radio->link, "-o", radio->file, "--trace", radio->trace}));
            for (size_t i = 0; i < runs.size(); ++i) {
                const StalledRadio &radio = *radios[i];
                QVERIFY(runs[i]->Finish());
                QVERIFY2(runs[i]->Code() == 0, qPrintable(runs[i]->out + '\n' + runs[i]->err));
                QCOMPARE(runs[i]->out, radio.link + ": 读频完成，已保存: " + radio.file);
                QVERIFY2(FileBytes(radio.file) == expected, qPrintable(QString::number(kStalls[i])));
                if (kStalls[i] > kLongestWait)
                    QVERIFY2(WaitedOnIn(radio.trace, step), qPrintable(radio.trace));
            }
        } else {
            const QString file = Fixture(QStringLiteral("cli/fleet.zlt"));
            const QString trace = folder.filePath(QStringLiteral("trace.txt"));
            QStringList arguments{"write", "--verify", "--trace", trace};
            for (const auto &radio : radios)
                arguments << "--port" << radio->link;
            ProgramRun run(arguments << file);
            QVERIFY(run.Finish());
            QVERIFY2(run.Code() == 0, qPrintable(run.out + '\n' + run.err));
            QStringList summaries;
            for (const auto &radio : radios)
                summaries << radio->link + ": 写频完成，读回核对无误";
            QCOMPARE(run.out.split('\n'), summaries);
            for (size_t i = 0; i < radios.size(); ++i) {
                const QString perPort =
                    folder.filePath(QStringLiteral("trace-%1.txt").arg(QFileInfo(radios[i]->link).fileName()));
                if (kStalls[i] > kLongestWait)
                    QVERIFY2(WaitedOnIn(perPort, step), qPrintable(perPort));
            }
        }
        // The radios held that answer indeed.
        for (size_t i = 0; i < radios.size(); ++i)
            QVERIFY(FileBytes(radios[i]->log).contains(
                QStringLiteral("-- stall: answer %1 after the handshake held %2 ms").arg(answer).arg(kStalls[i]).toUtf8()));
    }
};

QTEST_GUILESS_MAIN(StallPtyTest)
#include "tst_StallPty.moc"
