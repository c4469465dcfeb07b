// The alignment command on the real windows: the login window frmLogin and
// the alignment window Dialog, over the main window with an emulated radio on
// a virtual clock and scripted message boxes.

#include "RadioEmulator.h"
#include "support/SettingsHome.h"
#include "alignment/widgets/AlignmentWindow.h"
#include "alignment/widgets/LoginWindow.h"
#include "base/Twips.h"
#include "radio/ProgrammingProtocol.h"
#include "shell/widgets/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/EmulatedWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

template <typename T> T *Find(QWidget *window, const QString &name) { return FindWidget<T>(window, name); }

// Acts on the window named `name` as soon as it is shown, from inside the
// modal loop that shows it. A wait for a window that never came ends with the
// test (see cleanup()), before what it refers to is gone.
void WhenShown(const QString &name, std::function<void(QDialog *)> act)
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("WhenShown"));
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(qobject_cast<QDialog *>(window));
                return;
            }
        }
    });
    timer->start();
}

// Closes whatever modal window is still open after a while, so that a window
// that fails to close fails the test instead of hanging it.
struct Watchdog {
    Watchdog()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            fired = true;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                    dialog->reject();
        });
        timer.start(20000);
    }
    QTimer timer;
    bool fired = false;
};

// The main window with an emulated radio on COM1.
struct Bench : EmulatedWindow<> {
    explicit Bench(RadioEmulator::Options radioOptions = {}) : EmulatedWindow(radioOptions)
    {
        form.Load();
        timeline.Clear();
    }
    void Command() { form.findChild<QAction *>(QStringLiteral("edi4"))->trigger(); }
    QStringList Sent() const { return timeline.What().filter(QRegularExpression(QStringLiteral("^send "))); }
};

// An alignment window of its own on an emulated radio, opened and shown.
struct Window {
    explicit Window(RadioEmulator::Options options = {}) : radio(options)
    {
        link.Open();
        window.Session().Open();
        window.show();
    }
    bool Ready() { return QTest::qWaitForWindowActive(&window); }
    // A key as the user presses it: to the control that has the focus.
    void Press(Qt::Key key)
    {
        QWidget *focus = window.focusWidget();
        QTest::keyClick(focus ? focus : &window, key);
    }
    QString Label(int number) { return Find<QLabel>(&window, QStringLiteral("Label%1").arg(number))->text(); }
    QCheckBox *Check(int number) { return Find<QCheckBox>(&window, QStringLiteral("Check%1").arg(number)); }
    // The colour of the drawing surface at a point given in its 34 × 34 units.
    QColor At(double x, double y)
    {
        const QImage image = window.grab().toImage();
        return image.pixelColor(int(x * window.width() / 34), int(y * window.height() / 34));
    }

    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    ProgrammingProtocol protocol{link, clock};
    ScriptedDialogs dialogs;
    AlignmentFlags flags;
    AlignmentWindow window{link, clock, protocol, dialogs, flags};
};

// Is a window with this object name on screen?
bool Shown(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return true;
    return false;
}

// Counts every command the main window's menus and toolbar start.
struct CommandSpies {
    explicit CommandSpies(QWidget &form)
    {
        for (QAction *action : form.findChildren<QAction *>())
            if (!action->objectName().isEmpty())
                spies.emplace_back(action->objectName(), std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    // The commands started, by the name of their menu item or toolbar key.
    QStringList Started() const
    {
        QStringList started;
        for (const auto &[name, spy] : spies)
            for (qsizetype i = 0; i < spy->count(); ++i)
                started << name;
        return started;
    }
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

// What a user tries on the main window while the alignment command waits:
// the menu shortcuts of every command, a click on the toolbar's read button
// and its close button. Keys come the way the window system brings them, to
// the main window after the user clicked it to the front.
struct MainWindowPoker {
    explicit MainWindowPoker(MainWindow &window) : form(window) {}
    void Poke()
    {
        ++pokes;
        form.activateWindow();
        QCoreApplication::processEvents();
        if (QGuiApplication::focusWindow() == form.windowHandle())
            ++focused;
        for (const char *key : {"Ctrl+R", "Ctrl+W", "Ctrl+F", "Ctrl+N", "Ctrl+O", "Ctrl+X"}) {
            const QKeyCombination combination = QKeySequence(QString::fromLatin1(key))[0];
            QTest::keyClick(form.windowHandle(), combination.key(), combination.keyboardModifiers());
        }
        auto *toolbar = form.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        if (QWidget *read = toolbar->widgetForAction(form.findChild<QAction *>(QStringLiteral("A4"))))
            QTest::mouseClick(read, Qt::LeftButton);
        if (form.close())
            ++closed;
    }
    MainWindow &form;
    int pokes = 0;
    int focused = 0;  // pokes that found the main window in front
    int closed = 0;   // close requests the main window accepted
};

RadioEmulator::Options Power(int value, const QString &testFault = {})
{
    RadioEmulator::Options options;
    options.alignment = {{quint8(value), 100, 100}};
    if (!testFault.isEmpty())
        options.testFault = RadioEmulator::TestFault::Parse(testFault).value();
    return options;
}

const QColor BarColour(4, 0, 0);

}  // namespace

class AlignmentWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        for (QTimer *timer : qApp->findChildren<QTimer *>(QStringLiteral("WhenShown"), Qt::FindDirectChildrenOnly))
            delete timer;
    }

