/*
 * Checks the communication-port items vv1 to vv4 of the main window against an emulated link on
 * which only COM1 to COM3 exist. initTestCase points the settings folder at a temporary directory
 * through kSettingsHome for the whole run, and init deletes the port file there before each test,
 * so a test starts with no stored port unless it writes one. The file's first two bytes hold the
 * chosen port. The tests compare which item is ticked, which port the link uses and whether it is
 * open, and what the file holds after loading and after clicks.
 */
#include "RadioEmulator.h"
#include "support/SettingsHome.h"
#include "base/SettingsFolder.h"
#include "shell/widgets/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/EmulatedWindow.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The main window with an emulated radio on COM1..COM3.
struct Window : EmulatedWindow<> {
    // existingPorts lists the ports the emulated link can open; 4 is left out, so COM4 stands for
    // a missing port.
    Window() { link.existingPorts = {1, 2, 3}; }
    // Joins the object names of the ticked items in order, so one tick gives e.g. vv3, while two
    // would give vv1vv3 and fail any comparison.
    QString Ticks()
    {
        QString ticked;
        for (int n = 1; n <= 4; ++n) {
            auto *item = form.findChild<QAction *>(QStringLiteral("vv%1").arg(n));
            if (item && item->isChecked())
                ticked += item->objectName();
        }
        return ticked;
    }
    QAction *Item(int n) { return form.findChild<QAction *>(QStringLiteral("vv%1").arg(n)); }
};

// How the style is asked to draw a menu item: a tick (NonExclusive) or a
// round bullet (Exclusive), and whether the item bears its mark.
struct MenuItemLook : QMenu {
    // Subclasses QMenu only to reach its protected initStyleOption.
    QStyleOptionMenuItem Of(QAction *action)
    {
        addAction(action);
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option;
    }
};

// SettingsFilePath resolves the name inside the settings folder that initTestCase points at
// settings_.
QString PortFile()
{
    return SettingsFilePath(QStringLiteral("Zelto.dat"));
}

