// The programming station as a shop runs it, with virtual radios on
// pseudo-terminals: cables whose answers come late on a busy computer with
// radios left on them for minutes, two stations on the same cables, a file
// chosen while radios are still on their cables, the window closed and the
// program signalled in the middle of a write, and a process short of file
// descriptors. Every radio is written once, and every radio touched has its
// journal line.

#include "base/Language.h"
#include "jobs/Journal.h"
#include "radio/MemoryImage.h"
#include "station/Station.h"
#include "station/widgets/StationWindow.h"
#include "support/PtyPort.h"
#include "support/RadioProcess.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

#include <sched.h>
#include <sys/resource.h>

namespace {

constexpr int kJobMs = 120'000;  // more than a write and a read back on a busy machine with a slow cable

// The core the busy station runs on: the last one, shared with a process
// that spins on it all the time, so the station gets about half of one core
// while the tests beside this one keep the other.
int BusyCore()
{
    return QThread::idealThreadCount() - 1;
}

void PinToBusyCore()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(BusyCore(), &cores);
    ::sched_setaffinity(0, sizeof cores, &cores);
}

// A computer busy with other work: a process spinning on the busy core.
class BusyComputer {
public:
    BusyComputer()
    {
        spinner_.setChildProcessModifier(&PinToBusyCore);
        spinner_.start(QStringLiteral("/bin/sh"), {"-c", "while :; do :; done"});
    }
    ~BusyComputer()
    {
        spinner_.kill();
        spinner_.waitForFinished(5000);
    }

private:
    QProcess spinner_;
};

// A station program in automatic mode on a folder of ports.
class StationProgram {
public:
    void Start(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(QX_STATION), arguments);
        QVERIFY(process_.waitForStarted());
    }
    ~StationProgram()
    {
        process_.terminate();
        process_.waitForFinished(30'000);
    }
    QProcess &Process() { return process_; }

private:
    QProcess process_;
};

}  // namespace

