// The window program's --trace option: listed by --help without a display,
// refused at once when the file cannot be written, and, given to the main
// window, every exchange with the radio goes through the trace.

#include "RadioEmulator.h"
#include "radio/WireTrace.h"
#include "shell/widgets/MainWindow.h"
#include "support/FileSizeLimit.h"
#include "support/SampleRadio.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualRadio.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString Program()
{
    return QStringLiteral(QX_BINARY_DIR "/qx914b");
}

}  // namespace

class TraceOptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpListsTheOptionWithoutADisplay()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(Program(), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(help.contains(QStringLiteral("--trace <file>")), qPrintable(help));
    }

    // A trace that cannot be written ends the program before any window,
    // with the reason on standard error; a FIFO is refused at once instead
    // of waiting for a reader, and a link that leads nowhere makes nothing
    // there.
    void unwritableTraceEndsTheProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing" << "不存在";
#ifdef Q_OS_UNIX
        QTest::newRow("FIFO") << "fifo" << "FIFO";
        QTest::newRow("dangling symbolic link") << "link" << "符号链接";
#endif
    }
    void unwritableTraceEndsTheProgram()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("trace.txt"));
        const QString target = folder.filePath(QStringLiteral("kept.txt"));
        if (kind == QStringLiteral("missing"))
            path = folder.filePath(QStringLiteral("missing/trace.txt"));
#ifdef Q_OS_UNIX
        else if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, path));
#endif
        QProcess program;
        program.start(Program(), {QStringLiteral("--trace"), path});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("cannot write the trace ") + path), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!QFileInfo::exists(target));
    }

    // A trace whose disk fills up during a read: the read ends as it would
    // without the trace, and then, once, the window says the trace is
    // incomplete.
    void traceThatFailsIsSaidAfterTheCommand()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("trace.txt"));
        WireTrace trace;
        QVERIFY(trace.Start(path));
        ScriptedDialogs dialogs;
        Timeline timeline;
        VirtualClock clock(timeline);
        RadioEmulator radio;
        EmulatedLink link(clock, timeline, radio);
        MainWindowOptions options;
        options.link = &link;
        options.clock = &clock;
        options.trace = &trace;
        MainWindow window(dialogs, options);
        window.Load();
        radio.Image() = SampleRadio::Image();

        {
            const FileSizeLimit full(200);
            QX_NEED_FILE_SIZE_LIMIT(full);
            window.findChild<QAction *>(QStringLiteral("edi1"))->trigger();
        }
        // The read completed: the window holds what the radio holds.
        QCOMPARE(window.Session().Configuration().Channels()[32], SampleRadio::Held().Channels()[32]);
        QCOMPARE(window.Session().Configuration().Text(TextSetting::Bandwidth), QStringLiteral("Narrow"));
        QCOMPARE(dialogs.MessageTexts(), QStringList{QStringLiteral("跟踪文件写入失败: ") + path});
        QCOMPARE(dialogs.shown.first().caption, QStringLiteral("系统信息"));
        QVERIFY(trace.Failed());

        window.findChild<QAction *>(QStringLiteral("edi1"))->trigger();
        QCOMPARE(dialogs.MessageTexts().size(), 1);
    }

    // A read from the main window goes through the trace from the handshake
    // to the last block; opening the port is not part of the exchange.
    void mainWindowReadIsTraced()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("trace.txt"));
        WireTrace trace;
        QVERIFY(trace.Start(path));
        ScriptedDialogs dialogs;
        Timeline timeline;
        VirtualClock clock(timeline);
        RadioEmulator radio;
        EmulatedLink link(clock, timeline, radio);
        MainWindowOptions options;
        options.link = &link;
        options.clock = &clock;
        options.trace = &trace;
        MainWindow window(dialogs, options);
        window.Load();

        window.findChild<QAction *>(QStringLiteral("edi1"))->trigger();
        QVERIFY(dialogs.shown.isEmpty());
        trace.Stop();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.first().contains(QRegularExpression(QStringLiteral("send 02 +handshake$"))));
        QVERIFY(lines.last().contains(QRegularExpression(QStringLiteral("take 06 +ack 0x03F8$"))));
        // Every byte sent in the read is in the trace, in order.
        QStringList sent;
        for (const Timeline::Event &event : timeline.events)
            if (event.what.startsWith(QLatin1String("send ")))
                sent << event.what;
        QStringList traced;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(send [0-9A-F]{2}) ")).match(line);
            if (match.hasMatch())
                traced << match.captured(1);
        }
        QCOMPARE(traced, sent);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("  -$"))), QStringList());  // every line has its step
    }
};

QTEST_MAIN(TraceOptionTest)
#include "tst_TraceOption.moc"
