/*
 * Drives the main window as a user would, finding its widgets by object name, and checks the
 * channel editor, the input filters of its boxes, the scan rules, the band question and the view
 * buttons. Each slot builds its own Window, which loads the main window with scripted dialogs.
 * These dialogs record each question shown in shown and take their answers from confirmAnswers, so
 * a slot sets the answers before the click that asks. A channel row must be clicked before the
 * editor frame is enabled; OK (Command2) stores the edit and disables the frame again.
 */
#include "shell/widgets/MainWindow.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
template <typename T> T *Find(QWidget *w, const QString &name) { return FindWidget<T>(w, name); }

struct Window {
    ScriptedDialogs dialogs;
    MainWindow w{dialogs};
    // Load runs before show, and the wait for exposure lets later mouse clicks reach visible
    // widgets.
    Window()
    {
        w.Load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    // Rows count from 1, like the channel names. The click lands on the centre of the item in
    // viewport coordinates, so it selects the row as a real click would.
    void ClickRow(int row)
    {
        auto *list = Find<QTreeWidget>(&w, "ListView1");
        QTreeWidgetItem *item = list->topLevelItem(row - 1);
        const QRect rect = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString Cell(int row, int column)
    {
        return Find<QTreeWidget>(&w, "ListView1")->topLevelItem(row - 1)->text(column);
    }
    // Qt emits activated only for user interaction, not for setCurrentIndex, so it is emitted here
    // to act as a user's pick.
    void Pick(const QString &box, const QString &text)
    {
        auto *combo = Find<QComboBox>(&w, box);
        const int index = combo->findText(text);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
};
} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The band change asks exactly one question. On OK the typed "145.0031" is stored as 145.00500
    // and "145.0060" as 145.00625, and Check6 turns column 5 to "Yes". Afterwards the frame is
    // disabled, the check box is cleared, and the receive box shows the stored value in short
    // form.
    void editAChannelWithTheKeyboard()
    {
        Window win;
        win.Pick("Combo14", "136-150MHz");
        QCOMPARE(win.dialogs.shown.size(), 1);  // the band question
        win.ClickRow(1);
        QVERIFY(Find<QGroupBox>(&win.w, "EditorFrame")->isEnabled());
        auto *rx = Find<QLineEdit>(&win.w, "Combo15");
        QCOMPARE(rx->text(), QString());
        rx->setFocus();
        QTest::keyClicks(rx, QStringLiteral("145.0031"));
        auto *tx = Find<QLineEdit>(&win.w, "Combo16");
        tx->clear();
        QTest::keyClicks(tx, QStringLiteral("145a.0060x"));  // letters are discarded
        QCOMPARE(tx->text(), QStringLiteral("145.0060"));
        Find<QCheckBox>(&win.w, "Check6")->click();
        QTest::mouseClick(Find<QPushButton>(&win.w, "Command2"), Qt::LeftButton);
        QCOMPARE(win.Cell(1, 1), QStringLiteral("145.00500"));
        QCOMPARE(win.Cell(1, 2), QStringLiteral("145.00625"));
        QCOMPARE(win.Cell(1, 3), QStringLiteral("OFF   "));
        QCOMPARE(win.Cell(1, 5), QStringLiteral("Yes "));
        QVERIFY(!Find<QGroupBox>(&win.w, "EditorFrame")->isEnabled());
        QVERIFY(!Find<QCheckBox>(&win.w, "Check6")->isChecked());
        QCOMPARE(rx->text(), QStringLiteral("145.005"));  // the boxes keep their texts
    }

    // A frequency box holding nine characters refuses further digits. Backspace still deletes, and
    // Tab still moves the focus. With "12507" selected (start 4, length 5), typing 3 replaces the
    // selection and gives "400.3".
    void fullFrequencyBoxTakesOnlyBackspace()
    {
        Window win;
        win.ClickRow(2);
        auto *rx = Find<QLineEdit>(&win.w, "Combo15");
        rx->setText(QStringLiteral("400.12500"));
        rx->setFocus();
        rx->end(false);
        QTest::keyClick(rx, Qt::Key_5);
        QCOMPARE(rx->text(), QStringLiteral("400.12500"));
        QTest::keyClick(rx, Qt::Key_Backspace);
        QCOMPARE(rx->text(), QStringLiteral("400.1250"));
        QTest::keyClick(rx, Qt::Key_Tab);  // Tab still moves the focus on
        QVERIFY(!rx->hasFocus());
        rx->setFocus();
        rx->end(false);
        QTest::keyClick(rx, Qt::Key_7);
        QCOMPARE(rx->text(), QStringLiteral("400.12507"));
        rx->setSelection(4, 5);
        QTest::keyClick(rx, Qt::Key_3);
        QCOMPARE(rx->text(), QStringLiteral("400.3"));
    }

    // The tone box drops characters that cannot be typed into a tone, so "D88.5x" leaves "88.5".
    // Picking a DCS code from the list is still accepted and reaches the session's editor state.
    void toneBoxTakesDigitsAndPicks()
    {
        Window win;
        win.ClickRow(1);
        auto *tone = Find<QComboBox>(&win.w, "Combo10");
        tone->lineEdit()->clear();
        tone->lineEdit()->setFocus();
        QTest::keyClicks(tone->lineEdit(), QStringLiteral("D88.5x"));
        QCOMPARE(tone->currentText(), QStringLiteral("88.5"));
        win.Pick("Combo10", "D754I");
        QCOMPARE(tone->currentText(), QStringLiteral("D754I"));
        QCOMPARE(win.w.Session().Controls().editor.rxTone, QStringLiteral("D754I"));
    }

    // A pick-only box ignores typed digits and Backspace, so the box and the configuration keep
    // the start level.
    void pickOnlyBoxesDiscardTypedKeys()
    {
        Window win;
        auto *squelch = Find<QComboBox>(&win.w, "Combo2");
        squelch->setFocus();
        QTest::keyClicks(squelch->lineEdit(), QStringLiteral("9"));
        QTest::keyClick(squelch->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(squelch->currentText(), QStringLiteral("5级"));
        QCOMPARE(win.w.Session().Configuration().SquelchLevel(), QStringLiteral("5级"));

        // The program may put any text into the box; it is shown and kept.
        win.w.Session().SetText(TextSetting::SquelchLevel, QStringLiteral("12级"), ChangeBy::Program);
        QCOMPARE(squelch->currentText(), QStringLiteral("12级"));
        win.Pick("Combo2", "3级");
        QCOMPARE(win.w.Session().Configuration().SquelchLevel(), QStringLiteral("3级"));
    }

    // Check3(2) is the scan-list box of channel 3. A click on it is undone while the channel has
    // no frequency and kept once 410 is stored. Check4 then enables Combo9 with two entries, CH03
    // first. Turning channel scan off asks first. A No keeps scan and the list entry on, though
    // Check4 ends up unchecked. A Yes clears and disables the list box.
    void scanBoxesFollowTheRules()
    {
        Window win;
        auto *scan = Find<QCheckBox>(&win.w, "Check1");
        scan->click();
        QVERIFY(Find<QCheckBox>(&win.w, "Check4")->isEnabled());
        auto *ch3 = Find<QCheckBox>(&win.w, "Check3(2)");
        QVERIFY(ch3->isEnabled());
        ch3->click();
        QVERIFY(!ch3->isChecked());  // no frequency: springs back

        win.ClickRow(3);
        Find<QLineEdit>(&win.w, "Combo15")->setText(QStringLiteral("410"));
        Find<QPushButton>(&win.w, "Command2")->click();
        ch3->click();
        QVERIFY(ch3->isChecked());
        Find<QCheckBox>(&win.w, "Check4")->click();
        auto *priority = Find<QComboBox>(&win.w, "Combo9");
        QVERIFY(priority->isEnabled());
        QCOMPARE(priority->count(), 2);
        QCOMPARE(priority->itemText(0), QStringLiteral("CH03"));

        win.dialogs.confirmAnswers = {false};
        scan->click();  // Cancel: channel scan stays on
        QVERIFY(scan->isChecked());
        QVERIFY(ch3->isChecked());
        QVERIFY(!Find<QCheckBox>(&win.w, "Check4")->isChecked());
        win.dialogs.confirmAnswers = {true};
        scan->click();
        QVERIFY(!scan->isChecked());
        QVERIFY(!ch3->isChecked());
        QVERIFY(!ch3->isEnabled());
    }

    // Declining the band question puts the old band back into the box and leaves BandIndex at 2.
    void bandCancelShowsTheOldBand()
    {
        Window win;
        win.dialogs.confirmAnswers = {false};
        win.Pick("Combo14", "450-470MHz");
        QCOMPARE(Find<QComboBox>(&win.w, "Combo14")->currentText(), QStringLiteral("400-420MHz"));
        QCOMPARE(win.w.Session().Configuration().BandIndex(), 2);
    }

    // The test view (Command4) retitles the channel frame, hides the scan list, disables the scan
    // frame and swaps which view button is enabled. Its first row is still named CH01.
    void viewButtons()
    {
        Window win;
        auto *normal = Find<QPushButton>(&win.w, "Command3");
        auto *test = Find<QPushButton>(&win.w, "Command4");
        test->click();
        QCOMPARE(Find<QGroupBox>(&win.w, "ChannelFrame")->title(), QStringLiteral("测试信道参数"));
        QVERIFY(!Find<QGroupBox>(&win.w, "ScanListFrame")->isVisible());
        QVERIFY(!Find<QGroupBox>(&win.w, "ScanFrame")->isEnabled());
        QVERIFY(normal->isEnabled());
        QVERIFY(!test->isEnabled());
        QCOMPARE(win.Cell(1, 0), QStringLiteral("CH01"));
        normal->click();
        QCOMPARE(Find<QGroupBox>(&win.w, "ChannelFrame")->title(), QStringLiteral("信道参数"));
        QVERIFY(Find<QGroupBox>(&win.w, "ScanListFrame")->isVisible());
    }
};

QTEST_MAIN(EditorWindowTest)
#include "tst_EditorWindow.moc"
