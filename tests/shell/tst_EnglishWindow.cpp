// The program in English: the captions a user reads and the settings'
// Chinese values come from the English translation, what the configuration
// holds stays the radio's own texts, and no text is cut off at the windows'
// sizes (in either language).

#include "RadioEmulator.h"
#include "alignment/widgets/AlignmentWindow.h"
#include "alignment/widgets/LoginWindow.h"
#include "base/Language.h"
#include "config/Choices.h"
#include "radio/ProgrammingProtocol.h"
#include "shell/widgets/AboutWindow.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/SplashWindow.h"
#include "support/EmulatedWindow.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What a control shows as its caption: a window's title, a frame's caption,
// a menu's or menu item's text, a label's or button's text.
QString CaptionOf(QObject *control)
{
    // The order of the casts matters: a QMenu is itself a window-type widget, so testing it first
    // makes its title, not its window title, the caption, and a QAction is no widget at all and
    // would pass none of the later casts.
    if (auto *menu = qobject_cast<QMenu *>(control))
        return menu->title();
    if (auto *action = qobject_cast<QAction *>(control))
        return action->text();
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    // Only a window falls back to its window title; any other widget, and a null control (every
    // qobject_cast of null gives null), ends at "<no caption>", so the comparison with the
    // expected English fails visibly instead of crashing.
    if (auto *widget = qobject_cast<QWidget *>(control); widget && widget->isWindow())
        return widget->windowTitle();
    return QStringLiteral("<no caption>");
}

// The window itself is matched first, so a row naming the window, such as "Form1", compares the
// window's own title.
QObject *Named(QWidget *window, const QString &name)
{
    if (window->objectName() == name)
        return window;
    return FindWidget<QObject>(window, name);
}

// Strips access-key markers the way they are drawn, so measuring uses the visible text.
QString Shown(const QString &caption)
{
    // "&" marks the access key and is not drawn.
    QString shown = caption;
    // Removes each "&" not followed by another "&": "Save &As..." becomes "Save As...", and in
    // "A&&B" the first "&" is kept (an "&" follows it) and the second removed, giving "A&B".
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return shown;
}

// The texts in `window` that do not fit into their control as it is laid
// out: labels (word-wrapped ones by their height too), buttons and check
// boxes, frame captions, borderless text boxes and the list's column titles.
QStringList CutOff(QWidget *window)
{
    // Each entry names the control's object name, the text, and the two sizes, so a failure says
    // which control to widen.
    QStringList cut;
    // A text that needs exactly the room it has fits; only a larger need is reported.
    const auto report = [&](QWidget *w, const QString &text, int needed, int room) {
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(w->objectName(), text).arg(needed).arg(room);
    };
    // Controls hidden within the window, and empty labels, are skipped because they draw nothing.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // The contents rectangle excludes the label's frame and margins, so the text is measured
        // against the space it is really drawn in.
        const QRect room = label->contentsRect();
        // With word wrap the width is held to the room, so an overlong wrapped text shows up as
        // extra height; without it the overflow shows up as extra width. Both dimensions are
        // checked below for every label.
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, Shown(label->text()));
        report(label, label->text(), needed.width(), room.width());
        report(label, label->text(), needed.height(), room.height());
    }
    // Only check boxes and push buttons are measured; other button kinds pass without a check.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // A check box's size hint covers its indicator and text together, so comparing it with the
        // laid-out width catches a squeezed caption.
        if (qobject_cast<QCheckBox *>(button)) {
            report(button, button->text(), button->sizeHint().width(), button->width());
        } else if (qobject_cast<QPushButton *>(button)) {
            // A push button draws its text inside its bevel.
            QStyleOptionButton option;
            // initFrom takes the button's rectangle and state, from which the style computes the
            // area inside the bevel that the text may use.
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            report(button, button->text(), button->fontMetrics().horizontalAdvance(Shown(button->text())),
                   room.width());
        }
    }
    // A frame's caption is measured against the frame's whole width.
    for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        if (frame->isVisibleTo(window) && !frame->title().isEmpty())
            report(frame, frame->title(), frame->fontMetrics().horizontalAdvance(Shown(frame->title())), frame->width());
    }
    // Framed text boxes are skipped; a borderless one must hold its text plus 4 pixels.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (edit->isVisibleTo(window) && !edit->hasFrame() && !edit->text().isEmpty())
            report(edit, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()) + 4, edit->width());
    }
    // Column titles are checked for every column, whether or not the list is visible.
    for (QTreeWidget *list : window->findChildren<QTreeWidget *>()) {
        QHeaderView *header = list->header();
        // The header margin lies on both sides of a title, hence twice the style's value added to
        // the text width.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < list->columnCount(); ++c) {
            const QString title = list->headerItem()->text(c);
            report(list, title, header->fontMetrics().horizontalAdvance(title) + margin, header->sectionSize(c));
        }
    }
    return cut;
}

