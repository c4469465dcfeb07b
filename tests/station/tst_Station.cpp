// The programming station's work without its window and without radios:
// the file judged as write judges it before any radio is touched, the
// journal and the read folder looked at first, file names that no two ports
// share, and only serial lines taken as ports, each device once.

#include "base/Language.h"
#include "jobs/Ports.h"
#include "station/Station.h"
#include "support/SilentLines.h"
#include "station/StationJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include "support/PtyPort.h"

#include <sys/stat.h>
#endif

namespace {

const QString kExample = QStringLiteral(QX_TEST_DATA "/example.zlt");

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The example with one field's text replaced.
QString Variant(const QTemporaryDir &dir, const QString &name, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = Read(kExample);
    bytes.replace(from, to);
    const QString path = dir.filePath(name);
    return Write(path, bytes) ? path : QString();
}

}  // namespace

class TestStation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseLanguage(Language::Chinese); }

    // A file is judged when it is loaded, as write judges it: what the radio
    // cannot hold (a tone of 800 Hz, a frequency whose leading zero moves
    // its point) refuses it, and no radio is touched; --strict refuses a
    // note too; --allow refuses what it does not allow, judged as sent.
    void fileJudged_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QByteArray>("allow");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("as it is") << QByteArray() << QByteArray() << false << QByteArray() << QString() << QStringList{};
        QTest::newRow("a tone of 800 Hz")
            << QByteArray("\"67.0 \"") << QByteArray("\"800.0\"") << false << QByteArray()
            << "文件中有 1 个值不能写入对讲机: CH01 发射亚音 \"800.0\": 高于 250.3 Hz：信道编辑器会存为 250.3" << QStringList{};
        QTest::newRow("a leading zero")
            << QByteArray("\"400.12500\"") << QByteArray("\"0401.2500\"") << false << QByteArray()
            << "文件中有 1 个值不能写入对讲机: CH01 接收频率MHz \"0401.2500\": 对讲机会保存为 \"040.02500\"" << QStringList{};
        QTest::newRow("outside the band: a note")
            << QByteArray("\"400.12500\"") << QByteArray("\"450.12500\"") << false << QByteArray() << QString()
            << QStringList{"CH01 接收频率MHz \"450.12500\": 不在频段 400-420MHz 内"};
        QTest::newRow("outside the band, strict")
            << QByteArray("\"400.12500\"") << QByteArray("\"450.12500\"") << true << QByteArray()
            << "文件中有 1 个值不能写入对讲机: CH01 接收频率MHz \"450.12500\": 不在频段 400-420MHz 内" << QStringList{};
        QTest::newRow("outside the allow list")
            << QByteArray() << QByteArray() << false << QByteArray("rx 401.25\ntx 401.25\n")
            << "文件中有 1 个值不能写入对讲机: CH01 接收频率MHz \"400.12500\": 不在 %1 允许的接收频率内（第 1 行）"
            << QStringList{};
    }
    void fileJudged()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, strict);
        QFETCH(QByteArray, allow);
        QFETCH(QString, refusal);
        QFETCH(QStringList, notes);
        QTemporaryDir dir;
        const QString file = from.isEmpty() ? kExample : Variant(dir, QStringLiteral("f.zlt"), from, to);
        SilentLines lines;
        Station station(lines);
        station.SetStrict(strict);
        if (!allow.isEmpty()) {
            const QString list = dir.filePath(QStringLiteral("shop.txt"));
            QVERIFY(Write(list, allow));
            QVERIFY(station.SetAllowList(list));
            refusal = refusal.arg(list);
        }
        QString reason;
        QCOMPARE(station.LoadFile(file, &reason), refusal.isEmpty());
        QCOMPARE(reason, refusal);
        QCOMPARE(station.FileRefusal(), refusal);
        QCOMPARE(station.FileNotes(), notes);
        QCOMPARE(station.Ready(), refusal.isEmpty());
        QCOMPARE(station.NotReadyText(),
                 refusal.isEmpty() ? QString() : QStringLiteral("这个配置文件不写入任何对讲机: ") + refusal);
    }

    // Changing the judgement judges the file again; a broken allow list is
    // refused and the one in use stays.
    void judgedAgain()
    {
        QTemporaryDir dir;
        const QString file = Variant(dir, QStringLiteral("f.zlt"), "\"400.12500\"", "\"450.12500\"");
        SilentLines lines;
        Station station(lines);
        QVERIFY(station.LoadFile(file));
        station.SetStrict(true);
        QVERIFY(!station.Ready());
        station.SetStrict(false);
        QVERIFY(station.Ready());
        const QString broken = dir.filePath(QStringLiteral("broken.txt"));
        QVERIFY(Write(broken, "rx 400-420\nband 1\n"));
        QString reason;
        QVERIFY(!station.SetAllowList(broken, &reason));
        QCOMPARE(reason, QStringLiteral("第 2 行: \"band\" 不是 rx、tx、freq 或 tone"));
        QVERIFY(station.AllowListPath().isEmpty());
        QVERIFY(station.Ready());
    }

    // The journal is opened before any job: a new one gets its mark and
    // heading at once; what cannot be written keeps every job from starting
    // and says why, without waiting on a FIFO or reading a device.
    void journalFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("new") << "new";
        QTest::newRow("missing folder") << "missing folder";
        QTest::newRow("folder") << "folder";
