// The serial link on a real pseudo-terminal, against the virtual radio: in
// this process on its own thread, and as the qx914b-virtual-radio program.

#include "PtyRadio.h"
#include "radio/Clock.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/SerialLink.h"
#include "support/HangWatchdog.h"
#include "support/SettlingClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <sys/stat.h>
#include <termios.h>
#include <thread>

namespace {

// The virtual radio on a pseudo-terminal linked as COM1, and the program's
// side of the line.
struct PtyLine {
    explicit PtyLine(RadioEmulator::Options options = {}) : radio(options)
    {
        QString error;
        opened = folder.isValid() && radio.Open(LinkPath(), &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        qputenv("QX914B_COM1", QFile::encodeName(LinkPath()));
        radio.Start();
    }
    QString LinkPath() const { return folder.filePath(QStringLiteral("radio")); }

    QTemporaryDir folder;
    PtyRadio radio;
    bool opened = false;
    SerialLink serial;
    CountingLink link{serial};
    SettlingClock clock{radio, link};
    ProgrammingProtocol protocol{link, clock};
};

QByteArray Bytes(const MemoryBlock &data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
}

}  // namespace

class LinkPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deviceNames_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("environment");  // empty: not set
        QTest::addColumn<QString>("device");
        QTest::newRow("COM1 from the environment") << 1 << QByteArray("/tmp/radio") << QStringLiteral("/tmp/radio");
        QTest::newRow("COM4 from the environment") << 4 << QByteArray("/dev/ttyS0") << QStringLiteral("/dev/ttyS0");
        QTest::newRow("COM1") << 1 << QByteArray() << QStringLiteral("/dev/ttyUSB0");
        QTest::newRow("COM3") << 3 << QByteArray() << QStringLiteral("/dev/ttyUSB2");
        QTest::newRow("port 0") << 0 << QByteArray() << QString();
        QTest::newRow("port 5") << 5 << QByteArray("/tmp/radio") << QString();
    }
    void deviceNames()
    {
        QFETCH(int, port);
        QFETCH(QByteArray, environment);
        QFETCH(QString, device);
        const QByteArray variable = QStringLiteral("QX914B_COM%1").arg(port).toLatin1();
        if (environment.isEmpty())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), environment);
        QCOMPARE(SerialLink::DeviceName(port), device);
        qunsetenv(variable.constData());
    }

    void openWithTheLineSettings()
    {
        PtyLine line;
        QVERIFY(line.opened);
        QVERIFY(line.serial.Open());
        QVERIFY(line.serial.IsOpen());

        // What the program set on the terminal: 9600 8N1, no flow control,
        // raw bytes both ways.
        const termios settings = line.radio.LineSettings();
        QCOMPARE(cfgetispeed(&settings), speed_t(B9600));
        QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
        QCOMPARE(settings.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(settings.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), tcflag_t(0));
        QCOMPARE(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
        QCOMPARE(settings.c_oflag & OPOST, tcflag_t(0));
    }

    void requestsOnOpenAndClosedPorts()
    {
        PtyLine line;
        QVERIFY(line.opened);
        qputenv("QX914B_COM2", QFile::encodeName(line.folder.filePath(QStringLiteral("missing"))));

        // A closed port sends nothing and takes nothing.
        QVERIFY(!line.serial.Send(0x02));
        QVERIFY(line.serial.TakeReceived().isEmpty());
        line.serial.Close();

        // A missing device: the port stays closed.
        QVERIFY(line.serial.SetPortNumber(2));
        QVERIFY(!line.serial.Open());
        QVERIFY(!line.serial.IsOpen());

        // While open, the port number cannot change and a second Open changes nothing.
        QVERIFY(line.serial.SetPortNumber(1));
        QVERIFY(line.serial.Open());
        QVERIFY(!line.serial.SetPortNumber(2));
        QCOMPARE(line.serial.PortNumber(), qint16(1));
        QVERIFY(!line.serial.Open());
        QVERIFY(line.serial.IsOpen());

        line.serial.Close();
        QVERIFY(!line.serial.IsOpen());
        QVERIFY(line.serial.Open());  // the port can be opened again
        QCOMPARE(line.radio.BytesReceived(), quint64(0));
        qunsetenv("QX914B_COM2");
    }

    // Every byte value goes through unchanged both ways: the radio's memory
    // holds 0x00..0xFF and is read back block by block, then other blocks
    // are written and read back.
    void handshakeReadsAndWrites()
    {
        PtyLine line;
        QVERIFY(line.opened);
        QByteArray everyByte(256, 0);
        for (int i = 0; i < 256; ++i)
            everyByte[i] = char(i);
        line.radio.WithRadio([&](RadioEmulator &radio) { radio.Image().replace(0, 256, everyByte); });
        QVERIFY(line.serial.Open());

        QVERIFY(line.protocol.Handshake());
        QByteArray read;
        for (quint16 address = 0; address < 0x100; address += 8) {
            const ReadWaits waits = *ReadWaitsFor(address);
            read += Bytes(line.protocol.ReadBlock(address, waits).value_or(MemoryBlock{}));
            QVERIFY(line.protocol.AcknowledgeBlock(waits));
            QVERIFY(line.protocol.AnswerAccepted());
            line.protocol.TrailingWait(waits);
        }
        QCOMPARE(read, everyByte);

        for (quint16 address = 0x0100; address < 0x0200; address += 8) {
            MemoryBlock data;
            for (size_t i = 0; i < data.size(); ++i)
                data[i] = quint8(0xFF - (address - 0x0100 + i));
            QVERIFY(line.protocol.WriteBlock(address, data, *WriteWaitsFor(address)));
            QCOMPARE(line.protocol.ReplyBuffer(), QByteArray("\x06", 1));
        }
        QByteArray reversed = everyByte;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(line.radio.WithRadio([](RadioEmulator &radio) { return radio.Image().mid(0x0100, 256); }), reversed);

        // A second handshake on the port that stayed open.
        QVERIFY(line.protocol.Handshake());
    }

    void silentRadioRejected()
    {
        PtyLine line({RadioEmulator::Fault::Silent});
        QVERIFY(line.opened);
        QVERIFY(line.serial.Open());
        QVERIFY(!line.protocol.Handshake());
        QVERIFY(line.protocol.ReplyBuffer().isEmpty());
        QCOMPARE(line.radio.BytesReceived(), quint64(10));  // it heard STX, PROGRAM, STX, ACK
    }

    // The radio goes away after one block: the link closes itself and cannot
    // be opened again, and nothing escapes.
    void radioHangsUp()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::HangUp;
        options.faultAfterBlocks = 1;
        PtyLine line(options);
        QVERIFY(line.opened);
        QVERIFY(line.serial.Open());
        QVERIFY(line.protocol.Handshake());
        const ReadWaits waits = *ReadWaitsFor(0x0200);
        line.protocol.ReadBlock(0x0200, waits);
        QVERIFY(line.protocol.AcknowledgeBlock(waits));

        line.protocol.ReadBlock(0x0208, waits);
        QVERIFY(line.radio.HungUp());
        QVERIFY(!line.protocol.AcknowledgeBlock(*ReadWaitsFor(0x0208)));
        QVERIFY(!line.serial.IsOpen());
        QVERIFY(!line.serial.Open());
        QVERIFY(!line.protocol.Handshake());
    }

    // A radio that goes away while the program waits in the event loop: the
    // link notices from the event loop alone and closes itself.
    void radioHangsUpDuringAWait()
    {
        PtyLine line({RadioEmulator::Fault::HangUp});
        QVERIFY(line.opened);
        QVERIFY(line.serial.Open());
        QVERIFY(line.serial.Send(0x02));
        QTRY_VERIFY(line.radio.HungUp());
        QTRY_VERIFY(!line.serial.IsOpen());
        QVERIFY(line.serial.TakeReceived().isEmpty());
        QVERIFY(!line.serial.Send(0x02));
    }

    // A peer that talks while the program idles (a wrong device on the
    // port) streams 50 MB: the link never holds more than its limit, drops
    // what is left as a command begins, and the radio on the same line is
    // then read byte for byte.
    void idleChatterIsBoundedAndDropped()
    {
        PtyLine line;
        QVERIFY(line.opened);
        QByteArray image(1024, 0);
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        line.radio.WithRadio([&](RadioEmulator &radio) { radio.Image() = image; });
        QVERIFY(line.serial.Open());

        const HangWatchdog dog("50 MB of chatter", 120);
        constexpr quint64 Chatter = 50u << 20;
        std::atomic<quint64> streamed{0};
        std::thread talker([&] { streamed = line.radio.StreamNoise(Chatter); });
        // The program idles: only its event loop runs, and the port reads.
        qint64 mostHeld = 0;
        while (streamed.load() == 0 || line.radio.BytesAwaitingProgram() > 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            mostHeld = std::max(mostHeld, line.serial.HeldBytes());
        }
        talker.join();
        QCOMPARE(streamed.load(), Chatter);
        QVERIFY2(mostHeld <= SerialLink::HeldBytesLimit, qPrintable(QString::number(mostHeld)));
        QVERIFY(line.serial.HeldBytes() > 0);  // the newest chatter, until a command begins

        line.serial.DiscardReceived();
        QCOMPARE(line.serial.HeldBytes(), qint64(0));
        QVERIFY(line.serial.TakeReceived().isEmpty());

        QVERIFY(line.protocol.Handshake());
        QByteArray read;
        for (quint16 address = 0; address < 0x0100; address += 8) {
            const ReadWaits waits = *ReadWaitsFor(address);
            read += Bytes(line.protocol.ReadBlock(address, waits).value_or(MemoryBlock{}));
            QVERIFY(line.protocol.AcknowledgeBlock(waits));
            line.protocol.TrailingWait(waits);
        }
        QCOMPARE(read.toHex(' '), image.left(0x0100).toHex(' '));
    }

    // The radio links its terminal only at a free path: whatever is there is
    // neither deleted nor replaced. At the end it removes its link only while
    // the link is still its own.
    void radioLeavesOtherPathsAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file") << "file";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a dangling link") << "dangling";
    }
    void radioLeavesOtherPathsAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("radio"));
        const QString target = folder.filePath(QStringLiteral("target"));
        if (kind == QStringLiteral("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("precious");
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("radio")));
        } else {
            if (kind == QStringLiteral("link")) {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QVERIFY(QFile::link(target, path));
        }
        struct stat before {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

        PtyRadio radio;
        QString error;
        QVERIFY(!radio.Open(path, &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        radio.Close();
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (kind != QStringLiteral("folder") && kind != QStringLiteral("file"))
            QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    }

    void radioRemovesOnlyItsOwnLink()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("radio"));
        const QString other = folder.filePath(QStringLiteral("other"));
        {
            PtyRadio radio;
            QString error;
            QVERIFY2(radio.Open(path, &error), qPrintable(error));
            QCOMPARE(QFileInfo(path).symLinkTarget(), radio.SlavePath());
        }
        QVERIFY(!QFileInfo(path).isSymLink());  // its own link went with it

        // Someone put another link there while the radio ran: it stays.
        PtyRadio radio;
        QString error;
        QVERIFY2(radio.Open(path, &error), qPrintable(error));
        QVERIFY(QFile::link(other, other + QStringLiteral(".new")));
        QCOMPARE(::rename(QFile::encodeName(other + QStringLiteral(".new")).constData(),
                          QFile::encodeName(path).constData()), 0);
        radio.Close();
        QCOMPARE(QFileInfo(path).symLinkTarget(), other);
    }

    // The script behind "./run.sh --virtual-radio": the radio's link sits in
    // a private folder of its own, every COM port leads to it, and it is gone
    // when the program ends. A radio that never makes its link stops the
    // script with a message, before the program starts.
    void virtualRadioScript_data()
    {
        QTest::addColumn<bool>("radioStarts");
        QTest::newRow("radio starts") << true;
        QTest::newRow("radio fails") << false;
    }
    void virtualRadioScript()
    {
        QFETCH(bool, radioStarts);
        QTemporaryDir folder;
        // A program beside its radio, as the build lays them out: the program
        // notes what it was given.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("bin/tools")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("tmp")));
        const QString program = folder.filePath(QStringLiteral("bin/program"));
        const QString radio = folder.filePath(QStringLiteral("bin/tools/qx914b-virtual-radio"));
        const QString noted = folder.filePath(QStringLiteral("noted"));
        const auto writeScript = [](const QString &path, const QByteArray &text) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n" + text) > 0
                   && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        QVERIFY(writeScript(program, "for n in 1 2 3 4; do eval echo \\$QX914B_COM$n; done > \"$1\"\n"
                                     "readlink \"$QX914B_COM1\" >> \"$1\"\n"
                                     "stat -c %a \"$(dirname \"$QX914B_COM1\")\" >> \"$1\"\n"));
        if (radioStarts)
            QVERIFY(QFile::link(QStringLiteral(QX_BINARY_DIR "/tools/qx914b-virtual-radio"), radio));
        else
            QVERIFY(writeScript(radio, "echo 'qx914b-virtual-radio: cannot open a terminal' >&2; exit 2\n"));

        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("TMPDIR"), folder.filePath(QStringLiteral("tmp")));
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(QX_SOURCE_DIR "/scripts/with-virtual-radio.sh"), {program, noted});
        QVERIFY(script.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(script.readAllStandardError());
        QCOMPARE(script.exitCode(), radioStarts ? 0 : 1);
        QVERIFY(QDir(folder.filePath(QStringLiteral("tmp"))).isEmpty());  // nothing left behind

        if (!radioStarts) {
            QVERIFY2(errors.contains(QStringLiteral("the virtual radio did not start")), qPrintable(errors));
            QVERIFY(!QFile::exists(noted));  // the program never ran
            return;
        }
        QFile file(noted);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        const QString link = lines[0];
        QVERIFY2(link.startsWith(folder.filePath(QStringLiteral("tmp/qx914b-radio."))), qPrintable(link));
        QCOMPARE(lines.mid(0, 4), QStringList(4, link));  // COM1 to COM4
        QVERIFY2(lines[4].startsWith(QStringLiteral("/dev/pts/")), qPrintable(lines[4]));
        QCOMPARE(lines[5], QStringLiteral("700"));  // the link's folder is private
    }

    // The program qx914b-virtual-radio, as the README starts it: linked,
    // loaded, logging and saving its memory when it is told to end. Real time
    // here, so only what does not depend on the timing is checked: the bytes
    // that reached the radio change its memory whatever became of its answers.
    void virtualRadioProgram()
    {
        QTemporaryDir folder;
        const QString link = folder.filePath(QStringLiteral("radio"));
        const QString load = folder.filePath(QStringLiteral("load.bin"));
        const QString save = folder.filePath(QStringLiteral("save.bin"));
        const QString log = folder.filePath(QStringLiteral("wire.log"));
        QFile image(load);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(1024, char(0x5A)));
        image.close();

        QProcess radio;
        radio.setProcessChannelMode(QProcess::ForwardedChannels);
        radio.start(QStringLiteral(QX_BINARY_DIR "/tools/qx914b-virtual-radio"),
                    {QStringLiteral("--link"), link, QStringLiteral("--load"), load, QStringLiteral("--save"), save,
                     QStringLiteral("--log"), log});
        QVERIFY(radio.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).isSymLink(), 10000);

        qputenv("QX914B_COM1", QFile::encodeName(link));
        SerialLink serial;
        SystemClock clock;
        ProgrammingProtocol protocol(serial, clock);
        QVERIFY(serial.Open());
        protocol.Handshake();
        protocol.WriteBlock(0x03B0, MemoryBlock{1, 2, 3, 4, 5, 6, 7, 8}, *WriteWaitsFor(0x03B0));
        serial.Close();

        radio.terminate();
        QVERIFY(radio.waitForFinished(10000));
        QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
        QCOMPARE(radio.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());

        QFile saved(save);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QByteArray expected(1024, char(0x5A));
        expected.replace(0x03B0, 8, QByteArray::fromHex("0102030405060708"));
        QCOMPARE(saved.readAll(), expected);

        QFile wire(log);
        QVERIFY(wire.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(wire.readAll());
        QVERIFY2(text.contains(QStringLiteral("-- handshake: programming mode")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("-- write 03B0: 01 02 03 04 05 06 07 08")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("rx 02")));
    }
};

QTEST_GUILESS_MAIN(LinkPtyTest)
#include "tst_LinkPty.moc"
