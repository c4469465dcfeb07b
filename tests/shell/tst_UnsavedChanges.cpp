// The commands that replace or drop the configuration (Exit, the window's
// close button, New, Open, a read) do so at once, unsaved changes or not. A
// user who chose to be asked (AskBeforeDiscard=true) is first offered to
// save changes that nothing has kept yet, and only then.
#include "RadioEmulator.h"
#include "files/ConfigurationFileIo.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/QtDialogs.h"
#include "support/Channels.h"
#include "support/FindWidget.h"
#include "support/SampleRadio.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualRadio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

const QString kCaption = QStringLiteral("请确认");
const QString kQuestion = QStringLiteral("配置已修改，是否保存？");
const QString kWindowTitle = QStringLiteral("Zelto对讲机编程");

enum class Command { Exit, CloseButton, New, Open, Read };
const char *const kCommandNames[] = {"Exit", "close button", "New", "Open", "Read"};

// What the user has done before the command, and what they answer.
enum class Case {
    Unmodified,     // nothing changed: no question (a scripted 取消 is never used)
    SaveSaved,      // 保存, a file chosen and written
    SaveCancelled,  // 保存, then 取消 in the save dialog
    SaveFails,      // 保存, to a folder that does not exist
    DontSave,       // 不保存
    Cancel,         // 取消
};
const char *const kCaseNames[] = {"unmodified", "保存", "保存, dialog cancelled", "保存, save fails", "不保存", "取消"};

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real main window with an emulated radio holding the sample radio's
// memory, a virtual clock, scripted dialogs and an Exit that is counted; it
// asks before dropping changes unless told otherwise.
struct Window {
    explicit Window(RadioEmulator::Options radioOptions = {}, bool ask = true)
        : radio(radioOptions), asks(ask)
    {
        radio.Image() = SampleRadio::Image();
        form.Load();
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the main window was not shown");
    }

