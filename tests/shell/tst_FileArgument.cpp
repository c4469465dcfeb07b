// A configuration file named when the program starts (as a file manager
// starts it): opened through the window's own Open, with the same rules and
// the same message as the Open dialog; a second file is refused before any
// window.
#include "shell/widgets/MainWindow.h"
#include "support/SettingsHome.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kOpenFailed = QStringLiteral("对讲机文件打开失败!");

// A main window with scripted dialogs, not loaded: no port is opened.
struct Window {
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};
};

}  // namespace

class FileArgumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The file named at start and the same file chosen in the Open dialog
    // leave the same configuration, controls and messages behind, and the
    // next dialog opens at the named file.
    void namedFileOpensAsTheDialogOpensIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // empty: no such file
        QTest::addColumn<bool>("opens");
        QFile example(QStringLiteral(QX_TEST_DATA "/example.zlt"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray bytes = example.readAll();
        QTest::newRow("configuration") << "dealer.zlt" << bytes << true;
        QTest::newRow("no .zlt extension") << "dealer" << bytes << true;
        QTest::newRow("missing file") << "missing.zlt" << QByteArray() << false;
        QTest::newRow("another model") << "other.zlt" << QByteArray(bytes).replace("QX-914B", "QX-914C") << false;
        QTest::newRow("cut off") << "short.zlt" << bytes.left(200) << false;
    }
    void namedFileOpensAsTheDialogOpensIt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        if (!content.isEmpty()) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Named relative to the folder the program was started in.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        Window named;
        named.form.OpenFile(name);
        QVERIFY(QDir::setCurrent(before));

        Window chosen;
        chosen.dialogs.filePaths.push_back(dir.filePath(name));
        chosen.form.Open();

        QCOMPARE(named.dialogs.MessageTexts(), chosen.dialogs.MessageTexts());
        QCOMPARE(named.dialogs.MessageTexts(), opens ? QStringList() : QStringList{kOpenFailed});
        QVERIFY(named.form.Session().Configuration() == chosen.form.Session().Configuration());
        QVERIFY(named.form.Session().Controls() == chosen.form.Session().Controls());
        QCOMPARE(named.form.Session().Configuration() == Window().form.Session().Configuration(), !opens);
        QVERIFY(named.dialogs.fileRequests.isEmpty());  // no dialog for a named file

        named.dialogs.filePaths.push_back(std::nullopt);
        named.form.Open();
        QCOMPARE(named.dialogs.fileRequests.size(), 1);
        QCOMPARE(named.dialogs.fileRequests.first().lastPath, dir.filePath(name));
    }

    // One configuration at a time: a second file ends the program with the
    // usage on standard error (exit status 2), also where no display is, and
    // also behind Qt's own options, before any window.
    void secondFileIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("two files") << QStringList{"a.zlt", "b.zlt"};
        QTest::newRow("three files") << QStringList{"a.zlt", "b.zlt", "c.zlt"};
        QTest::newRow("with options") << QStringList{"--language", "en", "a.zlt", "b.zlt"};
        QTest::newRow("behind a Qt option") << QStringList{"-platform", "offscreen", "a.zlt", "b.zlt"};
    }
    void secondFileIsRefused()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QString::fromLatin1(kSettingsHome), config.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QX_BINARY_DIR "/qx914b"), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitCode() == 2, qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("'b.zlt' is one too many")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Usage: qx914b [options] [FILE.zlt]")), qPrintable(error));
        QVERIFY(program.readAllStandardOutput().isEmpty());
        // Refused before anything was kept, such as the language.
        QVERIFY(QDir(config.path()).isEmpty());
    }
};

QTEST_MAIN(FileArgumentTest)
#include "tst_FileArgument.moc"
