// The programming station as a bench uses it: the real program (offscreen)
// in automatic mode on a folder of ports, virtual radios plugged in and
// pulled out as their links come and go, and the journal it writes.

#include "jobs/Journal.h"
#include "support/RadioProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

constexpr int kJobMs = 90'000;  // more than a write and a read back on a busy machine

}  // namespace

class TestStationPty : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString ports_;
    QString journal_;
    QString file_;
    QProcess station_;

    void StartStation(const QStringList &job = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        station_.setProcessEnvironment(environment);
        station_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station_.start(QStringLiteral(QX_STATION),
                       QStringList{"--auto", "--ports-folder", ports_, "--journal", journal_} + job
                           + QStringList{file_});
        QVERIFY(station_.waitForStarted());
    }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        ports_ = dir_.filePath(QStringLiteral("ports-%1").arg(QTest::currentTestFunction()));
        QVERIFY(QDir().mkpath(ports_));
        journal_ = dir_.filePath(QStringLiteral("%1.csv").arg(QTest::currentTestFunction()));
        file_ = QStringLiteral(QX_TEST_DATA "/example.zlt");
    }
    void cleanup()
    {
        station_.terminate();
        station_.waitForFinished(10'000);
    }

    // Four radios plugged in one after another, then four at once: each is
    // written and verified once, and a radio left on its cable is not
    // written again. Every job has its exact line.
    void pluggedOneAfterAnotherThenAtOnce()
    {
        StartStation();
        const QString sha = FileSha256(file_);
        std::vector<std::unique_ptr<RadioProcess>> radios;
        for (int i = 1; i <= 4; ++i) {
            radios.push_back(std::make_unique<RadioProcess>(ports_, dir_.filePath(QStringLiteral("r%1-1").arg(i)), QStringLiteral("r%1").arg(i)));
            QVERIFY(radios.back()->Plugged());
            QThread::msleep(3000);
        }
        QVERIFY2(WaitFor([&] { return JournalLines(journal_).size() >= 4; }, 4 * kJobMs), qPrintable(ReadAll(journal_)));
        // Left on their cables for a few more looks: nothing more happens.
        QThread::msleep(3 * 2000 + 1000);
        QCOMPARE(JournalLines(journal_).size(), 4);
        for (const auto &radio : radios)
            QCOMPARE(Count(radio->Log(), "write 0000:"), 1);

        // Taken off, and four new radios plugged in at once on the same cables.
        for (const auto &radio : radios)
            radio->Pull();
        QThread::msleep(3000);
        std::vector<std::unique_ptr<RadioProcess>> next;
        for (int i = 1; i <= 4; ++i)
            next.push_back(std::make_unique<RadioProcess>(ports_, dir_.filePath(QStringLiteral("r%1-2").arg(i)), QStringLiteral("r%1").arg(i)));
        for (const auto &radio : next)
            QVERIFY(radio->Plugged());
        QVERIFY2(WaitFor([&] { return JournalLines(journal_).size() >= 8; }, 2 * kJobMs), qPrintable(ReadAll(journal_)));
        QThread::msleep(2000 + 500);
        for (const auto &radio : next) {
            QCOMPARE(Count(radio->Log(), "write 0000:"), 1);
            radio->Pull();
        }
        // Every radio holds the same memory: the file's.
        const QByteArray image = ReadAll(next.front()->Image());
        QCOMPARE(image.size(), 1024);
        const auto differsAt = [&](const QByteArray &other) {
            for (qsizetype i = 0; i < qMin(other.size(), image.size()); ++i)
                if (other.at(i) != image.at(i))
                    return QStringLiteral("0x%1").arg(i, 4, 16, QLatin1Char('0'));
            return QStringLiteral("size %1").arg(other.size());
        };
        for (const auto &radio : radios)
            QVERIFY2(ReadAll(radio->Image()) == image, qPrintable(radio->Image() + " differs at " + differsAt(ReadAll(radio->Image()))));
        for (const auto &radio : next)
            QVERIFY2(ReadAll(radio->Image()) == image, qPrintable(radio->Image() + " differs at " + differsAt(ReadAll(radio->Image()))));

        const QStringList lines = JournalLines(journal_);
        QCOMPARE(lines.size(), 8);
        QStringList ports;
        for (const QString &line : lines) {
            const QRegularExpression exact(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,(r[1-4]),写频并核对,")
                                           + QRegularExpression::escape(file_ + ',' + sha)
                                           + QStringLiteral(",完成：写频完成，读回核对无误,74/74,0,1,,$"));
            const QRegularExpressionMatch match = exact.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            ports << match.captured(1);
        }
        ports.sort();
        QCOMPARE(ports, (QStringList{"r1", "r1", "r2", "r2", "r3", "r3", "r4", "r4"}));
        // The mark and the header once, at the start.
        QVERIFY(ReadAll(journal_).startsWith("\xEF\xBB\xBF时间,端口,任务,配置文件,SHA-256,结果,到达块,核对差异数,尝试次数,订单/客户,同一台对讲机\r\n"));
    }

    // A radio pulled in the middle of its write: the journal says where the
    // write stopped and why.
    void pulledMidWrite()
    {
        StartStation();
        RadioProcess radio(ports_, dir_.filePath(QStringLiteral("r1-1")), QStringLiteral("r1"));
        QVERIFY(radio.Plugged());
        QVERIFY(WaitFor([&] { return Count(radio.Log(), "write 0100:") > 0; }, kJobMs));
        radio.Pull();
        const int written = Count(radio.Log(), "-- write ");
        QVERIFY(WaitFor([&] { return JournalLines(journal_).size() >= 1; }, kJobMs));
        const QStringList lines = JournalLines(journal_);
        QCOMPARE(lines.size(), 1);
        const QRegularExpression exact(QStringLiteral(
            "^[^,]+,r1,写频并核对,[^,]+,[0-9a-f]{64},\"失败：连接错误,请重试!，停在第 (\\d+) 块（共 73 块）："
            "对讲机现在只有部分新配置，请再写一次（写频线（USB 转串口）已拔出或不在）\",(\\d+)/73,,1,,$"));
        const QRegularExpressionMatch match = exact.match(lines.first());
        QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
        const int reached = match.captured(2).toInt();
        QCOMPARE(match.captured(1).toInt(), reached + 1);
        // The radio took `written` blocks; the last one's answer may not
        // have come back before it went.
        QVERIFY2(reached == written || reached == written - 1, qPrintable(QString::number(written)));
    }

    // The read job saves each radio into the folder under the port's name
    // and the time, and the journal names that file and its digest, with
    // the order given on the command line.
    void readAndSave()
    {
        const QString folder = dir_.filePath(QStringLiteral("read"));
        QVERIFY(QDir().mkpath(folder));
        StartStation({"--job", "read", "--folder", folder, "--order", "A-17 王"});
        RadioProcess radio(ports_, dir_.filePath(QStringLiteral("r1-3")), QStringLiteral("r1"));
        QVERIFY(radio.Plugged());
        QVERIFY(WaitFor([&] { return JournalLines(journal_).size() >= 1; }, kJobMs));
        const QStringList saved = QDir(folder).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^r1-\\d{8}-\\d{6}\\.zlt$")).match(saved.first()).hasMatch(),
                 qPrintable(saved.first()));
        const QString path = QDir(folder).filePath(saved.first());
        QVERIFY(ReadAll(path).startsWith("\"QX-914B\""));
        const QString line = JournalLines(journal_).first();
        QVERIFY2(line.endsWith(QStringLiteral(",r1,读频并保存,%1,%2,完成：读频完成，已保存: %3,74/74,,1,A-17 王,")
                                   .arg(path, FileSha256(path), saved.first())),
                 qPrintable(line));
        // Left on its cable, it is not read again.
        QThread::msleep(2 * 2000 + 1000);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStationPty)
#include "tst_StationPty.moc"