void WritePortFile(const QByteArray &bytes)
{
    QFile file(PortFile());
    // Truncate so that a shorter write leaves no old bytes behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray PortFileBytes()
{
    QFile file(PortFile());
    // The marker cannot be mistaken for an empty file, which the first test expects after Load.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class PortMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        // Set before any window is built, so every test reads and writes the port file inside the
        // temporary folder.
        qputenv(kSettingsHome, QFile::encodeName(settings_.path()));
    }
    // QtTest calls init before every test function and every data row, so a port stored by one
    // test never reaches the next.
    void init() { QFile::remove(PortFile()); }

    void firstStartWithoutPortFile()
    {
        Window window;
        window.form.Load();
        QCOMPARE(PortFileBytes(), QByteArray());  // loading makes the file, empty
        QCOMPARE(window.Ticks(), QStringLiteral("vv1"));
        QVERIFY(window.link.IsOpen());
        // Without a file, the tick goes to COM1 and the link uses port 1, while the port model's
        // selected number stays 0.
        QCOMPARE(window.link.PortNumber(), qint16(1));
        QCOMPARE(window.form.Ports().SelectedPortNumber(), qint16(0));
        QVERIFY(window.dialogs.shown.isEmpty());
    }

    void startWithStoredPort_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("port");
        // Each row's name is the number held in the first two bytes, low byte first. 0, 5 and -1
        // fall back to COM1, while 4 is ticked and used even though the link does not have it.
        QTest::newRow("3") << QByteArray("\x03\x00", 2) << QStringLiteral("vv3") << 3;
        QTest::newRow("0") << QByteArray("\x00\x00", 2) << QStringLiteral("vv1") << 1;
        QTest::newRow("5") << QByteArray("\x05\x00", 2) << QStringLiteral("vv1") << 1;
        QTest::newRow("-1") << QByteArray("\xFF\xFF", 2) << QStringLiteral("vv1") << 1;
        QTest::newRow("4, a port that is missing") << QByteArray("\x04\x00", 2) << QStringLiteral("vv4") << 4;
    }
    void startWithStoredPort()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, ticks);
        QFETCH(int, port);
        WritePortFile(file);
        Window window;
        window.form.Load();
        QCOMPARE(window.Ticks(), ticks);
        QCOMPARE(window.link.PortNumber(), qint16(port));
        // The link is open only when the emulator has the stored port, so port 4 is chosen but
        // stays closed.
        QCOMPARE(window.link.IsOpen(), window.link.existingPorts.contains(port));
        QVERIFY(window.dialogs.shown.isEmpty());
    }

    void clickingAPortItem()
    {
        // Only the first two of the four bytes hold the port; a click has to rewrite those and
        // keep the last two as they are.
        WritePortFile(QByteArray::fromHex("0100ABCD"));
        Window window;
        window.form.Load();
        // Clearing drops the events from Load, so only the click's own steps are compared.
        window.timeline.Clear();

        window.Item(2)->trigger();
        QCOMPARE(window.Ticks(), QStringLiteral("vv2"));
        QCOMPARE(PortFileBytes(), QByteArray::fromHex("0200ABCD"));
        // Choosing a port closes the link, sets the port number and then opens the new port, in
        // that order.
        QCOMPARE(window.timeline.What(), (QStringList{QStringLiteral("close"), QStringLiteral("port 2"),
                                                      QStringLiteral("open COM2")}));

        // The ticked item keeps its tick and still reopens the port.
        window.timeline.Clear();
        window.Item(2)->trigger();
        QCOMPARE(window.Ticks(), QStringLiteral("vv2"));
        QCOMPARE(window.timeline.What(), (QStringList{QStringLiteral("close"), QStringLiteral("port 2"),
                                                      QStringLiteral("open COM2")}));

        // A missing port takes the tick and is stored, and stays closed.
        window.Item(4)->trigger();
        QCOMPARE(window.Ticks(), QStringLiteral("vv4"));
        QCOMPARE(PortFileBytes(), QByteArray::fromHex("0400ABCD"));
        QVERIFY(!window.link.IsOpen());
        QVERIFY(window.dialogs.shown.isEmpty());
    }

    // The chosen port bears a tick, drawn as a tick and not as the round
    // bullet of an exclusive group, and only the chosen one bears it: after
    // the start, after choosing another port and after choosing the ticked
    // one again.
    void theChosenPortBearsATick_data()
    {
        // clicks lists the port items triggered in turn after Load; ticked is the only item
        // expected to bear the mark.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("ticked");
        QTest::newRow("at start") << QList<int>{} << 1;
        QTest::newRow("COM3 chosen") << QList<int>{3} << 3;
        QTest::newRow("COM3 chosen twice") << QList<int>{3, 3} << 3;
        QTest::newRow("COM1 ticked, chosen again") << QList<int>{1} << 1;
        QTest::newRow("COM2, then COM4") << QList<int>{2, 4} << 4;
    }
    void theChosenPortBearsATick()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, ticked);
        Window window;
        window.form.Load();
        for (const int n : clicks)
            window.Item(n)->trigger();
        MenuItemLook look;
        for (int n = 1; n <= 4; ++n) {
            const QStyleOptionMenuItem option = look.Of(window.Item(n));
            // NonExclusive asks for a tick rather than a round bullet, and it has to hold for
            // unticked items too.
            QCOMPARE(option.checkType, QStyleOptionMenuItem::NonExclusive);
            QCOMPARE(option.checked, n == ticked);
        }
    }

    // As at the start of every read and write.
    void readDataWhileOpenMovesTheTickOnly()
    {
        Window window;
        window.form.Load();
        WritePortFile(QByteArray("\x03\x00", 2));
        // The file was changed behind the window's back: ReadData moves the tick to the stored
        // port 3 but leaves the open link on port 1.
        window.form.Ports().ReadData();
        QCOMPARE(window.Ticks(), QStringLiteral("vv3"));
        QCOMPARE(window.link.PortNumber(), qint16(1));
        QVERIFY(window.link.IsOpen());
    }

    void closingTheWindowClosesThePort()
    {
        Window window;
        window.form.Load();
        window.form.show();
        QVERIFY(window.link.IsOpen());
        window.form.close();
        // Closing the shown window also closes the link.
        QVERIFY(!window.link.IsOpen());
    }

private:
    // Created with the test object, so the folder exists before initTestCase and is removed when
    // the test object is destroyed.
    QTemporaryDir settings_;
};

QTEST_MAIN(PortMenuTest)
#include "tst_PortMenu.moc"
