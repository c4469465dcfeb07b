/*
 * Drives the real main window, its about box and its splash screen through Qt Test, checking what
 * they show and how they react. Each test builds its own window over a fresh ScriptedDialogs,
 * whose shown list records every message the window would raise, so an empty list proves no
 * message box came up. Widgets and actions are found by object name through FindWidget or
 * findChild. Load runs before the checks on starting values and on New and Exit, while the menu,
 * toolbar and help tests work on a window that is built but never loaded.
 */
#include "shell/widgets/AboutWindow.h"
#include "shell/widgets/HelpWindow.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/SplashWindow.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Forwards to FindWidget so each lookup reads as Find<T>(window, name).
template <typename T> T *Find(QWidget *w, const QString &name) { return FindWidget<T>(w, name); }
} // namespace

// QtTest runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startState()
    {
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        w.show();
        // Waits until the window system has mapped the window, so the visibility checks below run
        // on a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelto对讲机编程"));

        // Pairs of object name and expected current text; each pair is checked on its own, and the
        // order does not follow the layout.
        const QList<std::pair<QString, QString>> boxes = {
            {"Combo1", "QX-914B"}, {"Combo14", "400-420MHz"}, {"Combo13", "Wide"}, {"Combo2", "5级"},
            {"Combo3", "180秒"}, {"Combo12", "SQ off"}, {"Combo5", "载波控制方式"}, {"Combo9", "OFF"},
            {"Combo6", "5.0秒"}, {"Combo8", "5.0秒"}, {"Combo7", "Last call"}, {"Combo10", "OFF"},
            {"Combo11", "OFF"}};
        for (const auto &[name, text] : boxes)
            QCOMPARE(Find<QComboBox>(&w, name)->currentText(), text);
        // Combo15 and Combo16 are line edits despite their names, so their text is read rather
        // than a current item.
        QCOMPARE(Find<QLineEdit>(&w, "Combo15")->text(), QStringLiteral("400.00000"));
        QCOMPARE(Find<QLineEdit>(&w, "Combo16")->text(), QStringLiteral("400.00000"));
        QVERIFY(Find<QCheckBox>(&w, "Check2")->isChecked());
        QVERIFY(Find<QCheckBox>(&w, "Check5")->isChecked());
        QVERIFY(!Find<QCheckBox>(&w, "Check1")->isChecked());

        // Scan frame: only the channel-scan box and its label are usable.
        QVERIFY(Find<QCheckBox>(&w, "Check1")->isEnabled());
        QVERIFY(Find<QLabel>(&w, "Check1Label")->isEnabled());
        // QVERIFY2 reports the failing name; without it a failure inside the loop would show only
        // the line.
        for (const char *name : {"Check4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9"})
            QVERIFY2(!Find<QWidget>(&w, name)->isEnabled(), qPrintable(name));
        QVERIFY(!Find<QWidget>(&w, "ScanListFrame")->isEnabled());
        // The fifteen scan-list boxes are named Check3(0) to Check3(14) and captioned with the
        // 1-based channel padded to two digits: index 0 gives CH01 and index 14 gives CH15.
        for (int i = 0; i < 15; ++i) {
            auto *box = Find<QCheckBox>(&w, QStringLiteral("Check3(%1)").arg(i));
            QCOMPARE(box->text(), QStringLiteral("CH%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            QVERIFY(!box->isEnabled());
        }
        // Check8 and its label are hidden at start, not merely disabled.
        QVERIFY(!Find<QCheckBox>(&w, "Check8")->isVisible());
        QVERIFY(!Find<QLabel>(&w, "Check8Label")->isVisible());

        // Editor closed, normal view, status area idle.
        QVERIFY(!Find<QGroupBox>(&w, "EditorFrame")->isEnabled());
        // Command3 disabled and Command4 enabled mark the normal view as the current one; clicking
        // Command4 switches to the test view.
        QVERIFY(!Find<QPushButton>(&w, "Command3")->isEnabled());
        QVERIFY(Find<QPushButton>(&w, "Command4")->isEnabled());
        QVERIFY(!Find<QProgressBar>(&w, "ProgressBar1")->isVisible());
        // Label35 is the status text, and empty means idle.
        QCOMPARE(Find<QLabel>(&w, "Label35")->text(), QString());

        auto *list = Find<QTreeWidget>(&w, "ListView1");
        QCOMPARE(list->columnCount(), 7);
        const QStringList titles = {"信道", "接收频率MHz", "发射频率MHz", "接收亚音", "发射亚音", "繁忙锁定", "SHIFT"};
        for (int c = 0; c < 7; ++c)
            QCOMPARE(list->headerItem()->text(c), titles[c]);
        // Sixteen rows, one more than there are scan-list boxes, each named CH01 to CH16 in column
        // 0, with the other six columns blank.
        QCOMPARE(list->topLevelItemCount(), 16);
        for (int r = 0; r < 16; ++r) {
            QCOMPARE(list->topLevelItem(r)->text(0), QStringLiteral("CH%1").arg(r + 1, 2, 10, QLatin1Char('0')));
            for (int c = 1; c < 7; ++c)
                QCOMPARE(list->topLevelItem(r)->text(c), QString());
        }
        // Building, loading and showing the window raised no message.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Each row gives the action's object name, its caption with the & mnemonic, and its shortcut
    // as portable text, where an empty string means no shortcut.
    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("new") << "MM11" << "新建(&N)" << "Ctrl+N";
        QTest::newRow("open") << "mm12" << "打开(&O)..." << "Ctrl+O";
        QTest::newRow("save") << "mm13" << "保存(&S)..." << "Ctrl+S";
        QTest::newRow("save as") << "mm14" << "另存(&A)..." << "Ctrl+A";
        QTest::newRow("print") << "mm16" << "打印(&P)..." << "Ctrl+P";
        QTest::newRow("exit") << "mm15" << "退出(&X)" << "Ctrl+X";
        QTest::newRow("read") << "edi1" << "读频(&R)" << "Ctrl+R";
        QTest::newRow("write") << "edi2" << "写频(&W)" << "Ctrl+W";
        QTest::newRow("alignment") << "edi4" << "调试(&F)..." << "Ctrl+F";
        QTest::newRow("COM1") << "vv1" << "COM1(&1)" << "";
        QTest::newRow("COM4") << "vv4" << "COM4(&4)" << "";
        QTest::newRow("help") << "help1" << "帮助(&H)...." << "";
        QTest::newRow("about") << "help2" << "关于(&A)...." << "";
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        // findChild compares object names exactly, so the mixed case of MM11 and mm12 has to stay
        // as it is.
        auto *action = w.findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // QKeySequence built from an empty string is empty, so rows without a shortcut require
        // that no shortcut is set.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    }

    void menuOrderAndPortTick()
    {
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        QStringList titles;
        for (QAction *menu : w.menuBar()->actions())
            titles << menu->text();
        // The menu bar lists its menus in the order they were added, so this fixes their
        // left-to-right order.
        QCOMPARE(titles, (QStringList{"文件(&F)", "编辑(&E)", "通讯端口(&V)", "帮助(&H)"}));
        // Even without Load, COM1 is ticked and none of the other three items is.
        QVERIFY(w.findChild<QAction *>("vv1")->isChecked());
        for (const char *name : {"vv2", "vv3", "vv4"})
            QVERIFY(!w.findChild<QAction *>(name)->isChecked());
    }

    void toolbar()
    {
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        auto *bar = Find<QToolBar>(&w, "Toolbar1");
        QStringList keys, texts;
        for (QAction *a : bar->actions()) {
            keys << a->objectName();
            texts << a->text();
        }
        // Toolbar actions keep the order in which they were added; A1 to A6 are the keys that
        // ToolbarButtonClick matches.
        QCOMPARE(keys, (QStringList{"A1", "A2", "A3", "A4", "A5", "A6"}));
        QCOMPARE(texts, (QStringList{"新建", "打开", "保存", "读频", "写频", "调试"}));
    }

    void toolbarNewAndUnknownKey()
    {
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        // A user change moves the squelch level away from its starting value, so a reset can be
        // seen afterwards.
        w.Session().SetText(TextSetting::SquelchLevel, QStringLiteral("2级"), ChangeBy::User);
        w.ToolbarButtonClick(QStringLiteral("a1"));  // keys compare exactly
        w.ToolbarButtonClick(QStringLiteral("A7"));
        // Neither the lower-case key nor the unknown A7 reset the configuration.
        QCOMPARE(w.Session().Configuration().SquelchLevel(), QStringLiteral("2级"));
        w.findChild<QAction *>("A1")->trigger();  // New, at once, though the squelch level was changed
        // New restores the squelch level that startState sees after Load.
        QCOMPARE(w.Session().Configuration().SquelchLevel(), QStringLiteral("5级"));
        // No confirmation was asked, despite the unsaved change.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Exit ends the program at once, even with unsaved edits.
    void exitEndsAtOnce()
    {
        ScriptedDialogs dialogs;
        int exits = 0;
        // The second member replaces ending the program with a counter, so the test process
        // survives Exit; the first member, the help folder, is left empty.
        MainWindow w(dialogs, MainWindowOptions{QString(), [&] { ++exits; }});
        w.Load();
        w.Session().SetText(TextSetting::SquelchLevel, QStringLiteral("2级"), ChangeBy::User);
        w.findChild<QAction *>("mm15")->trigger();
        // The callback ran once, and no save prompt came before it.
        QCOMPARE(exits, 1);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // how selects the way the dialog is dismissed: 0 presses Return, 1 presses Escape, 2 clicks
    // cmdOK.
    void aboutCloses_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("button") << 2;
    }
    void aboutCloses()
    {
        QFETCH(int, how);
        QWidget parent;
        AboutWindow about(&parent);
        QCOMPARE(about.windowTitle(), QStringLiteral("关于QX-914B对讲机编程软件"));
        // A zero-delay timer fires only once exec below has started the dialog's event loop, so
        // the key or click reaches a dialog that is already running modally.
        QTimer::singleShot(0, &about, [&] {
            if (how == 0)
                QTest::keyClick(&about, Qt::Key_Return);
            else if (how == 1)
                QTest::keyClick(&about, Qt::Key_Escape);
            else
                QTest::mouseClick(Find<QPushButton>(&about, "cmdOK"), Qt::LeftButton);
        });
        // The guard ends the dialog with code 42 after five seconds, so a dismissal that does not
        // work fails the test instead of hanging it.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &about, [&] { about.done(42); });
        guard.start(5000);
        const int result = about.exec();
        QVERIFY(result != 42);
        // Every way out hides the dialog.
        QVERIFY(!about.isVisible());
        // The dialog still exists on the stack after exec returns, so its labels can be read.
        const auto labels = about.findChildren<QLabel *>();
        QStringList texts;
        for (QLabel *l : labels)
            texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("版本: 3.0")));
        QVERIFY(texts.contains(QStringLiteral("发布日期:  2004 . 6")));
    }

    void helpWithMissingPages()
    {
        // A fresh temporary directory holds no help pages, so the page the help action looks for
        // is missing.
        QTemporaryDir empty;
        ScriptedDialogs dialogs;
        MainWindow w(dialogs, MainWindowOptions{empty.path(), {}});
        w.findChild<QAction *>("help1")->trigger();
        QCOMPARE(dialogs.shown.size(), 1);
        // Exactly one message names the missing page file, and no help window is created.
        QCOMPARE(dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QVERIFY(dialogs.shown[0].text.contains(QStringLiteral("概述.htm")));
        QVERIFY(w.findChildren<HelpWindow *>().isEmpty());
    }

    void helpShowsOverview()
    {
        ScriptedDialogs dialogs;
        // QX_SOURCE_DIR is a string macro joined to the literal at compile time, pointing at the
        // help pages in the source tree.
        MainWindow w(dialogs, MainWindowOptions{QStringLiteral(QX_SOURCE_DIR "/help"), {}});
        w.findChild<QAction *>("help1")->trigger();
        QVERIFY(dialogs.shown.isEmpty());
        const auto windows = w.findChildren<HelpWindow *>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        auto *browser = windows.first()->findChild<QTextBrowser *>();
        QVERIFY(browser);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("QX-914B")));
        windows.first()->close();
    }

    void splashShowsMainWindowAfterThreeSeconds()
    {
        bool shown = false;
        QElapsedTimer clock;
        clock.start();
        // QPointer becomes null once the splash deletes itself, which the last check waits for;
        // the callback records that the main window was asked to appear.
        QPointer<SplashWindow> splash = new SplashWindow([&] { shown = true; });
        QCOMPARE(splash->objectName(), QStringLiteral("Form2"));
        splash->show();
        // The wait cursor is set within two seconds of show.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::overrideCursor() != nullptr, 2000);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The callback has not run at that point.
        QVERIFY(!shown);
        // Up to six seconds are allowed, but at least three must have passed since the clock
        // started before construction.
        QTRY_VERIFY_WITH_TIMEOUT(shown, 6000);
        QVERIFY(clock.elapsed() >= 3000);
        // By then the wait cursor has been removed again.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTRY_VERIFY(splash.isNull());  // closed and deleted
    }
};

// QTEST_MAIN provides a main function with a QApplication, which these widget tests need.
QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