// Restores the program's Chinese texts whatever a test did.
struct InLanguage {
    // Switches the texts for the scope of a test; a language without texts stops the whole run at
    // once, since every later comparison would be meaningless.
    explicit InLanguage(Language language)
    {
        if (!UseLanguage(language))
            qFatal("no texts for language %s", qPrintable(LanguageCode(language)));
    }
    // The destructor also runs when a failing QCOMPARE returns early from a test, so the next test
    // always starts in Chinese.
    ~InLanguage() { UseLanguage(Language::Chinese); }
};

using Act = std::function<void(EmulatedWindow<> &)>;

} // namespace

// QTest data columns need a registered meta type, so the std::function type can be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Act)

class EnglishWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A control of each kind and each frame: the English caption of the
    // window built after English was chosen.
    void captions_data()
    {
        // Each row's tag is the object name; the expected text keeps its "&" markers because
        // CaptionOf returns the raw caption.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        const QList<std::pair<const char *, const char *>> rows = {
            {"Form1", "Zelto Radio Programming"},
            {"mnuFile", "&File"}, {"MM11", "&New"}, {"mm12", "&Open..."}, {"mm13", "&Save..."},
            {"mm14", "Save &As..."}, {"mm16", "&Print..."}, {"mm15", "E&xit"},
            {"mnuEdit", "&Edit"}, {"edi1", "&Read from Radio"}, {"edi2", "&Write to Radio"}, {"edi4", "&Alignment..."},
            {"mnuPort", "&Port"}, {"vv1", "COM&1"}, {"vv4", "COM&4"},
            {"mnuHelp", "&Help"}, {"help1", "&Help..."}, {"help2", "&About..."},
            {"A1", "New"}, {"A2", "Open"}, {"A3", "Save"}, {"A4", "Read"}, {"A5", "Write"}, {"A6", "Align"},
            {"ModelFrame", "Model"}, {"Combo1Label", "Model:"}, {"Combo14Label", "Band:"}, {"Combo13Label", "Width:"},
            {"FunctionFrame", "Functions"}, {"Combo2Label", "Squelch:"}, {"Combo3Label", "TOT:"},
            {"Combo12Label", "Monitor key:"}, {"Check2Label", "Batt. save"}, {"Check5Label", "Beep"},
            {"ScanFrame", "Scan"}, {"Check1Label", "Scan"}, {"Check4Label", "Priority"},
            {"Combo5Label", "Scan mode:"}, {"Combo9Label", "Priority ch:"}, {"Combo6Label", "Dwell time:"},
            {"Combo8Label", "Back scan:"}, {"Combo7Label", "Revert ch:"},
            {"ScanListFrame", "Scan List"},
            {"EditorFrame", "Channel Editor"}, {"RxFrame", "Receive"}, {"TxFrame", "Transmit"},
            {"Combo15Label", "Freq MHz:"}, {"Combo10Label", "RX tone:"}, {"Combo16Label", "Freq MHz:"},
            {"Combo11Label", "TX tone:"}, {"Check6Label", "Busy lock"}, {"Check7Label", "SHIFT"},
            {"Command1", "Delete"}, {"Command2", "OK"},
            {"ChannelFrame", "Channels"}, {"Command3", "Channels"}, {"Command4", "Test Channels"},
        };
        for (const auto &[name, english] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(english);
    }
    // The language is chosen before the window is built, and it outlives the window, so every
    // caption is taken from the English translation.
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        InLanguage language(Language::English);
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        QCOMPARE(CaptionOf(Named(&w, name)), english);
    }

    // The list's column titles are English; its row names and the scan
    // list's captions are the radio's own texts. The drop-down boxes show
    // each setting's choices in English words where the stored text is
    // Chinese, and keep the stored texts behind them in list order; tone and
    // band texts stay as they are.
    void valuesInEnglish()
    {
        InLanguage language(Language::English);
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        auto *list = FindWidget<QTreeWidget>(&w, QStringLiteral("ListView1"));
        QStringList titles;
        for (int c = 0; c < list->columnCount(); ++c)
            titles << list->headerItem()->text(c);
        // Column titles come from the translation while the row name below stays the radio's own
        // "CH01".
        QCOMPARE(titles, (QStringList{"Ch", "RX MHz", "TX MHz", "RX tone", "TX tone", "BCL", "SHIFT"}));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("CH01"));
        // The check box is numbered from 0, so index 14 carries the fifteenth channel, CH15.
        QCOMPARE(FindWidget<QCheckBox>(&w, QStringLiteral("Check3(14)"))->text(), QStringLiteral("CH15"));

        const QList<std::pair<const char *, TextSetting>> boxes = {
            {"Combo1", TextSetting::Model},         {"Combo14", TextSetting::Band},
            {"Combo13", TextSetting::Bandwidth},    {"Combo2", TextSetting::SquelchLevel},
            {"Combo3", TextSetting::TimeOutTimer},  {"Combo12", TextSetting::MonitorKey},
            {"Combo5", TextSetting::ScanMode},      {"Combo6", TextSetting::DwellTime},
            {"Combo8", TextSetting::BackScanTime},  {"Combo7", TextSetting::RevertChannel},
        };
        // For each drop-down box, the shown texts must be the English form of each stored choice,
        // and the item data must hold the stored choices unchanged and in the same order, which is
        // what the configuration receives.
        for (const auto &[name, setting] : boxes) {
            auto *box = FindWidget<QComboBox>(&w, QString::fromLatin1(name));
            QStringList shown;
            QStringList stored;
            for (int i = 0; i < box->count(); ++i) {
                shown << box->itemText(i);
                stored << box->itemData(i).toString();
            }
            QStringList expected;
            for (const QString &choice : SettingChoices(setting))
                expected << ShownSettingText(setting, choice);
            QCOMPARE(shown, expected);
            QCOMPARE(stored, SettingChoices(setting));
        }
        // The tone boxes are compared with the tone choices directly, with no English form in
        // between.
        for (const char *name : {"Combo10", "Combo11"}) {
            auto *box = FindWidget<QComboBox>(&w, QString::fromLatin1(name));
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, ToneChoices());
        }
        // The current texts of the loaded configuration, as the boxes show them.
        const QList<std::pair<const char *, const char *>> current = {
            {"Combo2", "Level 5"}, {"Combo3", "180 s"}, {"Combo5", "Carrier"}, {"Combo6", "5.0 s"},
            {"Combo8", "5.0 s"},   {"Combo14", "400-420MHz"}, {"Combo7", "Last call"}, {"Combo9", "OFF"},
        };
        for (const auto &[name, text] : current)
            QCOMPARE(FindWidget<QComboBox>(&w, QString::fromLatin1(name))->currentText(), QString::fromUtf8(text));
        // While Combo2 and Combo5 show "Level 5" and "Carrier", the configuration itself still
        // holds the stored Chinese texts.
        QCOMPARE(w.Session().Configuration().SquelchLevel(), QStringLiteral("5级"));
        QCOMPARE(w.Session().Configuration().ScanMode(), QStringLiteral("载波控制方式"));
    }

    // The messages, questions and dialog titles of the commands, in English.
    void messages_data()
    {
        // Each row holds an action on an emulated main window and the caption and text of the last
        // dialog it brings up.
        QTest::addColumn<Act>("act");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The menu's write command on a radio that never answers.
        QTest::newRow("write, no radio") << Act([](EmulatedWindow<> &b) {
            b.Find<QAction>(QStringLiteral("edi2"))->trigger();
        }) << "System Information" << "No radio connected!";
        // The toolbar's write command with channel scan on and the scan list left empty fails the
        // scan pre-check.
        QTest::newRow("write, scan list empty") << Act([](EmulatedWindow<> &b) {
            b.form.Session().SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User);
            b.Find<QAction>(QStringLiteral("A5"))->trigger();
        }) << "System Information" << "Scan channel settings are wrong!";
        // ChangeBy::User makes the change count as the user's own, so the confirmation is asked.
        QTest::newRow("band picked") << Act([](EmulatedWindow<> &b) {
            b.form.Session().SetText(TextSetting::Band, QStringLiteral("136-150MHz"), ChangeBy::User);
        }) << "Please Confirm" << "Changing the band clears all channel settings!";
        // Scan is turned on first so that turning it off is a real change.
        QTest::newRow("channel scan off") << Act([](EmulatedWindow<> &b) {
            b.form.Session().SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User);
            b.form.Session().SetFlag(FlagSetting::ChannelScan, false, ChangeBy::User);
        }) << "Please Confirm" << "Turning channel scan off clears the scan list. Continue?";
        // Selects the first channel, types a receive frequency of 450 and confirms it with the OK
        // button.
        QTest::newRow("receive frequency outside the band") << Act([](EmulatedWindow<> &b) {
            auto *list = b.Find<QTreeWidget>(QStringLiteral("ListView1"));
            list->setCurrentItem(list->topLevelItem(0));
            b.Find<QLineEdit>(QStringLiteral("Combo15"))->setText(QStringLiteral("450"));
            b.Find<QPushButton>(QStringLiteral("Command2"))->click();
        }) << "Message" << "Note: the receive frequency is outside the band.";
        // A change is made first so that New finds unsaved changes.
        QTest::newRow("unsaved changes before New") << Act([](EmulatedWindow<> &b) {
            b.form.Session().SetText(TextSetting::SquelchLevel, QStringLiteral("3级"), ChangeBy::User);
            b.Find<QAction>(QStringLiteral("MM11"))->trigger();
        }) << "Please Confirm" << "The configuration has changed. Save it?";
        // The queued path answers the open dialog with a file that does not exist.
        QTest::newRow("open, not a radio file") << Act([](EmulatedWindow<> &b) {
            b.dialogs.filePaths.push_back(QStringLiteral(QX_TEST_DATA "/no such file.zlt"));
            b.Find<QAction>(QStringLiteral("mm12"))->trigger();
        }) << "System Information" << "The radio file could not be opened!";
    }
    // The emulated radio is silent, so the write commands find no radio; only the last dialog is
    // compared, so anything shown earlier during an act is ignored.
    void messages()
    {
        QFETCH(Act, act);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        InLanguage language(Language::English);
        RadioEmulator::Options silent;
        silent.fault = RadioEmulator::Fault::Silent;
        EmulatedWindow<> bench(silent, /*askBeforeDiscard*/ true);  // the question is a user's choice
        bench.form.Load();
        act(bench);
        QVERIFY(!bench.dialogs.shown.isEmpty());
        const ScriptedDialogs::Shown &last = bench.dialogs.shown.last();
        QCOMPARE(last.caption, caption);
        QCOMPARE(last.text, text);
    }

    // No file path is queued, so each command's file dialog is cancelled; the titles are collected
    // in the order the commands ran.
    void fileDialogs()
    {
        InLanguage language(Language::English);
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        for (const char *command : {"mm12", "mm13", "mm14"})
            FindWidget<QAction>(&w, QString::fromLatin1(command))->trigger();  // each cancelled
        QStringList titles;
        for (const FileDialogRequest &request : dialogs.fileRequests) {
            titles << request.title;
            QCOMPARE(request.filterDescription, QStringLiteral("Radio files (*.zlt)"));
            QCOMPARE(request.pattern, QStringLiteral("*.zlt"));
        }
        QCOMPARE(titles, (QStringList{"Open File", "Save File", "Save As"}));
    }

    // No English text is cut off in any window at its size; the alignment
    // window with the instruction of each of its steps.
    void nothingCutOff_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"main", "main, test view", "login", "about", "splash", "alignment step 1",
                                   "alignment step 2", "alignment step 3", "alignment step 4"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    // Either owned or alignment keeps the window alive until the end of the test; shown only
    // points at it.
    void nothingCutOff()
    {
        QFETCH(QString, window);
        InLanguage chosen(Language::English);
        ScriptedDialogs dialogs;
        Timeline timeline;
        VirtualClock clock{timeline};
        AlignmentFlags flags;
        std::unique_ptr<QWidget> owned;
        std::unique_ptr<AlignmentBench> alignment;
        QWidget *shown = nullptr;
        if (window.startsWith(QStringLiteral("main"))) {
            auto form = std::make_unique<MainWindow>(dialogs);
            form->Load();
            if (window.endsWith(QStringLiteral("test view")))
                form->Session().ShowTestView();
            owned = std::move(form);
        } else if (window == QStringLiteral("login")) {
            // The login window gets an empty callback and an empty string.
            owned = std::make_unique<LoginWindow>(std::function<void()>{}, clock, dialogs, flags, QString());
        } else if (window == QStringLiteral("about")) {
            owned = std::make_unique<AboutWindow>(nullptr);
        } else if (window == QStringLiteral("splash")) {
            owned = std::make_unique<SplashWindow>([] {});
            // Turning WA_DeleteOnClose off keeps a close of the splash from deleting a widget that
            // the unique_ptr still owns.
            owned->setAttribute(Qt::WA_DeleteOnClose, false);
        } else {
            // The step is the row name's last digit: "alignment step 3" gives 3.
            alignment = std::make_unique<AlignmentBench>(window.back().digitValue());
            shown = &alignment->window;
        }
        if (!shown)
            shown = owned.get();
        shown->show();
        // Waiting until the window is exposed lets the layouts give every control its real size
        // before anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList cut = CutOff(shown);
        // The failure message lists every cut-off text, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // English takes no more room than Chinese: the main window keeps its size.
    void mainWindowKeepsItsSize()
    {
        // Each call chooses its language inside the lambda, so the language is back to Chinese
        // before the next call, and the size is taken once the window is shown.
        const auto size = [](Language language) {
            InLanguage chosen(language);
            ScriptedDialogs dialogs;
            MainWindow w(dialogs);
            w.Load();
            w.show();
            return w.size();
        };
        const QSize chinese = size(Language::Chinese);
        const QSize english = size(Language::English);
        // English must fit in both dimensions; either one growing beyond the Chinese size fails
        // the test.
        QVERIFY2(english.width() <= chinese.width() && english.height() <= chinese.height(),
                 qPrintable(QStringLiteral("English %1 x %2, Chinese %3 x %4")
                                .arg(english.width()).arg(english.height()).arg(chinese.width()).arg(chinese.height())));
    }

    // The help opens the English pages under the same topic, and their links
    // stay inside the English help folder.
    void helpInEnglish()
    {
        InLanguage language(Language::English);
        ScriptedDialogs dialogs;
        MainWindowOptions options;
        // The help folder is pointed at the source tree so the English pages are found under its
        // en folder.
        options.helpFolder = QStringLiteral(QX_SOURCE_DIR "/help");
        MainWindow w(dialogs, options);
        w.Load();
        FindWidget<QAction>(&w, QStringLiteral("help1"))->trigger();
        QDialog *help = w.findChild<QDialog *>(QStringLiteral("HelpWindow"));
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        auto *browser = FindWidget<QTextBrowser>(help, QStringLiteral("HelpBrowser"));
        // The English page has the same file name as the Chinese topic, only under the en folder.
        QCOMPARE(browser->source().toLocalFile(), QStringLiteral(QX_SOURCE_DIR "/help/en/概述.htm"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("QX-914B Radio Programming Software")));
        // A relative link resolves inside the English folder.
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("读频写频.htm")));
        QCOMPARE(browser->source().toLocalFile(), QStringLiteral(QX_SOURCE_DIR "/help/en/读频写频.htm"));
        // A link leading out of the en folder is not followed: the page shown stays the same.
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("../概述.htm")));  // the Chinese page lies outside
        QCOMPARE(browser->source().toLocalFile(), QStringLiteral(QX_SOURCE_DIR "/help/en/读频写频.htm"));
        help->close();
    }

private:
    // An alignment window on an emulated radio, opened and led to `step`.
    struct AlignmentBench {
        // Opens the link and the session, then presses Enter once per step before the wanted one;
        // step 1 takes no presses. A session that ends elsewhere stops the run.
        explicit AlignmentBench(int step)
        {
            link.Open();
            window.Session().Open();
            for (int s = 1; s < step; ++s)
                window.Session().KeyDown(AlignmentSession::Key::Enter);
            if (window.Session().CurrentStep() != step)
                qFatal("the alignment did not reach step %d", step);
        }
        // Members are built in declaration order, so the clock, radio, link and protocol exist
        // before the window that takes references to them, and the window is destroyed first.
        Timeline timeline;
        VirtualClock clock{timeline};
        RadioEmulator radio;
        EmulatedLink link{clock, timeline, radio};
        ProgrammingProtocol protocol{link, clock};
        ScriptedDialogs dialogs;
        AlignmentFlags flags;
        AlignmentWindow window{link, clock, protocol, dialogs, flags};
    };
};

// QTEST_MAIN creates a full application object, which the shown windows need.
QTEST_MAIN(EnglishWindowTest)
#include "tst_EnglishWindow.moc"
