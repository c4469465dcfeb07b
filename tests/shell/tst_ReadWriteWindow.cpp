// The read and write commands from the real main window, on an emulated
// radio and a virtual clock: what the window's widgets show during and after
// them.

#include "RadioEmulator.h"
#include "shell/widgets/MainWindow.h"
#include "support/SampleRadio.h"
#include "support/ScriptedDialogs.h"
#include "support/EmulatedWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Scripted dialogs that let the test look at the window while a message
// box is up.
class PeekingDialogs : public ScriptedDialogs {
public:
    void Message(const QString &caption, const QString &text, MessageIcon icon) override
    {
        if (peek)
            peek();
        ScriptedDialogs::Message(caption, text, icon);
    }
    std::function<void()> peek;
};

// The address of the latest block the program asked the radio for (the read
// frame 52, address high, address low, 08), or -1 before the first.
int LastReadAddress(const Timeline &timeline)
{
    const QStringList sent = timeline.What().filter(QRegularExpression(QStringLiteral("^send ")));
    for (qsizetype i = sent.size() - 4; i >= 0; --i) {
        if (sent[i] == QStringLiteral("send 52") && sent[i + 3] == QStringLiteral("send 08"))
            return sent[i + 1].mid(5).toInt(nullptr, 16) << 8 | sent[i + 2].mid(5).toInt(nullptr, 16);
    }
    return -1;
}

struct Window : EmulatedWindow<PeekingDialogs> {
    explicit Window(RadioEmulator::Options radioOptions = {}) : EmulatedWindow(radioOptions)
    {
        form.Load();
        form.show();
        radio.Image() = SampleRadio::Image();
    }
    QAction *Action(const QString &name) { return Find<QAction>(name); }
    QProgressBar *Bar() { return Find<QProgressBar>(QStringLiteral("ProgressBar1")); }
    QString Label() { return Find<QLabel>(QStringLiteral("Label35"))->text(); }

