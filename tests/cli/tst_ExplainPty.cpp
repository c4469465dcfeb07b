// --explain: after the summary, one line on standard error for each radio
// that failed, with what the program saw and what to do; the lines before it
// are those of a run without it.

#include "CliTestSupport.h"
#include "base/Language.h"
#include "PtyRadio.h"
#include "radio/SerialLink.h"

#include <QTemporaryDir>
#include <QtTest>

class TestExplainPty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseLanguage(Language::Chinese); }

    void causes_data()
    {
        QTest::addColumn<QString>("port");  // "radio", "held", "missing", "silent", "stops" or "late"
        QTest::addColumn<QStringList>("explained");
        QTest::newRow("radio answers") << "radio" << QStringList{};
        QTest::newRow("held by another program")
            << "held"
            << QStringList{"端口被其他程序占用：关闭占用端口的程序（另一个写频软件或串口终端）后再试"};
        QTest::newRow("nothing at the path")
            << "missing" << QStringList{"写频线（USB 转串口）已拔出或不在：重新插好写频线后再试"};
        QTest::newRow("silent radio")
            << "silent" << QStringList{"端口上没有对讲机应答：检查对讲机已开机、写频线两头插好"};
        QTest::newRow("radio goes quiet after ten blocks")
            << "stops" << QStringList{"对讲机在中途停止了应答：检查电池和写频线插头，再试一次"};
        QTest::newRow("answer held back longer than the grace")
            << "late" << QStringList{"对讲机应答太迟，等待时间已过：换一条写频线或 USB 口，关掉让电脑忙的程序后再试"};
    }
    void causes()
    {
        QFETCH(QString, port);
        QFETCH(QStringList, explained);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("radio"));
        const QString path = port == QLatin1String("missing") ? dir.filePath(QStringLiteral("none")) : link;
        const QString file = QStringLiteral(QX_TEST_DATA "/example.zlt");
        // The same radio afresh for each run, with and without --explain.
        const auto run = [&](const QStringList &options) {
            RadioEmulator::Options behaviour;
            if (port == QLatin1String("silent") || port == QLatin1String("stops"))
                behaviour.fault = RadioEmulator::Fault::Silent;
            if (port == QLatin1String("stops"))
                behaviour.faultAfterBlocks = 10;
            PtyRadio radio(behaviour);
            // The fifth answer after the handshake comes 700 ms late, once:
            // long after the 300 ms a take waits on, within the 0.6 s
            // listened to after a failure.
            if (port == QLatin1String("late"))
                radio.SetStall({5, 700});
            QString error;
            if (!radio.Open(link, &error))
                qFatal("%s", qPrintable(error));
            radio.Start();
            SerialLink holder;
            if (port == QLatin1String("held")) {
                holder.SetDevice(link);
                if (!holder.Open())
                    qFatal("the port could not be held");
            }
            SerialLineMaker lines;
            const CliRun result = RunProgram(QStringList{"verify", "--port", path} + options + QStringList{file}, lines);
            holder.Close();
            radio.Close();
            return result;
        };
        const CliRun plain = run({});
        const CliRun explainedRun = run({"--explain"});
        QCOMPARE(explainedRun.out, plain.out);
        QCOMPARE(explainedRun.Code(), plain.Code());
        QStringList expected = plain.err;
        for (const QString &line : explained)
            expected << path + QStringLiteral(": ") + line;
        QCOMPARE(explainedRun.err, expected);
    }
};

QTEST_GUILESS_MAIN(TestExplainPty)
#include "tst_ExplainPty.moc"
