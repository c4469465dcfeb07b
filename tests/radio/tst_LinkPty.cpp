// The serial link on a real pseudo-terminal, against the virtual radio: in
// this process on its own thread, and as the qx914b-virtual-radio program.

#include "PtyRadio.h"
#include "radio/Clock.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/SerialLink.h"
#include "support/SettlingClock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <termios.h>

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
            read += Bytes(line.protocol.ReadBlock(address, waits));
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