    // A change made the way a person makes it: settings and a channel.
    void Modify()
    {
        form.Session().SetText(TextSetting::SquelchLevel, QStringLiteral("2级"), ChangeBy::User);
        form.Session().StoreRecord(9, MakeChannel(QStringLiteral("415.5"), QStringLiteral("415.5"), QStringLiteral("OFF"),
                                                  QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No ")));
    }
    void Trigger(const char *action) { FindWidget<QAction>(&form, QString::fromLatin1(action))->trigger(); }
    // A click on a list row, a button or a check box, and a pick from a
    // drop-down list, as a person makes them.
    void ClickRow(int row)
    {
        auto *list = FindWidget<QTreeWidget>(&form, QStringLiteral("ListView1"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row - 1)).center());
    }
    void Click(const char *name)
    {
        auto *button = FindWidget<QAbstractButton>(&form, QString::fromLatin1(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    void Pick(const char *box, const QString &text)
    {
        auto *combo = FindWidget<QComboBox>(&form, QString::fromLatin1(box));
        const int index = combo->findText(text);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Runs the command; true when the window was closed by it.
    bool Run(Command command)
    {
        switch (command) {
        case Command::Exit: Trigger("mm15"); break;
        case Command::CloseButton: return form.close();
        case Command::New: Trigger("MM11"); break;
        case Command::Open: Trigger("mm12"); break;
        case Command::Read: Trigger("edi1"); break;
        }
        return false;
    }
    qsizetype Count(ScriptedDialogs::Kind kind) const
    {
        return std::count_if(dialogs.shown.begin(), dialogs.shown.end(), [kind](const auto &s) { return s.kind == kind; });
    }
    const RadioConfiguration &Config() { return form.Session().Configuration(); }

    ScriptedDialogs dialogs;
    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    bool asks = true;
    int exits = 0;
    MainWindow form{dialogs, [this] {
                        MainWindowOptions lent;
                        lent.link = &link;
                        lent.clock = &clock;
                        lent.askBeforeDiscard = asks;
                        lent.exitProgram = [this] { ++exits; };
                        return lent;
                    }()};
};

} // namespace

using Action = std::function<void(Window &, const QString &file)>;

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(SaveAnswer)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(RadioEmulator::Fault)

class UnsavedChangesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // By default nothing asks: after a change each command runs at once,
    // exactly as it runs without one, and the changes are gone.
    void noQuestionByDefault_data()
    {
        QTest::addColumn<Command>("command");
        for (const Command command : {Command::Exit, Command::CloseButton, Command::New, Command::Open, Command::Read})
            QTest::newRow(kCommandNames[int(command)]) << command;
    }
    void noQuestionByDefault()
    {
        QFETCH(Command, command);
        QTemporaryDir dir;
        const QString openPath = dir.filePath(QStringLiteral("example.zlt"));
        QVERIFY(QFile::copy(QStringLiteral(QX_TEST_DATA "/example.zlt"), openPath));
        Window win({}, /*ask*/ false);
        win.Modify();
        const RadioConfiguration before = win.Config();
        if (command == Command::Open)
            win.dialogs.filePaths = {openPath};

        const bool closed = win.Run(command);

        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), 0);
        QCOMPARE(win.Count(ScriptedDialogs::Kind::SaveFile), 0);
        QCOMPARE(win.exits, command == Command::Exit ? 1 : 0);
        QCOMPARE(closed, command == Command::CloseButton);
        QCOMPARE(win.link.IsOpen(), command != Command::CloseButton);
        switch (command) {
        case Command::Exit:
        case Command::CloseButton: QCOMPARE(win.Config(), before); break;
        case Command::New: QVERIFY(win.Config().Channels()[9].IsEmpty()); break;
        case Command::Open:
            QCOMPARE(win.Count(ScriptedDialogs::Kind::OpenFile), 1);
            QCOMPARE(win.Config().Channels()[1].RxFrequency().trimmed(), QStringLiteral("400.12500"));
            break;
        case Command::Read: QCOMPARE(win.Config(), SampleRadio::AfterRead(before)); break;
        }
    }

    // Each command, with or without changes, and each answer. The question
    // comes only after a change; 取消, and a save that did not happen, leave
    // configuration, disk, radio and window as they were; 保存 writes the file
    // before the command runs; unmodified, every command runs as it always did.
    void askBeforeReplacing_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Case>("answer");
        for (const Command command : {Command::Exit, Command::CloseButton, Command::New, Command::Open, Command::Read})
            for (const Case answer : {Case::Unmodified, Case::SaveSaved, Case::SaveCancelled, Case::SaveFails,
                                      Case::DontSave, Case::Cancel})
                QTest::addRow("%s, %s", kCommandNames[int(command)], kCaseNames[int(answer)]) << command << answer;
    }
    void askBeforeReplacing()
    {
        QFETCH(Command, command);
        QFETCH(Case, answer);
        QTemporaryDir dir;
        const QString openPath = dir.filePath(QStringLiteral("example.zlt"));
        QVERIFY(QFile::copy(QStringLiteral(QX_TEST_DATA "/example.zlt"), openPath));
        const QString savePath = dir.filePath(QStringLiteral("saved.zlt"));
        const QString missingFolder = dir.filePath(QStringLiteral("missing/saved.zlt"));

        Window win;
        const bool modified = answer != Case::Unmodified;
        if (modified)
            win.Modify();
        const RadioConfiguration before = win.Config();
        const qsizetype lineEvents = win.timeline.events.size();
        QCOMPARE(win.form.windowTitle(), kWindowTitle);  // no mark for changes

        switch (answer) {
        case Case::Unmodified: win.dialogs.saveAnswers = {SaveAnswer::Cancel}; break;
        case Case::SaveSaved: win.dialogs.saveAnswers = {SaveAnswer::Save}; win.dialogs.filePaths = {savePath}; break;
        case Case::SaveCancelled: win.dialogs.saveAnswers = {SaveAnswer::Save}; win.dialogs.filePaths = {std::nullopt}; break;
        case Case::SaveFails: win.dialogs.saveAnswers = {SaveAnswer::Save}; win.dialogs.filePaths = {missingFolder}; break;
        case Case::DontSave: win.dialogs.saveAnswers = {SaveAnswer::DontSave}; break;
        case Case::Cancel: win.dialogs.saveAnswers = {SaveAnswer::Cancel}; break;
        }
        if (command == Command::Open)
            win.dialogs.filePaths.push_back(openPath);

        const bool closed = win.Run(command);

        // The question, only after a change, before anything else.
        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), modified ? 1 : 0);
        if (modified) {
            const ScriptedDialogs::Shown &question = win.dialogs.shown.first();
            QCOMPARE(question.kind, ScriptedDialogs::Kind::AskToSave);
            QCOMPARE(question.caption, kCaption);
            QCOMPARE(question.text, kQuestion);
            QCOMPARE(question.icon, MessageIcon::Warning);
        }
        // 保存 runs Save: its dialog right after the question.
        const bool saveRuns = answer == Case::SaveSaved || answer == Case::SaveCancelled || answer == Case::SaveFails;
        if (saveRuns) {
            QVERIFY(win.dialogs.shown.size() >= 2);
            QCOMPARE(win.dialogs.shown[1].kind, ScriptedDialogs::Kind::SaveFile);
            QCOMPARE(win.dialogs.shown[1].caption, QStringLiteral("保存文件"));
        }
        if (answer == Case::SaveSaved) {
            const QString reference = dir.filePath(QStringLiteral("reference.zlt"));
            QCOMPARE(WriteConfigurationFile(before, reference), WriteProblem::None);
            QCOMPARE(Bytes(savePath), Bytes(reference));  // what was on screen before the command
            QVERIFY(HasReadOnlyMark(savePath));
        } else {
            QVERIFY(!QFile::exists(savePath));
        }

        const bool goesOn = answer == Case::Unmodified || answer == Case::SaveSaved || answer == Case::DontSave;
        if (!goesOn) {
            QCOMPARE(win.Config(), before);
            QVERIFY(win.form.Session().IsModified());
            QCOMPARE(win.exits, 0);
            QVERIFY(!closed);
            QVERIFY(win.form.isVisible());
            QVERIFY(win.link.IsOpen());
            QCOMPARE(win.timeline.events.size(), lineEvents);  // nothing went to the radio
            QCOMPARE(win.Count(ScriptedDialogs::Kind::OpenFile), 0);
            QCOMPARE(win.form.windowTitle(), kWindowTitle);
            return;
        }

        // The command itself, exactly as without the question.
        const qsizetype questionDialogs = (modified ? 1 : 0) + (saveRuns ? 1 : 0);
        QCOMPARE(win.exits, command == Command::Exit ? 1 : 0);
        QCOMPARE(closed, command == Command::CloseButton);
        QCOMPARE(win.form.isVisible(), command != Command::CloseButton);
        QCOMPARE(win.link.IsOpen(), command != Command::CloseButton);
        switch (command) {
        case Command::Exit:
        case Command::CloseButton:
            QCOMPARE(win.dialogs.shown.size(), questionDialogs);
            QCOMPARE(win.Config(), before);
            break;
        case Command::New:
            QCOMPARE(win.dialogs.shown.size(), questionDialogs);
            QCOMPARE(win.Config().SquelchLevel(), QStringLiteral("5级"));
            QVERIFY(win.Config().Channels()[9].IsEmpty());
            QVERIFY(!win.form.Session().IsModified());
            break;
        case Command::Open:
            QCOMPARE(win.dialogs.shown.size(), questionDialogs + 1);
            QCOMPARE(win.dialogs.shown.last().kind, ScriptedDialogs::Kind::OpenFile);
            QCOMPARE(win.Config().Channels()[1].RxFrequency().trimmed(), QStringLiteral("400.12500"));
            QVERIFY(win.Config().Channels()[9].IsEmpty());
            QVERIFY(!win.form.Session().IsModified());
            break;
        case Command::Read:
            QCOMPARE(win.dialogs.shown.size(), questionDialogs);
            QCOMPARE(win.Config(), SampleRadio::AfterRead(before));
            QVERIFY(!win.form.Session().IsModified());
            break;
        }
        QCOMPARE(win.form.windowTitle(), kWindowTitle);
    }

    // A read or an Open that fails changes nothing: the changes are still
    // there and still unsaved, so the next command asks again.
    void failureKeepsTheChanges_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("read, no radio") << Command::Read << QStringLiteral("未连接对讲机!");
        QTest::newRow("open, not a radio file") << Command::Open << QStringLiteral("对讲机文件打开失败!");
    }
    void failureKeepsTheChanges()
    {
        QFETCH(Command, command);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString notRadioFile = dir.filePath(QStringLiteral("other.zlt"));
        QFile file(notRadioFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"QX-915\"\r\n");
        file.close();

        RadioEmulator::Options silent;
        silent.fault = RadioEmulator::Fault::Silent;
        Window win(silent);
        win.Modify();
        const RadioConfiguration before = win.Config();
        win.dialogs.saveAnswers = {SaveAnswer::DontSave};
        win.dialogs.filePaths = {notRadioFile};
        win.Run(command);
        QCOMPARE(win.dialogs.MessageTexts(), QStringList{message});
        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), 1);
        QCOMPARE(win.Config(), before);
        QVERIFY(win.form.Session().IsModified());

        win.dialogs.saveAnswers = {SaveAnswer::Cancel};
        win.Run(Command::Exit);
        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), 2);
        QCOMPARE(win.exits, 0);
    }

    // What keeps the changes, so that Exit afterwards asks nothing: a save,
    // a save under another name and a write to the radio; a write the radio
    // never received and a save that failed keep nothing.
    void whatKeepsTheChanges_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("radioAnswers");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("kept");
        QTest::newRow("save") << "mm13" << true << true << true;
        QTest::newRow("save as") << "mm14" << true << true << true;
        QTest::newRow("toolbar save") << "A3" << true << true << true;
        QTest::newRow("write") << "edi2" << true << true << true;
        QTest::newRow("write, no radio") << "edi2" << false << true << false;
        QTest::newRow("save, cannot write") << "mm13" << true << false << false;
    }
    void whatKeepsTheChanges()
    {
        QFETCH(QString, action);
        QFETCH(bool, radioAnswers);
        QFETCH(bool, saveWorks);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        RadioEmulator::Options options;
        if (!radioAnswers)
            options.fault = RadioEmulator::Fault::Silent;
        Window win(options);
        win.Modify();
        win.dialogs.filePaths = {dir.filePath(saveWorks ? QStringLiteral("kept.zlt") : QStringLiteral("missing/kept.zlt"))};
        win.Trigger(qPrintable(action));
        QCOMPARE(win.form.Session().IsModified(), !kept);

        win.dialogs.Clear();
        win.dialogs.saveAnswers = {SaveAnswer::Cancel};
        win.Run(Command::Exit);
        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), kept ? 0 : 1);
        QCOMPARE(win.exits, kept ? 1 : 0);
    }

    // Exit asks only when a value differs from what was last kept, whatever
    // spelling the editor, a view or a refused command left: a channel read as
    // "438.51" and stored again as "438.51000" by OK is the same channel, a
    // test channel's "100" completed to "100.0" by the test view is the same
    // tone. The file opened holds channel scan on, priority scan off, CH03 at
    // "400.075" and a whole-number tone on test channel 4.
    void exitAsksOnlyAfterARealChange_data()
    {
        QTest::addColumn<RadioEmulator::Fault>("fault");
        QTest::addColumn<int>("faultAfterBlocks");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("asks");
        const auto none = RadioEmulator::Fault::None;
        const auto silent = RadioEmulator::Fault::Silent;
        const Action read = [](Window &win, const QString &) { win.Trigger("edi1"); };
        const Action open = [](Window &win, const QString &file) {
            win.dialogs.filePaths = {file};
            win.Trigger("mm12");
        };
        QTest::newRow("read, CH03 OK unchanged") << none << 0 << Action([read](Window &win, const QString &file) {
            read(win, file);
            win.ClickRow(3);
            win.Click("Command2");
            QCOMPARE(win.Config().Channels()[3].RxFrequency(), QStringLiteral("438.51000"));
        }) << false;
        QTest::newRow("read, CH03 OK with another receive tone") << none << 0 << Action([read](Window &win, const QString &file) {
            read(win, file);
            win.ClickRow(3);
            win.Pick("Combo10", QStringLiteral("D023N"));
            win.Click("Command2");
        }) << true;
        QTest::newRow("open, CH03 OK unchanged") << none << 0 << Action([open](Window &win, const QString &file) {
            open(win, file);
            win.ClickRow(3);
            win.Click("Command2");
            QCOMPARE(win.Config().Channels()[3].RxFrequency(), QStringLiteral("400.07500"));
        }) << false;
        QTest::newRow("open, test view and back") << none << 0 << Action([open](Window &win, const QString &file) {
            open(win, file);
            win.Click("Command4");
            QCOMPARE(win.Config().Channels()[20].RxTone(), QStringLiteral("100.0"));
            win.Click("Command3");
        }) << false;
        QTest::newRow("band picked, Cancel") << none << 0 << Action([](Window &win, const QString &) {
            win.dialogs.confirmAnswers = {false};
            win.Pick("Combo14", QStringLiteral("136-150MHz"));
            QCOMPARE(win.Config().Band(), QStringLiteral("400-420MHz"));
        }) << false;
        QTest::newRow("channel scan unticked, Cancel") << none << 0 << Action([open](Window &win, const QString &file) {
            open(win, file);
            win.dialogs.confirmAnswers = {false};
            win.Click("Check1");
            QVERIFY(win.Config().ChannelScan());
        }) << false;
        // Cancel turns priority scan off, as the rule says: a real change.
        QTest::newRow("channel scan unticked with priority scan on, Cancel") << none << 0 << Action([read](Window &win, const QString &file) {
            read(win, file);
            QVERIFY(win.Config().PriorityScan());
            win.dialogs.confirmAnswers = {false};
            win.Click("Check1");
            QVERIFY(win.Config().ChannelScan());
            QVERIFY(!win.Config().PriorityScan());
        }) << true;
        QTest::newRow("read, no radio") << silent << 0 << read << false;
        QTest::newRow("read, radio gone after 20 blocks") << silent << 20 << read << false;
    }
    void exitAsksOnlyAfterARealChange()
    {
        QFETCH(RadioEmulator::Fault, fault);
        QFETCH(int, faultAfterBlocks);
        QFETCH(Action, action);
        QFETCH(bool, asks);
        QTemporaryDir dir;
        RadioConfiguration kept;
        kept.SetFlag(FlagSetting::ChannelScan, true);
        kept.Channels()[3] = MakeChannel(QStringLiteral("400.075"), QStringLiteral("400.075"), QStringLiteral("OFF"),
                                         QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No "));
        kept.Channels()[20] = MakeChannel(QStringLiteral("410.5"), QStringLiteral("410.5"), QStringLiteral("100"),
                                          QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No "));
        const QString file = dir.filePath(QStringLiteral("kept.zlt"));
        QCOMPARE(WriteConfigurationFile(kept, file), WriteProblem::None);

        RadioEmulator::Options options;
        options.fault = fault;
        options.faultAfterBlocks = faultAfterBlocks;
        Window win(options);
        action(win, file);
        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), 0);
        QCOMPARE(win.form.Session().IsModified(), asks);

        win.dialogs.Clear();
        win.dialogs.saveAnswers = {SaveAnswer::Cancel};
        win.Run(Command::Exit);
        QCOMPARE(win.Count(ScriptedDialogs::Kind::AskToSave), asks ? 1 : 0);
        QCOMPARE(win.exits, asks ? 0 : 1);
    }

    // The real question box: caption, warning icon, the three buttons, Enter
    // for 保存 and Esc for 取消, each answer as the person gives it.
    void realQuestionBox_data()
    {
        QTest::addColumn<QString>("press");  // a button's text, or a key
        QTest::addColumn<SaveAnswer>("expected");
        QTest::newRow("保存") << QStringLiteral("保存") << SaveAnswer::Save;
        QTest::newRow("不保存") << QStringLiteral("不保存") << SaveAnswer::DontSave;
        QTest::newRow("取消") << QStringLiteral("取消") << SaveAnswer::Cancel;
        QTest::newRow("Esc") << QStringLiteral("Esc") << SaveAnswer::Cancel;
        QTest::newRow("Enter") << QStringLiteral("Enter") << SaveAnswer::Save;
    }
    void realQuestionBox()
    {
        QFETCH(QString, press);
        QFETCH(SaveAnswer, expected);
        QWidget parent;
        parent.show();
        QtDialogs dialogs(&parent);
        QString title;
        QStringList buttons;
        bool warning = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !QTest::qWaitForWindowActive(box))
                return;
            title = box->windowTitle();
            warning = box->icon() == QMessageBox::Warning;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            if (press == QStringLiteral("Esc"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (press == QStringLiteral("Enter"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == press)
                        QTest::mouseClick(button, Qt::LeftButton);
        });
        QTimer guard;  // a box nobody answers fails the test instead of hanging it
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        guard.start(5000);
        const SaveAnswer answer = dialogs.AskToSave(kCaption, kQuestion);
        QCOMPARE(title, kCaption);
        QVERIFY(warning);
        buttons.sort();
        QStringList wanted{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")};
        wanted.sort();
        QCOMPARE(buttons, wanted);
        QCOMPARE(answer, expected);
    }
};

QTEST_MAIN(UnsavedChangesTest)
#include "tst_UnsavedChanges.moc"
