// The window programs started where no window system can be reached (over
// SSH without X forwarding, on a text console): each says so in one line in
// the user's language and ends with exit status 2, instead of Qt's abort and
// its advice to reinstall. The alignment login tool, which needs no window,
// works there.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// The program in a settings folder of its own, without a display: neither
// DISPLAY nor WAYLAND_DISPLAY, and Qt left to choose its platform as it does
// for a user (the tests' offscreen platform taken away). `display` is given
// as DISPLAY when not empty.
Run RunWithoutDisplay(const QString &program, const QStringList &arguments, const QString &settings,
                      const QString &display = {}, const QByteArray &input = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QX_BINARY_DIR "/") + program, arguments);
    Run run;
    if (!process.waitForStarted(30000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool Keep(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("a window system that may be missing is X11's or Wayland's");
#endif
    }

    void saysWhyInOneLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("kept");     // qx914b.ini
        QTest::addColumn<QString>("display");     // DISPLAY, when given
        QTest::addColumn<QString>("said");        // the line, after "PROGRAM: "
        const QString chinese = QStringLiteral("无法打开窗口：没有可用的图形显示");
        const QString english = QStringLiteral("cannot open a window: there is no graphical display");
        QTest::newRow("window") << "qx914b" << QStringList{} << QByteArray() << QString() << chinese;
        QTest::newRow("window, with a file") << "qx914b" << QStringList{QStringLiteral(QX_TEST_DATA "/example.zlt")}
                                             << QByteArray() << QString() << chinese;
        QTest::newRow("window, English kept") << "qx914b" << QStringList{} << QByteArray("Language=en\n") << QString()
                                              << english;
        QTest::newRow("window, --language en") << "qx914b" << QStringList{"--language", "en"} << QByteArray()
                                               << QString() << english;
        QTest::newRow("window, --language=zh over English kept")
            << "qx914b" << QStringList{"--language=zh"} << QByteArray("Language=en\n") << QString() << chinese;
        QTest::newRow("window, a display nobody serves")
            << "qx914b" << QStringList{} << QByteArray() << ":4711" << chinese;
        QTest::newRow("station") << "qx914b-station" << QStringList{} << QByteArray() << QString() << chinese;
        QTest::newRow("station, --language=en") << "qx914b-station" << QStringList{"--language=en"} << QByteArray()
                                                << QString() << english;
        QTest::newRow("station, English kept, a job")
            << "qx914b-station" << QStringList{"--auto", "--job", "verify"} << QByteArray("Language=en\n") << QString()
            << english;
    }
    void saysWhyInOneLine()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, kept);
        QFETCH(QString, display);
        QFETCH(QString, said);
        QTemporaryDir settings;
        if (!kept.isEmpty())
            QVERIFY(Keep(settings.filePath(QStringLiteral("qx914b/qx914b.ini")), kept));
        const Run run = RunWithoutDisplay(program, arguments, settings.path(), display);
        QVERIFY2(!run.crashed, qPrintable(run.err));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(program + QStringLiteral(": ") + said), qPrintable(run.err));
        QVERIFY2(lines.first().contains(QStringLiteral("qx914b-cli")), qPrintable(run.err));
        // Nothing was kept by a run that never started.
        QCOMPARE(QFileInfo::exists(settings.filePath(QStringLiteral("qx914b/Zelto.dat"))), false);
    }

    // What needs no window keeps working without a display: the help, and
    // setting the alignment login from a script.
    void consoleWorkNeedsNoDisplay()
    {
        QTemporaryDir settings;
        const Run help = RunWithoutDisplay(QStringLiteral("qx914b-station"), {QStringLiteral("--help")}, settings.path());
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QStringLiteral("--ports-folder")));
        const Run login = RunWithoutDisplay(QStringLiteral("qx914b"), {QStringLiteral("--set-alignment-login")},
                                            settings.path(), {}, "Werkstatt\nlong enough password\n");
        QVERIFY2(!login.crashed, qPrintable(login.err));
        QCOMPARE(login.exitCode, 0);
        QVERIFY(QFileInfo::exists(settings.filePath(QStringLiteral("qx914b/AlignmentLogin.ini"))));
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_NoDisplay.moc"
