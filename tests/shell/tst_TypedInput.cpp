// Input as a person gives it to the main window: keys to the focused widget,
// input-method commits, pastes, drops and the wheel, through the same paths
// Qt takes for real input. What reaches a box, a record or a menu command is
// checked, not how the boxes are built.

#include "base/Language.h"
#include "config/Choices.h"
#include "shell/widgets/MainWindow.h"
#include "support/Channels.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One thing a person does.
struct Step {
    enum Kind { Keys, Type, Commit, Paste, Drop, Wheel } kind;
    QString text;   // key sequence, typed text, committed, pasted or dropped text; Wheel: the box under the pointer
    int notches = 0;  // Wheel: + up, - down
};
using Steps = QList<Step>;

// Keys in QKeySequence form, "Home, Shift+End".
Step Keys(const QString &sequence) { return {Step::Keys, sequence}; }
// Characters typed one key after another.
Step Type(const QString &text) { return {Step::Type, text}; }
// Text committed by an input method.
Step Commit(const QString &text) { return {Step::Commit, text}; }
// The clipboard holds `text`; then the paste key.
Step Paste(const QString &text) { return {Step::Paste, text}; }
// Text dragged from elsewhere and dropped at the end of the focused box.
Step Drop(const QString &text) { return {Step::Drop, text}; }
// The wheel turned over a box (which need not have the focus).
Step WheelOver(const QString &box, int notches) { return {Step::Wheel, box, notches}; }

const Step kSelectAll = Keys(QStringLiteral("Home, Shift+End"));

template <typename T> T *Find(QWidget *w, const QString &name) { return FindWidget<T>(w, name); }

// The main window in band 136-150MHz with channel 1 on 146.525 MHz, tones
// OFF, and the editor open on it.
struct Window {
    ScriptedDialogs dialogs;
    int exits = 0;
    MainWindow w{dialogs, MainWindowOptions{QString(), [this] { ++exits; }}};

    Window()
    {
        w.Load();
        w.Session().SetBandByProgram(QStringLiteral("136-150MHz"));
        w.Session().StoreRecord(1, MakeChannel(QStringLiteral("146.52500"), QStringLiteral("146.52500"),
                                               QStringLiteral("OFF"), QStringLiteral("OFF"), QStringLiteral("No "),
                                               QStringLiteral("No ")));
        w.Session().ShowChannelRow(1, 1);
        // The channel counts as kept (as after an Open), so Exit and Open run
        // without the question about unsaved changes.
        w.Session().MarkUnmodified();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *list = Find<QTreeWidget>(&w, QStringLiteral("ListView1"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        QVERIFY(w.Session().Controls().editorEnabled);
    }

    // What the box shows: a line edit's or a drop-down box's text.
    QString Shown(const QString &name)
    {
        QWidget *box = Find<QWidget>(&w, name);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            return edit->text();
        if (auto *combo = qobject_cast<QComboBox *>(box))
            return combo->currentText();
        return QString();
    }

    // What a person's action led to: the captions of the dialogs shown, and "Exit".
    QStringList Reactions() const
    {
        QStringList seen;
        for (const ScriptedDialogs::Shown &s : dialogs.shown)
            seen << s.caption;
        for (int i = 0; i < exits; ++i)
            seen << QStringLiteral("Exit");
        return seen;
    }

    // A channel field of channel 1 (trimmed) or a setting.
    QString Stored(const QString &field)
    {
        const RadioConfiguration &config = w.Session().Configuration();
        const ChannelRecord &channel = config.Channels()[1];
        const QMap<QString, QString> values = {
            {QStringLiteral("RxFrequency"), channel.RxFrequency().trimmed()},
            {QStringLiteral("TxFrequency"), channel.TxFrequency().trimmed()},
            {QStringLiteral("RxTone"), channel.RxTone().trimmed()},
            {QStringLiteral("TxTone"), channel.TxTone().trimmed()},
            {QStringLiteral("Model"), config.Model()},
            {QStringLiteral("Band"), config.Band()},
            {QStringLiteral("SquelchLevel"), config.SquelchLevel()},
            {QStringLiteral("TimeOutTimer"), config.TimeOutTimer()},
            {QStringLiteral("ScanMode"), config.ScanMode()},
            {QStringLiteral("DwellTime"), config.DwellTime()},
            {QStringLiteral("BackScanTime"), config.BackScanTime()},
            {QStringLiteral("RevertChannel"), config.RevertChannel()},
            {QStringLiteral("PriorityScan"), config.PriorityScan() ? QStringLiteral("on") : QStringLiteral("off")},
        };
        return values.value(field, QStringLiteral("?"));
    }

    void Run(const Step &step)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        switch (step.kind) {
        case Step::Keys:
            QTest::keySequence(focus, QKeySequence(step.text));
            break;
        case Step::Type:
            QTest::keyClicks(focus, step.text);
            break;
        case Step::Commit: {
            QInputMethodEvent commit;
            commit.setCommitString(step.text);
            QApplication::sendEvent(focus, &commit);
            break;
        }
        case Step::Paste:
            QGuiApplication::clipboard()->setText(step.text);
            QTest::keySequence(focus, QKeySequence::Paste);
            break;
        case Step::Drop:
            DropOn(focus, step.text);
            break;
        case Step::Wheel:
            TurnWheel(Find<QWidget>(&w, step.text), step.notches);
            break;
        }
    }

    // A drag from another program that ends over the end of the box's text.
    static void DropOn(QWidget *box, const QString &text)
    {
        auto *combo = qobject_cast<QComboBox *>(box);
        QWidget *edit = combo ? combo->lineEdit() : box;  // the widget under the pointer
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drop);
    }

