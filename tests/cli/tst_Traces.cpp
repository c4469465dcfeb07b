// The command line's wire traces: each port of a fleet gets a file of its
// own whatever the ports are called, and a trace that cannot be written to
// the end is said after the command without changing its result.

#include "CliTestSupport.h"
#include "support/SettingsHome.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));

QList<PortTarget> Ports(const QStringList &arguments)
{
    QList<PortTarget> ports;
    for (const QString &argument : arguments)
        ports << *ParsePort(argument);
    return ports;
}

}  // namespace

class TracesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        qputenv(kSettingsHome, QFile::encodeName(settings_.path()));
    }

    void onePortOneFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("traces");
        QTest::newRow("one port: the file itself") << "/t/trace.txt" << QStringList{"COM1"} << QStringList{"/t/trace.txt"};
        QTest::newRow("COM ports") << "/t/trace.txt" << QStringList{"COM1", "COM2"}
                                   << QStringList{"/t/trace-COM1.txt", "/t/trace-COM2.txt"};
#ifdef Q_OS_UNIX  // ports named by a device path: Windows names its ports COMn
        QTest::newRow("devices by their names") << "/t/trace.txt" << QStringList{"/dev/ttyUSB5", "/dev/ttyACM0"}
                                                << QStringList{"/t/trace-ttyUSB5.txt", "/t/trace-ttyACM0.txt"};
        QTest::newRow("same name in two folders, and a name like a position")
            << "/t/trace.txt" << QStringList{"/a/2", "/b/x", "/c/x"}
            << QStringList{"/t/trace-2.txt", "/t/trace-x.txt", "/t/trace-x-2.txt"};
        QTest::newRow("a name like the numbered one") << "/t/trace.txt" << QStringList{"/a/x", "/b/x", "/c/x-2"}
                                                      << QStringList{"/t/trace-x.txt", "/t/trace-x-2.txt",
                                                                     "/t/trace-x-2-2.txt"};
        QTest::newRow("three of one name") << "/t/trace" << QStringList{"/a/x", "/b/x", "/c/x"}
                                           << QStringList{"/t/trace-x", "/t/trace-x-2", "/t/trace-x-3"};
        QTest::newRow("names that are no names") << "/t/trace.txt" << QStringList{"/dev/", "/a/1", "/b/.."}
                                                 << QStringList{"/t/trace-1.txt", "/t/trace-1-2.txt", "/t/trace-3.txt"};
        QTest::newRow("COM port and a device of that name") << "/t/trace.txt" << QStringList{"COM1", "/dev/COM1"}
                                                            << QStringList{"/t/trace-COM1.txt", "/t/trace-COM1-2.txt"};
#endif
    }
    // The files given out: one per port, all different, beside the path.
    void onePortOneFile()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, ports);
        QFETCH(QStringList, traces);
        const QStringList paths = TracePaths(path, Ports(ports));
        QCOMPARE(paths, traces);
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), paths.size());
    }

    // Three radios whose ports share names: three files, and none holds the
    // lines of two radios (each has the handshake of one radio alone).
    void fleetWritesThreeFiles()
    {
        QTemporaryDir folder;
        const QString trace = folder.filePath(QStringLiteral("trace.txt"));
        SilentLines lines;
#ifdef Q_OS_WIN
        // Ports are COM names there, never two alike.
        const CliRun run = RunProgram({"verify", "--port", "COM2", "--port", "COM7", "--port", "COM12", "--trace", trace, kFleet},
                                      lines);
        const QStringList expected{"trace-COM12.txt", "trace-COM2.txt", "trace-COM7.txt"};
#else
        // Two devices of one name in different folders: the second gets a number.
        const CliRun run = RunProgram({"verify", "--port", "/a/2", "--port", "/b/x", "--port", "/c/x", "--trace", trace, kFleet},
                                      lines);
        const QStringList expected{"trace-2.txt", "trace-x-2.txt", "trace-x.txt"};
#endif
        QCOMPARE(run.Code(), 4);
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files, expected);
        const QByteArray one = FileBytes(folder.filePath(files.at(0)));
        QVERIFY(one.contains("send 02"));
        for (const QString &file : files)
            QCOMPARE(FileBytes(folder.filePath(file)).count("\n"), one.count("\n"));
    }

    // A disk that fills up under the trace: the command's own result and
    // lines stand, and the end says which trace is incomplete.
    void traceThatFailsIsSaidAtTheEnd()
    {
        QTemporaryDir folder;
        const QString trace = folder.filePath(QStringLiteral("trace.txt"));
        SilentLines lines;
        CliRun run;
        {
            const FileSizeLimit full(120);
            QX_NEED_FILE_SIZE_LIMIT(full);
            run = RunProgram({"verify", "--port", "COM1", "--trace", trace, kFleet}, lines);
        }
        QCOMPARE(run.Code(), 4);
        QCOMPARE(run.out.filter(QStringLiteral("未连接对讲机!")).size(), 1);
        QCOMPARE(run.err.last(), QStringLiteral("跟踪文件写入失败: ") + trace);
        QVERIFY(FileBytes(trace).size() <= 120);

        // Without the full disk, nothing is said.
        const CliRun whole = RunProgram({"verify", "--port", "COM1", "--trace", trace, kFleet}, lines);
        QCOMPARE(whole.Code(), 4);
        QVERIFY(whole.err.filter(QStringLiteral("跟踪文件")).isEmpty());
        QVERIFY(FileBytes(trace).size() > 120);
    }

private:
    QTemporaryDir settings_;
};

QTEST_GUILESS_MAIN(TracesTest)
#include "tst_Traces.moc"
