#include "RadioEmulator.h"
#include "base/SettingsFolder.h"
#include "shell/widgets/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/EmulatedWindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The main window with an emulated radio on COM1..COM3.
struct Window : EmulatedWindow<> {
    Window() { link.existingPorts = {1, 2, 3}; }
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

QString PortFile()
{
    return SettingsFilePath(QStringLiteral("Zelto.dat"));
}

void WritePortFile(const QByteArray &bytes)
{
    QFile file(PortFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray PortFileBytes()
{
    QFile file(PortFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class PortMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }
    void init() { QFile::remove(PortFile()); }

    void firstStartWithoutPortFile()
    {
        Window window;
        window.form.Load();
        QCOMPARE(PortFileBytes(), QByteArray("<missing>"));  // loading only reads: no file is made
        QCOMPARE(window.Ticks(), QStringLiteral("vv1"));
        QVERIFY(window.link.IsOpen());
        QCOMPARE(window.link.PortNumber(), qint16(1));
        QCOMPARE(window.form.Ports().SelectedPortNumber(), qint16(0));
        QVERIFY(window.dialogs.shown.isEmpty());
    }

    void startWithStoredPort_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("port");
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
        QCOMPARE(window.link.IsOpen(), window.link.existingPorts.contains(port));
        QVERIFY(window.dialogs.shown.isEmpty());
    }

    void clickingAPortItem()
    {
        WritePortFile(QByteArray::fromHex("0100ABCD"));
        Window window;
        window.form.Load();
        window.timeline.Clear();

        window.Item(2)->trigger();
        QCOMPARE(window.Ticks(), QStringLiteral("vv2"));
        QCOMPARE(PortFileBytes(), QByteArray::fromHex("0200ABCD"));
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

    // As at the start of every read and write.
    void readDataWhileOpenMovesTheTickOnly()
    {
        Window window;
        window.form.Load();
        WritePortFile(QByteArray("\x03\x00", 2));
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
        QVERIFY(!window.link.IsOpen());
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(PortMenuTest)
#include "tst_PortMenu.moc"