    // The wheel as the window system delivers it: to the widget under the
    // pointer (a drop-down box's own line edit, where it has one), passing
    // on to the parents and giving the focus by the focus policies.
    static void TurnWheel(QWidget *box, int notches)
    {
        const QPoint centre = box->rect().center();
        QWidget *under = box->childAt(centre);
        QWidget *target = under ? under : box;
        const QPoint at = target->mapFrom(box, centre);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(target, &wheel);
    }
};

// The program's English texts for as long as it lives.
struct InEnglish {
    InEnglish()
    {
        if (!UseLanguage(Language::English))
            qFatal("no English texts");
    }
    ~InEnglish() { UseLanguage(Language::Chinese); }
};

} // namespace

Q_DECLARE_METATYPE(Steps)

class TypedInputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void input_data()
    {
        QTest::addColumn<QString>("box");        // the control that has the focus
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("shown");      // the box's text afterwards
        QTest::addColumn<QString>("field");      // channel 1's field (after OK) or a setting
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("reactions");

        const QStringList none;
        const QString saveAs = QStringLiteral("另存为");
        const QString question = QStringLiteral("请确认");

        // The menus' Ctrl shortcuts run their commands from every control;
        // the box keeps its text.
        QTest::newRow("Ctrl+A in the model box is Save As")
            << "Combo1" << Steps{Keys("Ctrl+A")} << "QX-914B" << "Model" << "QX-914B" << QStringList{saveAs};
        QTest::newRow("Ctrl+A in a tone box is Save As")
            << "Combo10" << Steps{Keys("End, Ctrl+A"), Type("1")} << "OFF1" << "RxTone" << "67.0" << QStringList{saveAs};
        QTest::newRow("Ctrl+X in a frequency box is Exit")
            << "Combo15" << Steps{Keys("Ctrl+X")} << "146.52500" << "RxFrequency" << "146.52500"
            << QStringList{"Exit"};
        QTest::newRow("Ctrl+O in a frequency box is Open")
            << "Combo16" << Steps{Keys("Ctrl+O")} << "146.52500" << "TxFrequency" << "146.52500"
            << QStringList{"打开文件"};
        QTest::newRow("Ctrl+S in the channel list is Save")
            << "ListView1" << Steps{Keys("Ctrl+S")} << "" << "RxFrequency" << "146.52500" << QStringList{"保存文件"};
        // Keys that are no menu shortcut keep their effect in the box.
        QTest::newRow("copy, delete and paste")
            << "Combo15" << Steps{kSelectAll, Keys("Ctrl+C, Del, Ctrl+V")} << "146.52500" << "RxFrequency"
            << "146.52500" << none;
        QTest::newRow("undo after typing")
            << "Combo10" << Steps{kSelectAll, Type("99"), Keys("Ctrl+Z")} << "OFF" << "RxTone" << "OFF" << none;

        // Typed keys: only digits, the point and Backspace reach the editor boxes.
        QTest::newRow("DCS code typed into a tone box")
            << "Combo10" << Steps{kSelectAll, Type("D023N")} << "023" << "RxTone" << "67.0" << none;
        QTest::newRow("letters typed into a tone box")
            << "Combo11" << Steps{kSelectAll, Type("d1x23.4n")} << "123.4" << "TxTone" << "123.4" << none;
        QTest::newRow("a full tone box takes no more")
            << "Combo10" << Steps{kSelectAll, Type("123.45")} << "123.4" << "RxTone" << "123.4" << none;
        QTest::newRow("Backspace in a full frequency box")
            << "Combo15" << Steps{Keys("End"), Type("7\b\b3")} << "146.5253" << "RxFrequency" << "146.525" << none;
        // No completion; the caret stays where the user puts it.
        QTest::newRow("88 stays 88")
            << "Combo10" << Steps{kSelectAll, Type("88")} << "88" << "RxTone" << "88.0" << none;
        QTest::newRow("1 stays 1") << "Combo11" << Steps{kSelectAll, Type("1")} << "1" << "TxTone" << "67.0" << none;
        QTest::newRow("a point typed before the last digit")
            << "Combo10" << Steps{kSelectAll, Type("885"), Keys("Left"), Type(".")} << "88.5" << "RxTone" << "88.5"
            << none;
        // "100.0" is a tone of the list: the caret stays after the point.
        QTest::newRow("caret stays when the text becomes a listed tone")
            << "Combo11" << Steps{kSelectAll, Type("1000"), Keys("Left"), Type("."), Keys("Backspace")} << "1000"
            << "TxTone" << "250.3" << none;

        // Input-method commits, pastes and drops go through the same rule;
        // full-width digits and "。" become ASCII.
        QTest::newRow("input method: ideographic full stop")
            << "Combo15" << Steps{kSelectAll, Commit("146。525")} << "146.525" << "RxFrequency" << "146.525" << none;
        QTest::newRow("input method: full-width digits")
            << "Combo16" << Steps{kSelectAll, Commit("１４６．５２５")} << "146.525" << "TxFrequency" << "146.525"
            << none;
        QTest::newRow("input method: letters into a tone box")
            << "Combo10" << Steps{kSelectAll, Commit("D754N")} << "754" << "RxTone" << "250.3" << none;
        QTest::newRow("input method: over the limit")
            << "Combo15" << Steps{kSelectAll, Commit("146.5250001")} << "146.52500" << "RxFrequency" << "146.52500"
            << none;
        QTest::newRow("paste with a unit")
            << "Combo15" << Steps{kSelectAll, Paste(" 146.5375 MHz")} << "146.5375" << "RxFrequency" << "146.5375"
            << none;
        QTest::newRow("paste into a full box")
            << "Combo16" << Steps{Keys("End"), Paste("7")} << "146.52500" << "TxFrequency" << "146.52500" << none;
        QTest::newRow("paste a DCS code into a tone box")
            << "Combo11" << Steps{kSelectAll, Paste("D023N")} << "023" << "TxTone" << "67.0" << none;
        QTest::newRow("drop a DCS code into a tone box")
            << "Combo10" << Steps{kSelectAll, Keys("Backspace"), Drop("D754I")} << "754" << "RxTone" << "250.3"
            << none;
        QTest::newRow("drop text with letters into a frequency box")
            << "Combo15" << Steps{kSelectAll, Keys("Backspace"), Drop("１４６。525abc")} << "146.525" << "RxFrequency"
            << "146.525" << none;

        // Pick-only boxes discard typed characters, Backspace included; the
        // band box does not pick a band by a typed digit.
        QTest::newRow("digit over the band box")
            << "Combo14" << Steps{Type("4")} << "136-150MHz" << "Band" << "136-150MHz" << none;
        QTest::newRow("digits and Backspace over the squelch box")
            << "Combo2" << Steps{Type("9\b1")} << "5级" << "SquelchLevel" << "5级" << none;
        QTest::newRow("input method over the model box")
            << "Combo1" << Steps{Commit("QX-1")} << "QX-914B" << "Model" << "QX-914B" << none;

        // The wheel changes only the box that has the focus.
        QTest::newRow("wheel over the band box, focus elsewhere")
            << "Combo1" << Steps{WheelOver("Combo14", -1)} << "QX-914B" << "Band" << "136-150MHz" << none;
        QTest::newRow("wheel over the squelch box, focus elsewhere")
            << "Combo15" << Steps{WheelOver("Combo2", -1)} << "146.52500" << "SquelchLevel" << "5级" << none;
        QTest::newRow("wheel over a tone box, focus elsewhere")
            << "Combo15" << Steps{WheelOver("Combo10", -1)} << "146.52500" << "RxTone" << "OFF" << none;
        QTest::newRow("wheel over the focused band box picks")
            << "Combo14" << Steps{WheelOver("Combo14", -1)} << "150-174MHz" << "Band" << "150-174MHz"
            << QStringList{question};
    }
    void input()
    {
        Window win;
        RunRow(win);
    }

    // The English window shows English words for the settings' Chinese
    // choices; what a key, the wheel or a pick hands on is still the stored
    // text, and the key filters and the rules work as in Chinese. Channel
    // scan is on, so the scan boxes take input.
    void inputInEnglish_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("reactions");
        const QStringList none;

        QTest::newRow("Down in the squelch box")
            << "Combo2" << Steps{Keys("Down")} << "Level 6" << "SquelchLevel" << "6级" << none;
        QTest::newRow("Up twice in the time-out box")
            << "Combo3" << Steps{Keys("Up, Up")} << "120 s" << "TimeOutTimer" << "120秒" << none;
        QTest::newRow("Down in the scan mode box")
            << "Combo5" << Steps{Keys("Down")} << "Time" << "ScanMode" << "时间控制方式" << none;
        QTest::newRow("Page Down in the dwell time box")
            << "Combo6" << Steps{Keys("PgDown")} << "10.0 s" << "DwellTime" << "10.0秒" << none;
        QTest::newRow("Up in the back-scan box")
            << "Combo8" << Steps{Keys("Up")} << "4.5 s" << "BackScanTime" << "4.5秒" << none;
        // The revert channel's rule sees the stored text "Priority".
        QTest::newRow("Priority picked by keys turns priority scan on")
            << "Combo7" << Steps{Keys("Down, Down, Down")} << "Priority" << "PriorityScan" << "on" << none;
        QTest::newRow("wheel over the focused squelch box picks")
            << "Combo2" << Steps{WheelOver("Combo2", -1)} << "Level 6" << "SquelchLevel" << "6级" << none;
        QTest::newRow("wheel over the scan mode box, focus elsewhere")
            << "Combo2" << Steps{WheelOver("Combo5", -1)} << "Level 5" << "ScanMode" << "载波控制方式" << none;
        // Typed letters would match the English words; they are discarded.
        QTest::newRow("letters, digits and Backspace over the squelch box")
            << "Combo2" << Steps{Type("Level 9\b")} << "Level 5" << "SquelchLevel" << "5级" << none;
        QTest::newRow("input method over the time-out box")
            << "Combo3" << Steps{Commit("30 s")} << "180 s" << "TimeOutTimer" << "180秒" << none;
        QTest::newRow("Enter and a digit over the dwell time box")
            << "Combo6" << Steps{Keys("Return"), Type("1")} << "5.0 s" << "DwellTime" << "5.0秒" << none;
    }
    void inputInEnglish()
    {
        InEnglish english;
        Window win;
        win.w.Session().SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
        RunRow(win);
    }

    // A setting's text outside its list, as a file or the radio supplies it,
    // is shown as it is stored in the English window, and keys that pick
    // nothing leave it so; even a text that reads like another entry's
    // English words.
    void textOutsideTheListInEnglish_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a level above 9") << QStringLiteral("12级");
        QTest::newRow("the English words of another entry") << QStringLiteral("Level 5");
    }
    void textOutsideTheListInEnglish()
    {
        QFETCH(QString, text);
        InEnglish english;
        Window win;
        win.w.Session().SetText(TextSetting::SquelchLevel, text, ChangeBy::Program);
        auto *box = Find<QComboBox>(&win.w, QStringLiteral("Combo2"));
        QCOMPARE(box->currentText(), text);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keySequence(box, QKeySequence(QStringLiteral("Return")));
        QTest::keyClicks(box, QStringLiteral("7"));
        Find<QWidget>(&win.w, QStringLiteral("Combo3"))->setFocus(Qt::TabFocusReason);  // the box loses the focus
        QCOMPARE(box->currentText(), text);
        QCOMPARE(win.Stored(QStringLiteral("SquelchLevel")), text);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keySequence(box, QKeySequence(QStringLiteral("Down")));
        // A pick stores an entry's stored text, never the words shown.
        const QString picked = win.Stored(QStringLiteral("SquelchLevel"));
        QVERIFY2(SquelchLevelChoices().contains(picked), qPrintable(picked));
        QCOMPARE(box->currentText(), ShownSettingText(TextSetting::SquelchLevel, picked));
    }

    // Right after start-up the focus sits in the model box; Ctrl+A there is Save As.
    void ctrlAAfterStartUp()
    {
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.Load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(&w, QStringLiteral("Combo1")));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(dialogs.shown[0].caption, QStringLiteral("另存为"));
    }

    // Outside the main window a line edit keeps its own Ctrl+A.
    void otherWindowsKeepTheirCtrlA()
    {
        ScriptedDialogs dialogs;
        MainWindow w(dialogs);
        w.show();
        QWidget other;
        auto *edit = new QLineEdit(QStringLiteral("name.zlt"), &other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        edit->setFocus();
        edit->deselect();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(edit->selectedText(), QStringLiteral("name.zlt"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The line edit's context menu pastes through the same rule.
    void contextMenuPaste()
    {
        Window win;
        auto *rx = Find<QLineEdit>(&win.w, QStringLiteral("Combo15"));
        rx->setFocus();
        rx->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("１４６。5375 MHz"));
        QContextMenuEvent request(QContextMenuEvent::Mouse, rx->rect().center(), rx->mapToGlobal(rx->rect().center()));
        QApplication::sendEvent(rx, &request);
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                paste = action;
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
        menu->close();
        QCOMPARE(rx->text(), QStringLiteral("146.5375"));
    }

private:
    // One row of a table of input: the focus to the row's box, the steps,
    // then what the box shows, what is stored and what the window said.
    static void RunRow(Window &win)
    {
        QFETCH(QString, box);
        QFETCH(Steps, steps);
        QFETCH(QString, shown);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QStringList, reactions);

        QWidget *focused = Find<QWidget>(&win.w, box);
        focused->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        for (const Step &step : steps) {
            win.Run(step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(QApplication::focusWidget(), focused);  // the wheel gave no other box the focus
        QCOMPARE(win.Shown(box), shown);
        if (field.startsWith(QLatin1String("Rx")) || field.startsWith(QLatin1String("Tx")))
            QTest::mouseClick(Find<QPushButton>(&win.w, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(win.Stored(field), stored);
        QCOMPARE(win.Reactions(), reactions);
    }
};

QTEST_MAIN(TypedInputTest)
#include "tst_TypedInput.moc"