class TestStationBench : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    const QString file_ = QStringLiteral(QX_TEST_DATA "/example.zlt");

    QString Folder(const QString &name)
    {
        const QString path = dir_.filePath(QStringLiteral("%1-%2").arg(QTest::currentTestFunction(), name));
        QDir().mkpath(path);
        return path;
    }
    // The example with its first receive frequency changed: another customer's file.
    QString OtherFile()
    {
        QByteArray bytes = ReadAll(file_);
        bytes.replace("\"400.12500\"", "\"400.25000\"");
        const QString path = dir_.filePath(QStringLiteral("other.zlt"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        UseLanguage(Language::Chinese);
    }

    // Cables whose answers come 30 ms late (and up to 20 ms later still) on
    // a computer busy with other work (the station shares its core with a
    // process that spins): four radios plugged in at once are written once
    // each, and left on their cables for two more minutes they are not
    // written again, though now and then an answer comes later still.
    void slowCablesLeftOnTheirCables()
    {
        const QString ports = Folder(QStringLiteral("ports"));
        const QString journal = dir_.filePath(QStringLiteral("slow.csv"));
        StationProgram station;
        station.Process().setChildProcessModifier(&PinToBusyCore);
        station.Start({"--auto", "--ports-folder", ports, "--journal", journal, file_});
        std::vector<std::unique_ptr<RadioProcess>> radios;
        for (int i = 1; i <= 4; ++i) {
            radios.push_back(std::make_unique<RadioProcess>(ports, Folder(QStringLiteral("work")) + QStringLiteral("/r%1").arg(i), QStringLiteral("r%1").arg(i),
                                                     QStringList{"--latency", "30", "--jitter", "20", "--seed", QString::number(i)}));
            QVERIFY(radios.back()->Plugged());
        }
        const BusyComputer busy;
        QVERIFY2(WaitFor([&] { return JournalLines(journal).size() >= 4; }, 2 * kJobMs), qPrintable(ReadAll(journal)));
        QTest::qWait(120'000);
        const QStringList lines = JournalLines(journal);
        QVERIFY2(lines.size() == 4, qPrintable(lines.join('\n')));
        for (const QString &line : lines)
            QVERIFY2(line.contains(QStringLiteral(",完成：写频完成，读回核对无误,74/74,0,1")), qPrintable(line));
        for (const auto &radio : radios)
            QCOMPARE(radio->Writes(), 1);
    }

    // Two stations in automatic mode on the same cables, each with its own
    // customer's file: each radio is written once in all, by the station
    // that held its cable first; the other finds the cable held.
    void twoStationsOnTheSameCables()
    {
        const QString ports = Folder(QStringLiteral("ports"));
        const QString first = dir_.filePath(QStringLiteral("first.csv"));
        const QString second = dir_.filePath(QStringLiteral("second.csv"));
        StationProgram a;
        StationProgram b;
        a.Start({"--auto", "--ports-folder", ports, "--journal", first, file_});
        b.Start({"--auto", "--ports-folder", ports, "--journal", second, OtherFile()});
        RadioProcess r1(ports, Folder(QStringLiteral("work")) + "/r1", QStringLiteral("r1"));
        RadioProcess r2(ports, Folder(QStringLiteral("work")) + "/r2", QStringLiteral("r2"));
        QVERIFY(r1.Plugged() && r2.Plugged());
        QVERIFY2(WaitFor([&] { return JournalLines(first).size() + JournalLines(second).size() >= 2; }, kJobMs),
                 qPrintable(ReadAll(first) + ReadAll(second)));
        // Several looks of both stations later: nothing more.
        QTest::qWait(20'000);
        QCOMPARE(JournalLines(first).size() + JournalLines(second).size(), 2);
        QCOMPARE(r1.Writes(), 1);
        QCOMPARE(r2.Writes(), 1);
    }

    // SIGTERM in the middle of a write: the write stops at the next block,
    // the journal says where and what the radio now holds, and the exit
    // status says the program was stopped.
    void signalledMidWrite()
    {
        const QString ports = Folder(QStringLiteral("ports"));
        const QString journal = dir_.filePath(QStringLiteral("signalled.csv"));
        StationProgram station;
        station.Start({"--auto", "--ports-folder", ports, "--journal", journal, file_});
        RadioProcess radio(ports, Folder(QStringLiteral("work")) + "/r1", QStringLiteral("r1"));
        QVERIFY(radio.Plugged());
        QVERIFY(WaitFor([&] { return Count(radio.Log(), QStringLiteral("write 0100:")) > 0; }, kJobMs));
        station.Process().terminate();
        QVERIFY(station.Process().waitForFinished(30'000));
        QCOMPARE(station.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(station.Process().exitCode(), 6);
        const QStringList lines = JournalLines(journal);
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(",r1,写频并核对,[^,]+,[0-9a-f]{64},失败：已停止，停在第 (\\d+) 块（共 73 块）："
                                              "对讲机现在只有部分新配置，请再写一次,(\\d+)/73,,1,,$"))
                .match(lines.first());
        QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
        QCOMPARE(match.captured(1).toInt(), match.captured(2).toInt() + 1);
        QCOMPARE(radio.BlocksWritten(), match.captured(2).toInt());
    }

    // 32 ports and only 64 file descriptors: the ports beyond what the
    // process can open say so, the station keeps running, and the radio on
    // a port it holds is written.
    void shortOfDescriptors()
    {
        const QString ports = Folder(QStringLiteral("ports"));
        const QString journal = dir_.filePath(QStringLiteral("short.csv"));
        std::vector<std::unique_ptr<PtyPort>> empty;
        for (int i = 1; i < 32; ++i) {
            empty.push_back(std::make_unique<PtyPort>(ports + QStringLiteral("/p%1").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(empty.back()->Ok());
        }
        RadioProcess radio(ports, Folder(QStringLiteral("work")) + "/a00", QStringLiteral("a00"));
        QVERIFY(radio.Plugged());
        StationProgram station;
        station.Process().setChildProcessModifier([] {
            const rlimit limit{64, 64};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        });
        station.Start({"--auto", "--ports-folder", ports, "--journal", journal, file_});
        QVERIFY2(WaitFor([&] { return JournalLines(journal).size() >= 1; }, kJobMs), qPrintable(ReadAll(journal)));
        QVERIFY2(JournalLines(journal).first().contains(QStringLiteral(",a00,写频并核对,")) &&
                     JournalLines(journal).first().contains(QStringLiteral(",完成：")),
                 qPrintable(JournalLines(journal).first()));
        QTest::qWait(6'000);
        QCOMPARE(station.Process().state(), QProcess::Running);
        QCOMPARE(radio.Writes(), 1);
    }

    // In the window: choosing the next customer's file asks first and leaves
    // the radio on its cable as it is; the next radio gets the new file.
    // Closing the window in the middle of that radio's write asks, and
    // "stop" stops it at its next block with its journal line.
    void counterDay()
    {
        const QString ports = Folder(QStringLiteral("ports"));
        const QString journal = dir_.filePath(QStringLiteral("counter.csv"));
        const QString other = OtherFile();
        SerialLineMaker serial;
        Station station(serial);
        station.SetPortsFolder(ports);
        QVERIFY(station.SetJournal(journal));
        QVERIFY(station.LoadFile(file_));
        station.SetAutomatic(true);
        ScriptedDialogs dialogs;
        StationWindow window(station, dialogs);
        window.ShowSettings();
        window.show();
        station.Begin();

        auto first = std::make_unique<RadioProcess>(ports, Folder(QStringLiteral("work")) + "/first", QStringLiteral("r1"));
        QVERIFY(first->Plugged());
        QVERIFY(WaitFor([&] { return JournalLines(journal).size() >= 1; }, kJobMs));
        QCOMPARE(station.RadiosOnCables(), 1);

        dialogs.filePaths.push_back(other);
        dialogs.confirmAnswers.push_back(true);
        window.findChild<QPushButton *>(QStringLiteral("ChooseFile"))->click();
        QCOMPARE(station.FilePath(), other);
        QCOMPARE(dialogs.shown.last().kind, ScriptedDialogs::Kind::Confirm);
        QCOMPARE(dialogs.shown.last().text,
                 QStringLiteral("1 台对讲机还接在写频线上。换成配置文件 other.zlt 只对之后接上的对讲机有效："
                                "线上的这 1 台保留它们已经得到的配置，不会再写。要继续吗？"));
        QTest::qWait(3 * Station::kPollMs + 1000);
        QCOMPARE(first->Writes(), 1);
        QCOMPARE(JournalLines(journal).size(), 1);

        // Taken off; once the tile has seen it go, the next radio is written
        // with the new file.
        first->Pull();
        QVERIFY(WaitFor([&] { return station.RadiosOnCables() == 0; }, 30'000));
        RadioProcess second(ports, Folder(QStringLiteral("work")) + "/second", QStringLiteral("r1"));
        QVERIFY(second.Plugged());
        QVERIFY(WaitFor([&] { return Count(second.Log(), QStringLiteral("write 0100:")) > 0; }, kJobMs));
        dialogs.busyAnswers.push_back(BusyAnswer::Stop);
        window.close();
        QCOMPARE(dialogs.shown.last().kind, ScriptedDialogs::Kind::AskWhileBusy);
        QVERIFY(WaitFor([&] { return !window.isVisible(); }, 30'000));
        const QStringList lines = JournalLines(journal);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral(",r1,写频并核对,") + file_ + ','), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(QStringLiteral(",r1,写频并核对,") + other + ','), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(1).contains(QStringLiteral("失败：已停止，停在第 ")), qPrintable(lines.at(1)));
        QCOMPARE(second.Writes(), 1);
    }
};

QTEST_MAIN(TestStationBench)
#include "tst_StationBench.moc"