#ifndef Q_OS_WIN
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("/dev/zero") << "/dev/zero";
#endif
    }
    void journalFirst()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("journal.csv"));
        if (kind == QLatin1String("missing folder"))
            path = dir.filePath(QStringLiteral("gone/journal.csv"));
        else if (kind == QLatin1String("folder"))
            path = dir.path();
#ifndef Q_OS_WIN
        else if (kind == QLatin1String("read-only file")) {
            QVERIFY(Write(path, "\xEF\xBB\xBF"));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            if (::geteuid() == 0)
                QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        } else if (kind == QLatin1String("FIFO"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("/dev/zero"))
            path = QStringLiteral("/dev/zero");
#endif
        SilentLines lines;
        Station station(lines);
        QVERIFY(station.LoadFile(kExample));
        QElapsedTimer timer;
        timer.start();
        QString reason;
        const bool usable = station.SetJournal(path, &reason);
        QVERIFY(timer.elapsed() < 5000);
        if (kind == QLatin1String("new")) {
            QVERIFY2(usable, qPrintable(reason));
            QCOMPARE(Read(path), QByteArray("\xEF\xBB\xBF时间,端口,任务,配置文件,SHA-256,结果,到达块,核对差异数,尝试次数,订单/客户,同一台对讲机\r\n"));
            QVERIFY(station.Ready());
            return;
        }
        QVERIFY(!usable);
        QVERIFY(!reason.isEmpty());
        QVERIFY(!station.Ready());
        QCOMPARE(station.NotReadyText(), QStringLiteral("记录文件写不进去，不开始任何任务: ") + reason);
        // From the window a journal that cannot be written is refused and
        // the one in use stays.
        const QString good = dir.filePath(QStringLiteral("good.csv"));
        QVERIFY(station.SetJournal(good));
        QVERIFY(!station.SetJournal(path, &reason, false));
        QCOMPARE(station.JournalPath(), good);
        QVERIFY(station.Ready());
    }

    // A journal whose folder comes only later: jobs start once the poll
    // finds it can be written.
    void journalLater()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("later/journal.csv"));
        SilentLines lines;
        Station station(lines);
        QVERIFY(station.LoadFile(kExample));
        QVERIFY(!station.SetJournal(path));
        QVERIFY(!station.Ready());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("later"))));
        station.Poll();
        QVERIFY(station.Ready());
        QVERIFY(Read(path).startsWith("\xEF\xBB\xBF时间,"));
    }

    // A read saves into a folder that is looked at first, made absolute.
    void readFolder()
    {
        QTemporaryDir dir;
        SilentLines lines;
        Station station(lines);
        station.SetJob(StationJob::Read);
        station.SetFolder(dir.filePath(QStringLiteral("missing")));
        QVERIFY(!station.Ready());
        QVERIFY2(station.NotReadyText().startsWith(QStringLiteral("读频保存的文件夹不能用: ")), qPrintable(station.NotReadyText()));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("missing"))));
        station.Poll();
        QVERIFY(station.Ready());
        QVERIFY(QDir::setCurrent(dir.path()));
        station.SetFolder(QStringLiteral("missing"));
        QCOMPARE(station.Folder(), dir.filePath(QStringLiteral("missing")));
    }

    // No two ports' reads share a file name.
    void readFileNames()
    {
        const QDateTime time(QDate(2026, 12, 14), QTime(15, 30, 12));
        QStringList names;
        for (const char *port : {"a b", "a_b", "a:b", "a/b", "ttyUSB0", "COM3", "收音"})
            names << ReadFileName(QString::fromUtf8(port), time);
        QCOMPARE(names.first(), QStringLiteral("a_20b-20261214-153012.zlt"));
        QCOMPARE(names.at(4), QStringLiteral("ttyUSB0-20261214-153012.zlt"));
        names.removeDuplicates();
        QCOMPARE(names.size(), 7);
        for (const QString &name : std::as_const(names))
            QVERIFY2(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(':')), qPrintable(name));
    }