    void initTestCase()
    {
        // The built-in login: no setting file of a run before.
        QVERIFY(settings_.isValid());
        qputenv(kSettingsHome, QFile::encodeName(settings_.path()));
    }

    // The login window as it opens: its controls, the prefilled user name,
    // the masked password box with the focus.
    void loginWindowOpens()
    {
        Bench bench;
        Watchdog dog;
        QString seen;
        WhenShown(QStringLiteral("frmLogin"), [&](QDialog *login) {
            auto *password = Find<QLineEdit>(login, QStringLiteral("txtPassword"));
            (void)QTest::qWaitFor([&] { return password->hasFocus(); }, 5000);  // seen below
            auto *ok = Find<QPushButton>(login, QStringLiteral("cmdOK"));
            seen = QStringList{login->windowTitle(), Find<QLabel>(login, QStringLiteral("lblLabels(0)"))->text(),
                               Find<QLabel>(login, QStringLiteral("lblLabels(1)"))->text(),
                               Find<QLineEdit>(login, QStringLiteral("txtUserName"))->text(), ok->text(),
                               Find<QPushButton>(login, QStringLiteral("cmdCancel"))->text(),
                               password->echoMode() == QLineEdit::Password ? QStringLiteral("masked") : QString(),
                               ok->isDefault() ? QStringLiteral("default") : QString(),
                               password->hasFocus() ? QStringLiteral("focus") : QString(),
                               login->isModal() ? QStringLiteral("modal") : QString()}
                       .join(QLatin1Char('|'));
            login->reject();
        });
        bench.Command();
        QVERIFY(!dog.fired);
        QCOMPARE(seen, QStringLiteral("登录|用户名称(&U):|密码(&P):|Zelto|确定|取消|masked|default|focus|modal"));
    }

