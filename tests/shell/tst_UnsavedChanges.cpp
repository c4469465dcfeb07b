// The commands that replace or drop the configuration (Exit, the window's
// close button, New, Open, a read) first offer to save changes that nothing
// has kept yet, and only then.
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
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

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
// memory, a virtual clock, scripted dialogs and an Exit that is counted.
struct Window {
    explicit Window(RadioEmulator::Options radioOptions = {}) : radio(radioOptions)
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
    int exits = 0;
    MainWindow form{dialogs, [this] {
                        MainWindowOptions lent;
                        lent.link = &link;
                        lent.clock = &clock;
                        lent.exitProgram = [this] { ++exits; };
                        return lent;
                    }()};
};

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(SaveAnswer)

class UnsavedChangesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
