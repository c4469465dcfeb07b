#include "RadioEmulator.h"
#include "radio/PortSelection.h"
#include "support/HangWatchdog.h"
#include "support/VirtualRadio.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The port choice over an emulated link whose COM1..COM3 exist.
struct Ports {
    Ports()
    {
        link.existingPorts = {1, 2, 3};
        // The tick goes to the timeline too, among the link's steps.
        QObject::connect(&selection, &PortSelection::TickChanged, &selection,
                         [this](int port) { timeline.Add(0, QStringLiteral("tick %1").arg(port)); });
    }
    QString Path() const { return folder.filePath(QStringLiteral("Zelto.dat")); }

    QTemporaryDir folder;
    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    PortSelection selection{link, PortSettingFile(Path())};
};

}  // namespace

class PortSelectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosingClosesSetsStoresAndOpens()
    {
        Ports ports;
        ports.link.Open();
        ports.timeline.Clear();

        ports.selection.ChoosePort(2);

        QCOMPARE(ports.timeline.What(), (QStringList{QStringLiteral("tick 2"), QStringLiteral("close"),
                                                     QStringLiteral("port 2"), QStringLiteral("open COM2")}));
        QCOMPARE(FileBytes(ports.Path()), QByteArray("\x02\x00", 2));
        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(2));
        QCOMPARE(ports.selection.TickedPort(), 2);
        QVERIFY(ports.link.IsOpen());
    }

    void choosingTheTickedPortDoesItAllAgain()
    {
        Ports ports;
        ports.selection.ChoosePort(3);
        ports.timeline.Clear();
        QFile::remove(ports.Path());

        ports.selection.ChoosePort(3);

        QCOMPARE(ports.timeline.What(), (QStringList{QStringLiteral("tick 3"), QStringLiteral("close"),
                                                     QStringLiteral("port 3"), QStringLiteral("open COM3")}));
        QCOMPARE(FileBytes(ports.Path()), QByteArray("\x03\x00", 2));
    }

    void choosingAMissingPortStillStoresIt()
    {
        Ports ports;
        ports.link.Open();
        ports.selection.ChoosePort(4);
        QCOMPARE(ports.selection.TickedPort(), 4);
        QCOMPARE(FileBytes(ports.Path()), QByteArray("\x04\x00", 2));
        QVERIFY(!ports.link.IsOpen());
        QCOMPARE(ports.link.PortNumber(), qint16(4));
    }

    void choosingKeepsTheRestOfALongerFile()
    {
        Ports ports;
        WriteFile(ports.Path(), QByteArray::fromHex("0300AABBCC"));
        ports.selection.ReadData();
        ports.selection.ChoosePort(1);
        QCOMPARE(FileBytes(ports.Path()), QByteArray::fromHex("0100AABBCC"));
    }

    // What ReadData makes of the file on a closed port.
    void readData_data()
    {
        QTest::addColumn<QByteArray>("file");  // "<missing>": no file
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("no file: an empty one made") << QByteArray("<missing>") << 0 << 1 << QByteArray();
        QTest::newRow("empty") << QByteArray() << 0 << 1 << QByteArray();
        QTest::newRow("one byte") << QByteArray("\x03", 1) << 0 << 1 << QByteArray("\x03", 1);
        QTest::newRow("3") << QByteArray("\x03\x00", 2) << 3 << 3 << QByteArray("\x03\x00", 2);
        QTest::newRow("4") << QByteArray("\x04\x00", 2) << 4 << 4 << QByteArray("\x04\x00", 2);
        QTest::newRow("0") << QByteArray("\x00\x00", 2) << 0 << 1 << QByteArray("\x00\x00", 2);
        QTest::newRow("5") << QByteArray("\x05\x00", 2) << 5 << 1 << QByteArray("\x05\x00", 2);
        QTest::newRow("-1") << QByteArray("\xFF\xFF", 2) << -1 << 1 << QByteArray("\xFF\xFF", 2);
        QTest::newRow("259 (3 in the low byte)") << QByteArray("\x03\x01", 2) << 259 << 1 << QByteArray("\x03\x01", 2);
        QTest::newRow("2 and a tail") << QByteArray::fromHex("0200FF7F") << 2 << 2 << QByteArray::fromHex("0200FF7F");
    }
    void readData()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, selected);
        QFETCH(int, ticked);
        QFETCH(QByteArray, fileAfter);
        Ports ports;
        if (file != "<missing>")
            WriteFile(ports.Path(), file);

        ports.selection.ReadData();

        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(selected));
        QCOMPARE(ports.selection.TickedPort(), ticked);
        QCOMPARE(ports.link.PortNumber(), qint16(ticked));
        const QStringList applied{QStringLiteral("tick %1").arg(selected), QStringLiteral("port %1").arg(selected)};
        QCOMPARE(ports.timeline.What(), selected >= 1 && selected <= 4 ? applied : QStringList());
        QCOMPARE(FileBytes(ports.Path()), fileAfter);
    }

    void readDataWhileOpenChangesTheTickOnly()
    {
        Ports ports;
        ports.link.Open();
        WriteFile(ports.Path(), QByteArray("\x03\x00", 2));
        ports.selection.ReadData();
        QCOMPARE(ports.selection.TickedPort(), 3);
        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(3));
        QCOMPARE(ports.link.PortNumber(), qint16(1));
        QVERIFY(ports.link.IsOpen());
    }

    // A settings file that cannot be opened: nothing is loaded, and a choice
    // holds for this run only.
    void unusableFile()
    {
        Ports ports;
        QVERIFY(QDir(ports.folder.path()).mkdir(QStringLiteral("Zelto.dat")));
        ports.selection.ReadData();
        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(0));
        QCOMPARE(ports.selection.TickedPort(), 1);

        ports.selection.ChoosePort(2);
        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(2));
        QVERIFY(ports.link.IsOpen());
        ports.link.Close();
        ports.selection.ReadData();
        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(2));
        QCOMPARE(ports.selection.TickedPort(), 2);
    }