    // A wrong pair: the message, then the focus back in the password box with
    // its whole text selected; alignment mode stays locked.
    void wrongLogins_data()
    {
        QTest::addColumn<QString>("user");  // empty: the prefilled name left as it is
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("byEnter");  // OK by the Enter key instead of a click
        QTest::newRow("user in lower case") << "zelto" << "86072" << false;
        QTest::newRow("blank after the user") << "Zelto " << "86072" << false;
        QTest::newRow("blank after the password") << QString() << "86072 " << true;
        QTest::newRow("wrong password") << QString() << "86073" << true;
        QTest::newRow("empty password") << QString() << QString() << false;
    }
    void wrongLogins()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, byEnter);
        Bench bench;
        Watchdog dog;
        bool gotFocus = false;  // the password box has the focus when the window is active
        bool focused = false;
        QString selected = QStringLiteral("<none>");
        bool succeeded = true;
        bool stillShown = false;
        WhenShown(QStringLiteral("frmLogin"), [&](QDialog *login) {
            auto *box = Find<QLineEdit>(login, QStringLiteral("txtPassword"));
            if (!user.isEmpty())
                Find<QLineEdit>(login, QStringLiteral("txtUserName"))->setText(user);
            gotFocus = QTest::qWaitFor([&] { return box->hasFocus(); }, 5000);
            QTest::keyClicks(box, password);
            if (byEnter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(Find<QPushButton>(login, QStringLiteral("cmdOK")), Qt::LeftButton);
            focused = box->hasFocus();
            selected = box->selectedText();
            succeeded = static_cast<LoginWindow *>(login)->LoginSucceeded;
            stillShown = login->isVisible();
            login->reject();
        });
        bench.Command();
        QVERIFY(!dog.fired);
        QVERIFY(gotFocus);

        QCOMPARE(bench.dialogs.shown.size(), 1);
        QCOMPARE(bench.dialogs.shown[0].caption, QStringLiteral("登录"));
        QCOMPARE(bench.dialogs.shown[0].text, QStringLiteral("无效的密码，请重试!"));
        QCOMPARE(bench.dialogs.shown[0].icon, MessageIcon::None);
        QVERIFY(focused);
        QCOMPARE(selected, password);
        QVERIFY(stillShown);
        QVERIFY(!succeeded);
        QVERIFY(!bench.form.Alignment().AlignmentUnlocked);
        QVERIFY(bench.Sent().isEmpty());  // the login never talks to the radio
    }

    // Cancel, Esc and the close button leave alignment mode locked.
    void closingTheLoginKeepsItLocked_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close button") << 2;
    }
    void closingTheLoginKeepsItLocked()
    {
        QFETCH(int, how);
        Bench bench;
        Watchdog dog;
        bool gotFocus = false;  // the password box has the focus when the window is active
        bool succeeded = true;
        WhenShown(QStringLiteral("frmLogin"), [&](QDialog *login) {
            auto *box = Find<QLineEdit>(login, QStringLiteral("txtPassword"));
            gotFocus = QTest::qWaitFor([&] { return box->hasFocus(); }, 5000);
            QTest::keyClicks(box, QStringLiteral("86072"));  // the right password, never confirmed
            if (how == 0)
                QTest::mouseClick(Find<QPushButton>(login, QStringLiteral("cmdCancel")), Qt::LeftButton);
            else if (how == 1)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                login->close();
            succeeded = static_cast<LoginWindow *>(login)->LoginSucceeded;
        });
        bench.Command();
        QVERIFY(!dog.fired);
        QVERIFY(gotFocus);
        QVERIFY(!succeeded);
        QVERIFY(!bench.form.Alignment().AlignmentUnlocked);
        QVERIFY(bench.dialogs.shown.isEmpty());
        QVERIFY(bench.Sent().isEmpty());
    }

    // The right pair opens the alignment window at once, the login hidden
    // behind it; when it closes, 100 ms pass and the login closes too. From
    // then on the command (menu or toolbar) opens the alignment window alone.
    void successfulLoginUnlocksForTheRun()
    {
        Bench bench;
        Watchdog dog;
        bool gotFocus = false;  // the password box has the focus when the window is active
        QStringList seen;
        QStringList passwordsBehind;  // what the login's password box holds while the alignment runs
        const auto closeAlignment = [&](QDialog *alignment) {
            bool loginShown = false;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                loginShown |= window->objectName() == QStringLiteral("frmLogin") && window->isVisible();
                if (window->objectName() == QStringLiteral("frmLogin"))
                    passwordsBehind << Find<QLineEdit>(window, QStringLiteral("txtPassword"))->text();
            }
            seen << alignment->windowTitle() + (loginShown ? QStringLiteral(" over the login") : QString());
            alignment->close();
        };
        WhenShown(QStringLiteral("frmLogin"), [&](QDialog *login) {
            auto *box = Find<QLineEdit>(login, QStringLiteral("txtPassword"));
            gotFocus = QTest::qWaitFor([&] { return box->hasFocus(); }, 5000);
            QTest::keyClicks(box, QStringLiteral("86072"));
            WhenShown(QStringLiteral("Dialog"), closeAlignment);
            QTest::mouseClick(Find<QPushButton>(login, QStringLiteral("cmdOK")), Qt::LeftButton);
            seen << (static_cast<LoginWindow *>(login)->LoginSucceeded ? QStringLiteral("succeeded") : QString());
        });
        bench.Command();
        QVERIFY(!dog.fired);
        QVERIFY(gotFocus);
        QCOMPARE(seen, (QStringList{QStringLiteral("测试模式"), QStringLiteral("succeeded")}));
        QCOMPARE(passwordsBehind, QStringList{QString()});  // cleared before the alignment window opened
        QVERIFY(bench.form.Alignment().AlignmentUnlocked);
        QVERIFY(bench.dialogs.shown.isEmpty());
        QCOMPARE(bench.timeline.What().last(), QStringLiteral("wait 100"));  // after the alignment window closed
        QVERIFY(bench.Sent().contains(QStringLiteral("send 66")));  // the window entered the frequency step

        // Again from the menu and from the toolbar: no login.
        for (const char *command : {"edi4", "A6"}) {
            seen.clear();
            WhenShown(QStringLiteral("frmLogin"), [&](QDialog *login) {
                seen << QStringLiteral("login");
                login->reject();
            });
            WhenShown(QStringLiteral("Dialog"), closeAlignment);
            bench.form.findChild<QAction *>(QString::fromLatin1(command))->trigger();
            QCOMPARE(seen, QStringList{QStringLiteral("测试模式")});
        }
        QVERIFY(!dog.fired);
        // Nothing of the port changed: never opened or closed by alignment.
        QVERIFY(bench.timeline.What().filter(QRegularExpression(QStringLiteral("^(open|close|port)"))).isEmpty());
    }

    // No radio: the opening fails with its message, and the window closes by
    // itself the moment it first shows.
    void failedOpeningClosesAtFirstShowing()
    {
        RadioEmulator::Options silent;
        silent.fault = RadioEmulator::Fault::Silent;
        Bench bench(silent);
        bench.form.Alignment().AlignmentUnlocked = true;
        Watchdog dog;
        bench.Command();
        QVERIFY(!dog.fired);
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请退出!")});
        QCOMPARE(bench.dialogs.shown[0].caption, QStringLiteral("系统信息"));
        QCOMPARE(bench.dialogs.shown[0].icon, MessageIcon::Warning);
        QVERIFY(!bench.form.Alignment().CloseOnActivate);  // used up by the activation
    }

    // From the start of the alignment command (a successful login, or the
    // command itself once unlocked) to its end, the main window takes no
    // input: the opening's waits run window events before the alignment
    // window shows, and after a login the login window has hidden itself.
    // Nothing the user does on the main window starts a second command.
    void mainWindowTakesNoInputDuringTheCommand_data()
    {
        QTest::addColumn<bool>("login");
        QTest::newRow("after the login") << true;
        QTest::newRow("unlocked") << false;
    }
    void mainWindowTakesNoInputDuringTheCommand()
    {
        QFETCH(bool, login);
        Bench bench;
        bench.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&bench.form));
        bench.form.Alignment().AlignmentUnlocked = !login;
        Watchdog dog;
        CommandSpies commands(bench.form);
        MainWindowPoker user(bench.form);
        int pokedOpening = 0;
        bench.clock.duringDelay = [&] {
            if (Shown(QStringLiteral("Dialog")))
                return;  // the modal window is up: Qt keeps the main window out of reach
            pokedOpening += bench.timeline.What().filter(QStringLiteral("send 66")).isEmpty() ? 1 : 0;
            user.Poke();
        };
        if (login) {
            WhenShown(QStringLiteral("frmLogin"), [&](QDialog *window) {
                auto *box = Find<QLineEdit>(window, QStringLiteral("txtPassword"));
                QTest::keyClicks(box, QStringLiteral("86072"));
                QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("cmdOK")), Qt::LeftButton);
            });
        }
        bool stepOne = false;
        WhenShown(QStringLiteral("Dialog"), [&](QDialog *window) {
            stepOne = static_cast<AlignmentWindow *>(window)->Session().CurrentStep() == 1;
            window->close();
        });
        bench.Command();
        bench.clock.duringDelay = nullptr;

        QVERIFY(!dog.fired);
        QVERIFY(stepOne);
        QVERIFY(pokedOpening > 20);  // the handshake and the block reads wait many times
        QCOMPARE(user.focused, user.pokes);
        QCOMPARE(commands.Started(), QStringList{QStringLiteral("edi4")});
        QCOMPARE(user.closed, 0);
        QVERIFY(bench.form.isVisible());
        QVERIFY(bench.dialogs.shown.isEmpty());
        // The command has ended: the window is the user's again.
        QVERIFY(bench.form.isEnabled());
        QVERIFY(bench.form.findChild<QAction *>(QStringLiteral("edi1"))->isEnabled());
    }

    // Closing the alignment window while an exchange runs lets that exchange
    // end and sends nothing after it: Enter stores the value (the exchange
    // the close falls into) and would start the next step's exchange. Until
    // the exchange has ended the main window still takes no input.
    void closeDuringAnExchangeSendsNothingAfterIt_data()
    {
        QTest::addColumn<int>("step");  // the step whose value Enter stores
        QTest::addColumn<QStringList>("rest");  // sent from the close on
        QTest::newRow("storing the power") << 2 << QStringList{"send 74", "send 61", "send 34", "send 34"};
        QTest::newRow("storing the battery") << 3 << QStringList{"send 74", "send 62", "send 34", "send 34"};
    }
    void closeDuringAnExchangeSendsNothingAfterIt()
    {
        QFETCH(int, step);
        QFETCH(QStringList, rest);
        Bench bench(Power(58));
        bench.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&bench.form));
        bench.form.Alignment().AlignmentUnlocked = true;
        Watchdog dog;
        CommandSpies commands(bench.form);
        MainWindowPoker user(bench.form);
        qsizetype mark = -1;
        bool hiddenAtOnce = false;
        WhenShown(QStringLiteral("Dialog"), [&](QDialog *window) {
            auto *alignment = static_cast<AlignmentWindow *>(window);
            const auto press = [&](Qt::Key key) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : window, key);
            };
            while (alignment->Session().CurrentStep() < step)
                press(Qt::Key_Return);
            bench.clock.duringDelay = [&] {
                if (mark < 0) {
                    mark = bench.timeline.events.size();
                    window->close();
                    hiddenAtOnce = !window->isVisible();
                }
                user.Poke();
            };
            press(Qt::Key_Return);
        });
        bench.Command();
        bench.clock.duringDelay = nullptr;

        QVERIFY(!dog.fired);
        QVERIFY(mark > 0);
        QVERIFY(hiddenAtOnce);
        const QStringList after = bench.timeline.WhatFrom(mark);
        QCOMPARE(after.filter(QRegularExpression(QStringLiteral("^send "))), rest);
        QVERIFY(after.last().startsWith(QStringLiteral("take")));  // the exchange ran to its end
        QVERIFY(bench.dialogs.shown.isEmpty());
        QVERIFY(user.pokes > 0);
        QCOMPARE(commands.Started(), QStringList{QStringLiteral("edi4")});
        QCOMPARE(user.closed, 0);
        QVERIFY(bench.form.isEnabled());
    }

    // The alignment window's controls as the opening leaves them.
    void alignmentWindowControls()
    {
        Window w;
        QVERIFY(w.Ready());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("测试模式"));
        QCOMPARE(w.window.size(), QSize(5910 / 15, 4620 / 15));
        auto *frame = Find<QGroupBox>(&w.window, QStringLiteral("Frame1"));
        QCOMPARE(frame->title(), QStringLiteral("调整选项"));
        QCOMPARE(frame->font().pointSizeF(), 10.5);
        const QStringList captions{QStringLiteral("调整频率"), QStringLiteral("调整功率"), QStringLiteral("调整电池"),
                                   QStringLiteral("调整SQL")};
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(Find<QLabel>(frame, QStringLiteral("Label%1").arg(n + 3))->text(), captions[n - 1]);
            QCOMPARE(Find<QLineEdit>(frame, QStringLiteral("Text%1").arg(n))->text(), captions[n - 1]);
            QCOMPARE(w.Check(n)->parentWidget(), frame);
        }
        QVERIFY(w.Check(1)->isChecked() && w.Check(1)->isEnabled());
        QVERIFY(w.Check(2)->isEnabled());
        QVERIFY(!w.Check(3)->isEnabled() && !w.Check(4)->isEnabled());
        QVERIFY(Find<QLineEdit>(frame, QStringLiteral("Text1"))->isVisible());
        QVERIFY(!Find<QLineEdit>(frame, QStringLiteral("Text3"))->isVisible());
        QVERIFY(!Find<QLabel>(frame, QStringLiteral("Label6"))->isEnabled());
        QCOMPARE(w.Label(8), QStringLiteral("请调整VR2使发射频率误差在+/-100HZ\n按回车键进入调整功率"));
        QCOMPARE(w.Label(3), QString());
    }

    // Every control of the login and the alignment window where the windows'
    // design puts it: position in its window or frame, and size, in twips.
    void controlRectangles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");  // the window itself: its size
        QTest::addColumn<QString>("parent");   // where the position counts from
        QTest::addColumn<QRect>("twips");
        const auto row = [](const char *window, const char *control, const char *parent, QRect twips) {
            QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control)
                                                    << QString::fromLatin1(parent) << twips;
        };
        row("frmLogin", "frmLogin", "", QRect(0, 0, 3750, 1545));
        row("frmLogin", "lblLabels(0)", "frmLogin", QRect(105, 150, 1080, 270));
        row("frmLogin", "txtUserName", "frmLogin", QRect(1200, 120, 2325, 345));
        row("frmLogin", "lblLabels(1)", "frmLogin", QRect(105, 540, 1080, 270));
        row("frmLogin", "txtPassword", "frmLogin", QRect(1200, 480, 2325, 345));
        row("frmLogin", "cmdOK", "frmLogin", QRect(495, 1020, 1140, 390));
        row("frmLogin", "cmdCancel", "frmLogin", QRect(2100, 1020, 1140, 390));

        row("Dialog", "Dialog", "", QRect(0, 0, 5910, 4620));
        row("Dialog", "Frame1", "Dialog", QRect(120, 120, 5655, 2055));
        row("Dialog", "Check1", "Frame1", QRect(600, 480, 255, 255));
        row("Dialog", "Label4", "Frame1", QRect(1080, 480, 855, 255));
        row("Dialog", "Text1", "Frame1", QRect(1080, 480, 855, 270));
        row("Dialog", "Check2", "Frame1", QRect(3360, 480, 255, 255));
        row("Dialog", "Label5", "Frame1", QRect(3960, 480, 975, 255));
        row("Dialog", "Text2", "Frame1", QRect(3960, 480, 855, 270));
        row("Dialog", "Check3", "Frame1", QRect(600, 1440, 255, 255));
        row("Dialog", "Label6", "Frame1", QRect(1080, 1440, 855, 255));
        row("Dialog", "Text3", "Frame1", QRect(1080, 1440, 855, 270));
        row("Dialog", "Check4", "Frame1", QRect(3360, 1440, 255, 255));
        row("Dialog", "Label7", "Frame1", QRect(3960, 1440, 855, 255));
        row("Dialog", "Text4", "Frame1", QRect(3960, 1440, 855, 270));
        row("Dialog", "Label8", "Dialog", QRect(990, 2280, 4395, 795));
        row("Dialog", "Label1", "Dialog", QRect(120, 3000, 255, 255));
        row("Dialog", "Label2", "Dialog", QRect(5400, 3000, 495, 255));
        row("Dialog", "Label3", "Dialog", QRect(2640, 4200, 1335, 375));
    }
    void controlRectangles()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        Timeline timeline;
        VirtualClock clock{timeline};
        RadioEmulator radio{{}};
        EmulatedLink link{clock, timeline, radio};
        ProgrammingProtocol protocol{link, clock};
        ScriptedDialogs dialogs;
        AlignmentFlags flags;
        AlignmentWindow alignment(link, clock, protocol, dialogs, flags);
        LoginWindow login({}, clock, dialogs, flags, QString());
        QWidget *top = window == QStringLiteral("Dialog") ? static_cast<QWidget *>(&alignment) : &login;
        QCOMPARE(top->objectName(), window);

        if (control == window) {
            QCOMPARE(top->size(), TwipsSize(twips.width(), twips.height()));
            QCOMPARE(top->minimumSize(), top->maximumSize());  // a fixed border
            return;
        }
        QWidget *widget = Find<QWidget>(top, control);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    // Step 2 by the Enter key: the power 0x2A 0x23 is 58, shown as "Data:58"
    // with a coarse bar from x = 1 to 8 and a fine bar from 13 to 15.
    void powerStepShowsValueAndBars()
    {
        Window w(Power(58));
        QVERIFY(w.Ready());
        w.Press(Qt::Key_Return);
        QCOMPARE(w.window.Session().CurrentStep(), 2);
        QCOMPARE(w.Label(3), QStringLiteral("Data:58"));
        QCOMPARE(w.Label(1), QStringLiteral("0"));
        QCOMPARE(w.Label(2), QStringLiteral("255"));
        QVERIFY(w.Label(8).startsWith(QStringLiteral("调整功率(按左箭头按键减小,按右箭头按键增大)\n")));

        QCOMPARE(w.At(4.5, 25), BarColour);   // inside the coarse bar
        QCOMPARE(w.At(7.5, 25), BarColour);
        QVERIFY(w.At(9.5, 25) != BarColour);  // the empty rest of the coarse frame
        QCOMPARE(w.At(14, 29), BarColour);    // inside the fine bar
        QVERIFY(w.At(16, 29) != BarColour);
        QVERIFY(w.At(17, 20) != BarColour);   // outside the frames
    }

    // Left from 8 shows 7: the coarse bar shrinks to its start, the fine bar
    // fills its frame. The key goes to the window, not to the control.
    void leftFromEightShowsSeven()
    {
        Window w(Power(8));
        QVERIFY(w.Ready());
        w.Press(Qt::Key_Return);
        QVERIFY(w.At(1.5, 25) == BarColour);  // coarse bar 1..2
        QVERIFY(w.At(16.5, 29) != BarColour);  // fine bar empty
        const qsizetype mark = w.timeline.events.size();
        w.Press(Qt::Key_Left);
        QCOMPARE(w.Label(3), QStringLiteral("Data:7"));
        QVERIFY(w.At(1.5, 25) != BarColour);
        QCOMPARE(w.At(16.5, 29), BarColour);
        QCOMPARE(w.At(19.5, 29), BarColour);
        QVERIFY(w.timeline.WhatFrom(mark).contains(QStringLiteral("send 33")));
        QCOMPARE(w.radio.Value(RadioEmulator::Setting::Power), 7);
    }

    // Typed characters never reach the controls: Space on the focused step
    // box does not clear it, and Esc does not close the window.
    void charactersAreDiscarded()
    {
        Window w;
        QVERIFY(w.Ready());
        w.Check(1)->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return w.Check(1)->hasFocus(); }));
        QTest::keyClick(w.Check(1), Qt::Key_Space);
        QTest::keyClick(w.Check(1), Qt::Key_X);
        QTest::keyClick(w.Check(1), Qt::Key_Escape);
        QVERIFY(w.Check(1)->isChecked());
        QCOMPARE(w.window.Session().CurrentStep(), 1);
        QVERIFY(w.window.isVisible());
    }

    // A failed increase: the message, Label3 emptied, and from then on the
    // arrow keys no longer reach the window's key handler.
    void failedIncreaseLeavesKeysToTheControls()
    {
        Window w(Power(58, QStringLiteral("silent:a2")));
        QVERIFY(w.Ready());
        w.Press(Qt::Key_Return);
        w.Press(Qt::Key_Right);
        QCOMPARE(w.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误，请退出!")});
        QCOMPARE(w.Label(3), QString());
        const qsizetype mark = w.timeline.events.size();
        w.Press(Qt::Key_Right);
        w.Press(Qt::Key_Return);
        QCOMPARE(w.timeline.events.size(), mark);
        QCOMPARE(w.window.Session().AdjustValue(), qint16(59));
        QCOMPARE(w.window.Session().CurrentStep(), 2);
    }

    // Through all four steps with the keys; after the squelch is stored, a
    // click on Check1 starts over at the frequency step.
    void allStepsThenCheck1StartsOver()
    {
        Window w(Power(58));
        QVERIFY(w.Ready());
        w.Press(Qt::Key_Return);  // step 2
        w.Press(Qt::Key_Right);
        w.Press(Qt::Key_Return);  // power stored, step 3
        w.Press(Qt::Key_Return);  // battery stored, step 4
        QCOMPARE(w.window.Session().CurrentStep(), 4);
        QVERIFY(!w.Check(1)->isEnabled());
        w.Press(Qt::Key_Return);  // squelch stored
        QVERIFY(w.Check(1)->isEnabled());
        QCOMPARE(w.radio.StoredValue(RadioEmulator::Setting::Power), std::optional<int>(59));
        QCOMPARE(w.radio.StoredValue(RadioEmulator::Setting::Squelch), std::optional<int>(100));

        QTest::mouseClick(w.Check(1), Qt::LeftButton);
        QCOMPARE(w.window.Session().CurrentStep(), 1);
        QVERIFY(w.Check(1)->isChecked());
        QVERIFY(!w.Check(4)->isChecked());
        QCOMPARE(w.Label(3), QString());
        QVERIFY(w.dialogs.shown.isEmpty());
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(AlignmentWindowTest)
#include "tst_AlignmentWindow.moc"