#ifndef Q_OS_WIN
    // Only serial lines are ports: a file, a FIFO, /dev/null and the
    // program's own terminal are never opened; a pseudo-terminal of another
    // program is.
    void serialLines()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(Write(file, "x"));
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        PtyPort pty(dir.filePath(QStringLiteral("pty")));
        QVERIFY(pty.Ok());
        QCOMPARE(SerialDeviceTrouble(file).problem, PortProblem::NotSerialPort);
        QCOMPARE(SerialDeviceTrouble(fifo).problem, PortProblem::NotSerialPort);
        QCOMPARE(SerialDeviceTrouble(QStringLiteral("/dev/null")).problem, PortProblem::NotSerialPort);
        QCOMPARE(SerialDeviceTrouble(dir.filePath(QStringLiteral("none"))).problem, PortProblem::NoDevice);
        QCOMPARE(SerialDeviceTrouble(dir.filePath(QStringLiteral("pty"))).problem, PortProblem::None);
        if (QFileInfo::exists(QStringLiteral("/dev/tty")))
            QCOMPARE(SerialDeviceTrouble(QStringLiteral("/dev/tty")).problem, PortProblem::NotSerialPort);
        // The same pseudo-terminal as the program's own standard input.
        const int saved = ::dup(0);
        const int slave = ::open(QFile::encodeName(dir.filePath(QStringLiteral("pty"))).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(saved >= 0 && slave >= 0);
        QCOMPARE(::dup2(slave, 0), 0);
        const PortProblem own = SerialDeviceTrouble(dir.filePath(QStringLiteral("pty"))).problem;
        ::dup2(saved, 0);
        ::close(saved);
        ::close(slave);
        QCOMPARE(own, PortProblem::NotSerialPort);
    }

    // Ports are told apart by device: two links to one line are one port,
    // and an entry that is no serial line gets a tile that says so.
    void onePortPerDevice()
    {
        QTemporaryDir dir;
        const QString ports = dir.filePath(QStringLiteral("ports"));
        QVERIFY(QDir().mkpath(ports));
        PtyPort pty(ports + QStringLiteral("/a"));
        QVERIFY(pty.Ok());
        QVERIFY(QFile::link(QFileInfo(ports + QStringLiteral("/a")).symLinkTarget(), ports + QStringLiteral("/b")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), ports + QStringLiteral("/c")));
        SilentLines lines;
        Station station(lines);
        station.SetPortsFolder(ports);
        station.Begin();
        QCOMPARE(station.Tiles().size(), 2);
        QCOMPARE(station.Tiles().at(0).target.name, QStringLiteral("a"));
        QCOMPARE(station.Tiles().at(1).target.name, QStringLiteral("c"));
        QTRY_VERIFY(station.Tiles().at(0).held);
        QVERIFY(!station.Tiles().at(1).held);
        QCOMPARE(station.Tiles().at(1).hint, PortTroubleText({PortProblem::NotSerialPort, {}, 0}));
    }
#endif
};

QTEST_GUILESS_MAIN(TestStation)
#include "tst_Station.moc"
