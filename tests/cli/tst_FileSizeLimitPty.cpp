// Under a file size limit (ulimit -f) the system ends a process whose file
// grows past it with SIGXFSZ, at once and without a word. Each program, run
// as itself under such a limit with the signal as a shell leaves it, goes
// on instead: a write programs the whole radio while its trace stops and
// says so, a read saves its file while its trace stops, a report that does
// not fit leaves the old file and nothing beside it, the window program
// starts, and the virtual radio answers to the end and says why it could
// not save its memory.

#include "CliTestSupport.h"
#include "PtyRadio.h"
#include "support/SampleRadio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));
const QByteArray kOld = "old\n";

struct Ran {
    bool ended = false;      // by itself, within the time given
    bool signalled = false;  // ended by a signal (SIGXFSZ)
    int code = -1;
    QString err;
};

// Limits the files of the process being started to `bytes`, with SIGXFSZ
// at its default (ending the process), as a shell's `ulimit -f` leaves it.
void LimitFiles(QProcess &process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        ::sigaction(SIGXFSZ, &action, nullptr);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}

Ran Finish(QProcess &process, int ms)
{
    Ran ran;
    ran.ended = process.waitForFinished(ms);
    if (!ran.ended) {
        process.kill();
        process.waitForFinished(10000);
    }
    ran.signalled = process.exitStatus() == QProcess::CrashExit;
    ran.code = ran.signalled ? -1 : process.exitCode();
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

// The command-line program, its files limited to `bytes` when not 0.
Ran Cli(const QStringList &arguments, const QProcessEnvironment &environment, rlim_t bytes = 0)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (bytes > 0)
        LimitFiles(process, bytes);
    process.start(QStringLiteral(QX_CLI), arguments);
    return Finish(process, 180000);
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Where a case runs: a folder of its own, a virtual radio holding the
// sample image, and the program's environment with the radio as COM1.
struct Place {
    QString folder;
    QString radio;
    QProcessEnvironment environment;
};

using Case = std::function<void(const Place &)>;

}  // namespace

Q_DECLARE_METATYPE(Case)

class FileSizeLimitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programsGoOn_data()
    {
        QTest::addColumn<Case>("check");

        QTest::newRow("write --trace") << Case([](const Place &p) {
            const QString trace = p.folder + "/trace.txt";
            const Ran ran = Cli({"write", "--port", p.radio, "--trace", trace, kFleet}, p.environment, 4096);
            QVERIFY2(!ran.signalled, "ended by the signal");
            QCOMPARE(ran.code, 0);
            QVERIFY2(ran.err.contains(QStringLiteral("跟踪文件写入失败: ") + trace), qPrintable(ran.err));
            const qint64 size = QFileInfo(trace).size();
            QVERIFY(size > 0 && size <= 4096);
            // The whole configuration reached the radio.
            const Ran verify = Cli({"verify", "--port", p.radio, kFleet}, p.environment);
            QCOMPARE(verify.code, 0);
        });
        QTest::newRow("read --trace") << Case([](const Place &p) {
            const QString trace = p.folder + "/trace.txt";
            const QString read = p.folder + "/read.zlt";
            const Ran ran = Cli({"read", "--port", p.radio, "-o", read, "--trace", trace}, p.environment, 8192);
            QVERIFY2(!ran.signalled, "ended by the signal");
            QCOMPARE(ran.code, 0);
            QVERIFY2(ran.err.contains(QStringLiteral("跟踪文件写入失败: ") + trace), qPrintable(ran.err));
            // The same file as a read without the limit saves.
            const QString whole = p.folder + "/whole.zlt";
            QCOMPARE(Cli({"read", "--port", p.radio, "-o", whole}, p.environment).code, 0);
            QCOMPARE(FileBytes(read).count("\r\n"), 255);
            QCOMPARE(FileBytes(read), FileBytes(whole));
        });
        QTest::newRow("read -o that does not fit") << Case([](const Place &p) {
            const QString read = p.folder + "/read.zlt";
            QVERIFY(WriteFileBytes(read, kOld));
            const QStringList entries = Entries(p.folder);
            const Ran ran = Cli({"read", "--port", p.radio, "-o", read}, p.environment, 1024);
            QVERIFY2(!ran.signalled, "ended by the signal");
            QCOMPARE(ran.code, 3);
            QVERIFY2(ran.err.contains(QStringLiteral("写入失败")), qPrintable(ran.err));
            QCOMPARE(FileBytes(read), kOld);
            QCOMPARE(Entries(p.folder), entries);
        });
        QTest::newRow("report -o that does not fit") << Case([](const Place &p) {
            const QString report = p.folder + "/report.pdf";
            QVERIFY(WriteFileBytes(report, kOld));
            const QStringList entries = Entries(p.folder);
            const Ran ran = Cli({"report", kFleet, "-o", report}, p.environment, 4096);
            QVERIFY2(!ran.signalled, "ended by the signal");
            QCOMPARE(ran.code, 3);
            QVERIFY2(ran.err.contains(QStringLiteral("写入失败")), qPrintable(ran.err));
            QCOMPARE(FileBytes(report), kOld);
            QCOMPARE(Entries(p.folder), entries);
            // With room it is written.
            QCOMPARE(Cli({"report", kFleet, "-o", report}, p.environment).code, 0);
            QVERIFY(FileBytes(report).startsWith("%PDF"));
        });
        QTest::newRow("the window program") << Case([](const Place &p) {
            // Keeping the language writes the settings file at start.
            QProcess window;
            window.setProcessEnvironment(p.environment);
            LimitFiles(window, 4);
            window.start(QStringLiteral(QX_BINARY_DIR "/qx914b"), {"--language", "en"});
            QVERIFY(window.waitForStarted(10000));
            QString err;
            QElapsedTimer waited;
            waited.start();
            while (window.state() == QProcess::Running && !err.contains("not kept") && waited.elapsed() < 60000) {
                window.waitForReadyRead(100);
                err += QString::fromUtf8(window.readAllStandardError());
            }
            QVERIFY2(err.contains(QStringLiteral("the language is not kept for later runs")), qPrintable(err));
            // It goes on to its window instead of ending.
            QVERIFY(!window.waitForFinished(2000));
            QCOMPARE(window.state(), QProcess::Running);
            window.kill();
            window.waitForFinished(10000);
        });
        QTest::newRow("virtual radio --log and --save") << Case([](const Place &p) {
            const QString link = p.folder + "/radio-process";
            const QString image = p.folder + "/image.bin";
            const QString log = p.folder + "/wire.log";
            QProcess radio;
            LimitFiles(radio, 600);
            radio.start(QStringLiteral(QX_BINARY_DIR "/tools/qx914b-virtual-radio"),
                        {"--link", link, "--log", log, "--save", image});
            QVERIFY(radio.waitForStarted(10000));
            QElapsedTimer waited;
            waited.start();
            while (!QFileInfo(link).isSymLink() && radio.state() == QProcess::Running && waited.elapsed() < 30000)
                radio.waitForFinished(20);
            QVERIFY(QFileInfo(link).isSymLink());
            // The log passes the limit early in the read; the radio answers on.
            const Ran read = Cli({"read", "--port", link, "-o", p.folder + "/read.zlt"}, p.environment);
            QCOMPARE(read.code, 0);
            QVERIFY(QFileInfo(log).size() <= 600);
            QStringList entries = Entries(p.folder);
            entries.removeOne(QStringLiteral("radio-process"));  // the radio takes its link away
            radio.terminate();
            const Ran ended = Finish(radio, 30000);
            QVERIFY2(!ended.signalled, "ended by the signal");
            QCOMPARE(ended.code, 2);
            QVERIFY2(ended.err.contains(image) && ended.err.contains(QStringLiteral("写入失败")), qPrintable(ended.err));
            QVERIFY(!QFile::exists(image));
            QCOMPARE(Entries(p.folder), entries);
        });
    }
    void programsGoOn()
    {
        QFETCH(Case, check);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PtyRadio radio;
        QString error;
        const QString port = folder.filePath(QStringLiteral("radio"));
        QVERIFY2(radio.Open(port, &error), qPrintable(error));
        radio.WithRadio([](RadioEmulator &emulator) { emulator.Image() = SampleRadio::Image(); });
        radio.Start();
        const QString work = folder.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work + "/config"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", work + "/config");
        environment.insert("QX914B_COM1", port);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        check({work, port, environment});
    }
};

QTEST_GUILESS_MAIN(FileSizeLimitTest)
#include "tst_FileSizeLimitPty.moc"
