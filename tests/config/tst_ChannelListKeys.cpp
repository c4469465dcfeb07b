// Moving through the channel list with the keyboard: the editor follows the
// list's current row, so OK stores into the channel the editor shows.
#include "config/ConfigText.h"
#include "shell/widgets/MainWindow.h"
#include "support/Channels.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Every channel of both halves holds its own receive and transmit frequency
// inside the start band 400-420 MHz, so a record loaded into the wrong row
// shows at once: record n receives on 400 + n/2 MHz.
QString FrequencyOf(int index) { return QString::number(400.0 + index * 0.5, 'f', 1); }

struct Window {
    ScriptedDialogs dialogs;
    MainWindow w{dialogs};

    Window()
    {
        w.Load();
        ConfigurationSession &session = w.Session();
        for (int index = 1; index <= ChannelTable::kCount; ++index)
            session.StoreRecord(index, MakeChannel(FrequencyOf(index), FrequencyOf(index), QStringLiteral("OFF"),
                                                   QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No ")));
        session.ShowNormalView();  // redraws the rows
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qFatal("the main window did not become active");
    }
    template <typename T> T *Find(const char *name) { return FindWidget<T>(&w, QString::fromLatin1(name)); }
    QTreeWidget *List() { return Find<QTreeWidget>("ListView1"); }

    void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // A click on the row's name; typing then searches the names.
    void ClickRow(int row)
    {
        const QRect rect = List()->visualRect(List()->model()->index(row - 1, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // A key as a person presses it: to whatever holds the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    int CurrentRow() { return List()->indexOfTopLevelItem(List()->currentItem()) + 1; }
    QList<int> SelectedRows()
    {
        QList<int> rows;
        for (QTreeWidgetItem *item : List()->selectedItems())
            rows << List()->indexOfTopLevelItem(item) + 1;
        return rows;
    }
};

} // namespace

class ChannelListKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Starting from a click on CH03, a key moves the list's current row; the
    // editor then holds that row's record, and OK after an edit changes that
    // record alone. In the test view row n stands for record n + 16.
    void editorFollowsTheKeys_data()
    {
        QTest::addColumn<bool>("testView");
        QTest::addColumn<int>("key");       // 0: type `typed` instead
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");       // the row the key reaches; 0: some row below CH03
        for (const bool testView : {false, true}) {
            const char *view = testView ? "test view" : "normal view";
            QTest::addRow("%s, Down", view) << testView << int(Qt::Key_Down) << QString() << 4;
            QTest::addRow("%s, Up", view) << testView << int(Qt::Key_Up) << QString() << 2;
            QTest::addRow("%s, Page Down", view) << testView << int(Qt::Key_PageDown) << QString() << 0;
            QTest::addRow("%s, End", view) << testView << int(Qt::Key_End) << QString() << 16;
            QTest::addRow("%s, Home", view) << testView << int(Qt::Key_Home) << QString() << 1;
            QTest::addRow("%s, typing CH07", view) << testView << 0 << QStringLiteral("CH07") << 7;
        }
    }
    void editorFollowsTheKeys()
    {
        QFETCH(bool, testView);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(int, row);
        Window win;
        if (testView)
            win.Click(win.Find<QPushButton>("Command4"));
        const int offset = testView ? ChannelTable::kNormalCount : 0;
        win.ClickRow(3);
        auto *rx = win.Find<QLineEdit>("Combo15");
        QCOMPARE(rx->text(), FixedFormOrAsStored(FrequencyOf(3 + offset)));
        QCOMPARE(QApplication::focusWidget(), win.List());

        if (key)
            win.Press(Qt::Key(key));
        else
            win.Type(typed);
        const int reached = win.CurrentRow();
        if (row)
            QCOMPARE(reached, row);
        else
            QVERIFY2(reached > 3, qPrintable(QString::number(reached)));
        QCOMPARE(win.SelectedRows(), QList<int>{reached});
        const int index = reached + offset;
        QVERIFY(win.Find<QGroupBox>("EditorFrame")->isEnabled());
        QCOMPARE(rx->text(), FixedFormOrAsStored(FrequencyOf(index)));
        QCOMPARE(win.Find<QLineEdit>("Combo16")->text(), FixedFormOrAsStored(FrequencyOf(index)));

        // Replace the receive frequency and press OK.
        const ChannelTable before = win.w.Session().Configuration().Channels();
        win.Click(rx);
        QCOMPARE(QApplication::focusWidget(), rx);
        win.Press(Qt::Key_End);
        win.Press(Qt::Key_Home, Qt::ShiftModifier);
        win.Type(QStringLiteral("419.5"));
        win.Click(win.Find<QPushButton>("Command2"));

        const ChannelTable &after = win.w.Session().Configuration().Channels();
        QCOMPARE(after[index].RxFrequency().trimmed(), QStringLiteral("419.5"));
        QCOMPARE(after[index].TxFrequency().trimmed(), FixedFormOrAsStored(FrequencyOf(index)));
        for (int other = 1; other <= ChannelTable::kCount; ++other)
            if (other != index)
                QVERIFY2(after[other] == before[other], qPrintable(QStringLiteral("record %1").arg(other)));
        QCOMPARE(win.List()->topLevelItem(reached - 1)->text(1), QStringLiteral("419.50000"));
    }
};

QTEST_MAIN(ChannelListKeysTest)
#include "tst_ChannelListKeys.moc"