    // Everything the window shows that a read can change, as text.
    QStringList Picture()
    {
        QStringList picture;
        for (QComboBox *box : form.findChildren<QComboBox *>())
            picture << QStringLiteral("%1 %2 %3").arg(box->objectName(), box->currentText()).arg(box->isEnabled());
        for (QLineEdit *box : form.findChildren<QLineEdit *>())
            picture << box->objectName() + QLatin1Char(' ') + box->text();
        for (QAbstractButton *button : form.findChildren<QAbstractButton *>())
            picture << QStringLiteral("%1 %2 %3").arg(button->objectName()).arg(button->isChecked()).arg(button->isEnabled());
        for (QGroupBox *frame : form.findChildren<QGroupBox *>())
            picture << QStringLiteral("%1 %2 %3 %4")
                           .arg(frame->objectName(), frame->title())
                           .arg(frame->isEnabled())
                           .arg(frame->isVisible());
        auto *list = Find<QTreeWidget>(QStringLiteral("ListView1"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                picture << list->topLevelItem(row)->text(column);
        picture << Label() << QString::number(Bar()->isVisible()) << QString::number(form.isEnabled());
        return picture;
    }

};

}  // namespace

class ReadWriteWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 读频 from the menu, started in the test view: the list shows the normal
    // channels just read, the settings boxes the radio's settings, and the
    // window is usable again with its status area idle.
    void readFromTheMenu()
    {
        Window window;
        window.Find<QPushButton>(QStringLiteral("Command4"))->click();
        QVERIFY(!window.Find<QGroupBox>(QStringLiteral("ScanListFrame"))->isVisible());

        window.Action(QStringLiteral("edi1"))->trigger();

        QVERIFY(window.dialogs.shown.isEmpty());
        auto *list = window.Find<QTreeWidget>(QStringLiteral("ListView1"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("145.52500"));
        QCOMPARE(list->topLevelItem(0)->text(3).trimmed(), QStringLiteral("67.0"));
        QCOMPARE(list->topLevelItem(0)->text(4).trimmed(), QStringLiteral("D023N"));
        QCOMPARE(list->topLevelItem(3)->text(1).trimmed(), QString());
        QCOMPARE(window.Find<QGroupBox>(QStringLiteral("ChannelFrame"))->title(), QStringLiteral("信道参数"));
        QVERIFY(!window.Find<QPushButton>(QStringLiteral("Command3"))->isEnabled());
        QVERIFY(window.Find<QPushButton>(QStringLiteral("Command4"))->isEnabled());
        QVERIFY(window.Find<QGroupBox>(QStringLiteral("ScanListFrame"))->isVisible());
        QCOMPARE(window.Find<QComboBox>(QStringLiteral("Combo14"))->currentText(), QStringLiteral("450-470MHz"));
        QCOMPARE(window.Find<QComboBox>(QStringLiteral("Combo13"))->currentText(), QStringLiteral("Narrow"));
        QCOMPARE(window.Find<QComboBox>(QStringLiteral("Combo9"))->currentText(), QStringLiteral("CH03"));
        QVERIFY(window.Find<QComboBox>(QStringLiteral("Combo9"))->isEnabled());
        QVERIFY(window.Find<QAbstractButton>(QStringLiteral("Check3(0)"))->isChecked());
        QVERIFY(window.Find<QAbstractButton>(QStringLiteral("Check3(0)"))->isEnabled());
        QVERIFY(!window.Find<QAbstractButton>(QStringLiteral("Check3(3)"))->isChecked());
        QCOMPARE(window.Label(), QString());
        QVERIFY(!window.Bar()->isVisible());
        QVERIFY(window.form.isEnabled());
        QVERIFY(window.Action(QStringLiteral("edi1"))->isEnabled());
        QVERIFY(window.link.IsOpen());
    }

    // A read started in the test view turns the rows over to the normal
    // channels before the handshake, but the channel frame's caption and the
    // view buttons change only once the band has been read, just before the
    // radio's own blocks at 0x03E0.
    void readChangesCaptionAndViewButtonsAfterTheBand()
    {
        Window window;
        window.Find<QPushButton>(QStringLiteral("Command4"))->click();
        auto *frame = window.Find<QGroupBox>(QStringLiteral("ChannelFrame"));
        auto *normalButton = window.Find<QPushButton>(QStringLiteral("Command3"));
        auto *testButton = window.Find<QPushButton>(QStringLiteral("Command4"));
        struct Seen {
            int address;  // of the block being read; -1 in the handshake
            QString caption;
            bool normalButton;  // enabled, once the window is enabled again
            bool testButton;
            bool normalRows;
        };
        QList<Seen> seen;
        window.clock.duringDelay = [&] {
            seen.append({LastReadAddress(window.timeline), frame->title(), normalButton->isEnabledTo(&window.form),
                         testButton->isEnabledTo(&window.form),
                         window.form.Session().Controls().view == ChannelView::Normal});
        };
        window.Action(QStringLiteral("edi1"))->trigger();
        window.clock.duringDelay = nullptr;

        QVERIFY(window.dialogs.shown.isEmpty());
        QVERIFY(!seen.isEmpty() && seen.first().address == -1);
        QCOMPARE(seen.last().address, 0x03F8);
        bool bandReadInTestView = false;
        for (const Seen &moment : seen) {
            const QString where = QStringLiteral("reading %1").arg(moment.address, 0, 16);
            QVERIFY2(moment.normalRows, qPrintable(where));
            // The switch falls between the band block's waits and the next
            // block's request.
            if (moment.address == 0x03D0) {
                bandReadInTestView |= moment.caption == QStringLiteral("测试信道参数");
                continue;
            }
            const bool settingsIn = moment.address >= 0x03E0;
            QVERIFY2(moment.caption == (settingsIn ? QStringLiteral("信道参数") : QStringLiteral("测试信道参数")),
                     qPrintable(where));
            QVERIFY2(moment.normalButton == !settingsIn, qPrintable(where));
            QVERIFY2(moment.testButton == settingsIn, qPrintable(where));
        }
        QVERIFY(bandReadInTestView);
        QCOMPARE(frame->title(), QStringLiteral("信道参数"));
        QVERIFY(!normalButton->isEnabled());
        QVERIFY(testButton->isEnabled());
    }

    // 写频 from the toolbar against a radio that stops answering at the
    // second block of slot 20: while the message is up the window is
    // disabled, its commands too, and the bar stands at 19 beside
    // "正在写频..."; afterwards the bar is gone and the window usable.
    void writeFailsAtSlot20()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::Silent;
        options.faultAfterBlocks = 41;
        Window window(options);
        bool enabled = true, readEnabled = true, barShown = false, closed = true, portOpen = false;
        int bar = -1;
        QString label;
        window.dialogs.peek = [&] {
            // A close request while the command runs waits for its end.
            closed = window.form.close();
            portOpen = window.form.Link().IsOpen();
            enabled = window.form.isEnabled();
            readEnabled = window.Action(QStringLiteral("edi1"))->isEnabled();
            barShown = window.Bar()->isVisible();
            bar = window.Bar()->value();
            label = window.Label();
        };

        window.Action(QStringLiteral("A5"))->trigger();

        QCOMPARE(window.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        QVERIFY(!closed);
        QVERIFY(portOpen);
        QVERIFY(!enabled);
        QVERIFY(!readEnabled);
        QVERIFY(barShown);
        QCOMPARE(bar, 19);
        QCOMPARE(window.Bar()->maximum(), 34);
        QCOMPARE(label, QStringLiteral("正在写频..."));
        QVERIFY(!window.Bar()->isVisible());
        QCOMPARE(window.Label(), QString());
        QVERIFY(window.form.isEnabled());
        QVERIFY(window.Action(QStringLiteral("edi1"))->isEnabled());
    }

    // A read that fails after the rows were redrawn: every box, button,
    // frame and list cell shows again what it showed before the read.
    void failedReadLeavesTheWindowAsItWas()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::Silent;
        options.faultAfterBlocks = 67;  // the scan settings are applied, the function settings fail
        Window window(options);
        window.Find<QPushButton>(QStringLiteral("Command4"))->click();
        const QStringList before = window.Picture();
        QStringList atMessage;
        window.dialogs.peek = [&] { atMessage = window.Picture(); };

        window.Action(QStringLiteral("edi1"))->trigger();

        QCOMPARE(window.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        QVERIFY(atMessage != before);  // the read had got somewhere
        QCOMPARE(window.Picture(), before);
    }
};

QTEST_MAIN(ReadWriteWindowTest)
#include "tst_ReadWriteWindow.moc"