#ifdef Q_OS_UNIX
    // Whatever else may sit where Zelto.dat belongs: nothing is loaded and
    // nothing waits (a FIFO would block a read for good, and the main window
    // would never appear). The user's own link to a file of the user's (as
    // tools that manage settings files make it) is read and written through:
    // the port chosen there is loaded, and a new choice lands in that file,
    // its other bytes kept. Any other symbolic link is replaced by an empty
    // file of our own when the choice is loaded; the file it points at, or
    // the place a dangling one names, is never written. A FIFO stays as it
    // is and the choice holds for the run only.
    void hostileSettingFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("other");   // what belongs to another user: "", "link" or "file"
        QTest::addColumn<QString>("stored");  // where the choice is kept: "own file", "through the link" or "nowhere"
        QTest::newRow("FIFO") << "fifo" << "" << "nowhere";
        QTest::newRow("the user's link to a file elsewhere") << "link" << "" << "through the link";
        QTest::newRow("link to a FIFO") << "link to fifo" << "" << "own file";
        QTest::newRow("dangling link") << "dangling" << "" << "own file";
        QTest::newRow("another user's link") << "link" << "link" << "own file";
        QTest::newRow("a link to another user's file") << "link" << "file" << "own file";
    }
    void hostileSettingFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, other);
        QFETCH(QString, stored);
        if (!other.isEmpty() && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root (CI runs as root)");
        Ports ports;
        const QString elsewhere = ports.folder.filePath(QStringLiteral("elsewhere"));
        const QByteArray path = QFile::encodeName(ports.Path());
        const QByteArray kept("\x03\x00 kept", 7);
        if (kind == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == QStringLiteral("link")) {
            WriteFile(elsewhere, kept);
            QVERIFY(QFile::link(elsewhere, ports.Path()));
        } else if (kind == QStringLiteral("link to fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
            QVERIFY(QFile::link(elsewhere, ports.Path()));
        } else {
            QVERIFY(QFile::link(elsewhere, ports.Path()));
        }
        if (other == QStringLiteral("link"))
            QCOMPARE(::lchown(path.constData(), 65534, 65534), 0);
        if (other == QStringLiteral("file"))
            QCOMPARE(::chown(QFile::encodeName(elsewhere).constData(), 65534, 65534), 0);
        struct stat before {};
        const bool elsewhereExisted = ::stat(QFile::encodeName(elsewhere).constData(), &before) == 0;
        const bool through = stored == QStringLiteral("through the link");

        {
            const HangWatchdog dog("Zelto.dat as " + kind.toStdString());
            ports.selection.ReadData();
            // Only the user's own link gives the port chosen there (COM3).
            QCOMPARE(ports.selection.SelectedPortNumber(), qint16(through ? 3 : 0));
            QCOMPARE(ports.selection.TickedPort(), through ? 3 : 1);
            // Loading makes the file: any other link gives way to an empty
            // file of our own, a FIFO stays a FIFO.
            struct stat loaded {};
            QCOMPARE(::lstat(path.constData(), &loaded), 0);
            QCOMPARE(S_ISREG(loaded.st_mode), stored == QStringLiteral("own file"));
            QCOMPARE(S_ISLNK(loaded.st_mode), through);
            if (stored == QStringLiteral("own file"))
                QCOMPARE(FileBytes(ports.Path()), QByteArray());
            ports.selection.ChoosePort(2);
        }
        QCOMPARE(ports.selection.SelectedPortNumber(), qint16(2));
        QCOMPARE(ports.link.PortNumber(), qint16(2));

        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        if (stored == QStringLiteral("own file")) {
            QVERIFY(S_ISREG(after.st_mode));
            QCOMPARE(FileBytes(ports.Path()), QByteArray("\x02\x00", 2));
        } else if (through) {
            QVERIFY(S_ISLNK(after.st_mode));
        } else {
            QVERIFY(S_ISFIFO(after.st_mode));
        }
        // Through the user's own link the choice lands where it leads, the
        // bytes after it kept; what any other link pointed at is as it was,
        // and a dangling link made nothing.
        struct stat target {};
        QCOMPARE(::stat(QFile::encodeName(elsewhere).constData(), &target) == 0, elsewhereExisted);
        if (elsewhereExisted) {
            QCOMPARE(target.st_mode, before.st_mode);
            if (S_ISREG(target.st_mode))
                QCOMPARE(FileBytes(elsewhere), through ? QByteArray("\x02\x00 kept", 7) : kept);
        }
    }
#endif
};

QTEST_GUILESS_MAIN(PortSelectionTest)
#include "tst_PortSelection.moc"
