// The file commands from the main window's menu and toolbar.
#include "shell/widgets/MainWindow.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Looks a child up by object name, so the tests reach actions and widgets by the same names the
// window gives them.
template <typename T> T *Find(QWidget *w, const QString &name) { return FindWidget<T>(w, name); }

QByteArray ExampleBytes()
{
    // Any failure to open aborts the whole run with qFatal instead of failing one test.
    QFile file(QStringLiteral(QX_TEST_DATA "/example.zlt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing tests/data/example.zlt");
    return file.readAll();
}
} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each menu item and toolbar button opens its own dialog; the toolbar's
    // "A3" is Save, not Save As.
    void commandsOpenTheirDialogs_data()
    {
        // Each row names an action, whether an open dialog rather than a save dialog is expected,
        // and the caption it must show.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("openDialog");
        QTest::addColumn<QString>("title");
        QTest::newRow("mm12") << "mm12" << true << "打开文件";
        QTest::newRow("A2") << "A2" << true << "打开文件";
        QTest::newRow("mm13") << "mm13" << false << "保存文件";
        QTest::newRow("A3") << "A3" << false << "保存文件";
        QTest::newRow("mm14") << "mm14" << false << "另存为";
    }
    void commandsOpenTheirDialogs()
    {
        QFETCH(QString, action);
        QFETCH(bool, openDialog);
        QFETCH(QString, title);
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        Find<QAction>(&w, action)->trigger();  // the dialog is cancelled
        // Exactly one dialog per command: a command that asked anything else as well would fail
        // here.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, openDialog ? ScriptedDialogs::Kind::OpenFile : ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(dialogs.shown[0].caption, title);
    }

    void openShowsTheFileInTheWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.zlt"));
        QByteArray bytes = ExampleBytes();
        // Two quoted fields are replaced, so the window must show values that differ from the
        // stock example; the second gives Combo2 a value outside its list.
        bytes.replace("\"400-420MHz\"", "\"150-174MHz\"").replace("\"5\xbc\xb6\"", "\"12\xbc\xb6\"");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Find<QPushButton>(&w, "Command4")->click();  // test channels on screen
        // Queued before the trigger, so the open dialog answers with this path.
        dialogs.filePaths.push_back(path);
        Find<QAction>(&w, "A2")->trigger();
        // No message box at all, so the open succeeded quietly.
        QVERIFY(dialogs.MessageTexts().isEmpty());
        QCOMPARE(Find<QComboBox>(&w, "Combo14")->currentText(), QStringLiteral("150-174MHz"));
        QCOMPARE(Find<QComboBox>(&w, "Combo2")->currentText(), QStringLiteral("12级"));  // outside the list
        // The configuration's band index must follow the replaced band text, not just the combo
        // box.
        QCOMPARE(w.Session().Configuration().BandIndex(), 1);
        auto *list = Find<QTreeWidget>(&w, "ListView1");
        // Cells carry trailing padding, and each is compared exactly.
        const QStringList row1 = {"CH01", "400.12500", "401.25000", "OFF   ", "67.0  ", "Yes ", "No  "};
        for (int c = 0; c < 7; ++c)
            QCOMPARE(list->topLevelItem(0)->text(c), row1[c]);
        // After the open the test-channels state set by Command4 no longer holds: Command3 is off,
        // Command4 is on again and the editor is disabled.
        QVERIFY(!Find<QPushButton>(&w, "Command3")->isEnabled());
        QVERIFY(Find<QPushButton>(&w, "Command4")->isEnabled());
        QVERIFY(!Find<QGroupBox>(&w, "EditorFrame")->isEnabled());

        // Saved from the window, the same bytes come back.
        const QString again = dir.filePath(QStringLiteral("again.zlt"));
        // The toolbar's Save asks for a path through the save dialog, which takes this queued one.
        dialogs.filePaths.push_back(again);
        Find<QAction>(&w, "A3")->trigger();
        QFile saved(again);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The round trip must be byte-exact, including both replaced fields.
        QCOMPARE(saved.readAll(), bytes);
    }
};

QTEST_MAIN(FileMenuTest)
#include "tst_FileMenu.moc"
