// The read and write commands over a real pseudo-terminal, with the real
// serial link and the real clock, against the virtual radio on its own
// thread. A full read or write takes its ten-odd seconds of fixed waits.

#include "PtyRadio.h"
#include "config/ConfigText.h"
#include "radio/Clock.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WriteCommand.h"
#include "support/RadioCommandFixture.h"
#include "support/SampleRadio.h"
#include "support/WireLog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

using Outcome = RadioCommandOutcome;

// The serial link with takes that cannot lose a race with the terminal. The
// waits are the real ones, but on a loaded machine a pseudo-terminal now and
// then hands a byte over several milliseconds late, which would make a
// fixed wait miss an answer the radio gave at once. So a take also waits
// until the radio has answered every byte sent so far and all of its answer
// has been taken; a radio that stays silent is given up on after 10 s.
class SettlingLink : public RadioLink {
public:
    SettlingLink(SerialLink &serial, PtyRadio &radio) : serial_(serial), radio_(radio) {}
    bool SetPortNumber(qint16 number) override { return serial_.SetPortNumber(number); }
    qint16 PortNumber() const override { return serial_.PortNumber(); }
    bool Open() override { return serial_.Open(); }
    void Close() override { serial_.Close(); }
    bool IsOpen() const override { return serial_.IsOpen(); }
    bool Send(quint8 byte) override
    {
        const bool sent = serial_.Send(byte);
        sent_ += sent ? 1 : 0;
        return sent;
    }
    QByteArray TakeReceived() override
    {
        QByteArray taken = serial_.TakeReceived();
        QElapsedTimer limit;
        limit.start();
        while (!radio_.HungUp() && limit.elapsed() < 10000
               && (radio_.BytesReceived() != sent_ || radio_.BytesSent() != taken_ + quint64(taken.size()))) {
            QThread::usleep(200);
            taken += serial_.TakeReceived();
        }
        taken_ += quint64(taken.size());
        return taken;
    }
    std::optional<qint64> LastArrivalNs() const override { return serial_.LastArrivalNs(); }

private:
    SerialLink &serial_;
    PtyRadio &radio_;
    quint64 sent_ = 0;
    quint64 taken_ = 0;
};

// The virtual radio on a pseudo-terminal linked as COM1, with a wire log,
// and the program's side: serial link, system clock, session, port choice.
struct PtyCommands {
    explicit PtyCommands(RadioEmulator::Options options = {}) : radio(options)
    {
        QString error;
        opened = folder.isValid() && radio.Open(folder.filePath(QStringLiteral("radio")), &error)
                 && radio.SetLogFile(folder.filePath(QStringLiteral("wire.log")), &error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        qputenv("QX914B_COM1", QFile::encodeName(folder.filePath(QStringLiteral("radio"))));
        dialogs.session = &session;
        radio.Start();
    }
    RadioCommandParts Parts() { return {session, protocol, link, clock, ports, dialogs}; }

    // Puts a new radio on the line with the given memory, as if the old one
    // had been swapped for it.
    void NewRadio(const QByteArray &image, RadioEmulator::Options options = {})
    {
        radio.WithRadio([&](RadioEmulator &emulator) {
            const auto note = emulator.note;
            emulator = RadioEmulator(options);
            emulator.note = note;
            emulator.Image() = image;
        });
    }
    QByteArray Image() { return radio.WithRadio([](RadioEmulator &emulator) { return emulator.Image(); }); }

    // The blocks the radio stored, in order, as "03B0: 0F 05 32 96 FF 03 04 FF".
    QStringList WrittenBlocks() const { return WrittenBlocksInLog(folder.filePath(QStringLiteral("wire.log"))); }

    QTemporaryDir folder;
    PtyRadio radio;
    bool opened = false;
    SerialLink serial;
    SettlingLink link{serial, radio};
    SystemClock clock;
    WatchingDialogs dialogs;
    ConfigurationSession session{dialogs};
    PortSelection ports{link};
    ProgrammingProtocol protocol{link, clock};
};

QStringList WrittenAddresses(const QStringList &blocks)
{
    QStringList addresses;
    for (const QString &block : blocks)
        addresses << block.left(4);
    return addresses;
}

QStringList ExpectedAddresses()
{
    QStringList addresses;
    for (int address = 0; address <= 0x0208; address += 8)
        addresses << QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
    for (const char *address : {"0280", "0288", "03B0", "03B8", "03C0", "03C8", "03D0"})
        addresses << QString::fromLatin1(address);
    return addresses;
}

}  // namespace

class ReadWritePtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window has nothing to send: the radio hears nothing at all.
    void preCheckSendsNothing()
    {
        PtyCommands line;
        QVERIFY(line.opened);
        line.session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::User);
        QCOMPARE(WriteCommand(line.Parts()).Run(), Outcome::ScanSettingsRejected);
        QCOMPARE(line.dialogs.MessageTexts(), QStringList{QStringLiteral("扫描信道设置错误 !")});
        QThread::msleep(50);
        QCOMPARE(line.radio.BytesReceived(), quint64(0));
    }

    // A radio that is switched off: the handshake fails, no progress bar.
    void noRadio()
    {
        PtyCommands line({RadioEmulator::Fault::Silent});
        QVERIFY(line.opened);
        const SessionSnapshot before = line.session.Snapshot();
        QCOMPARE(ReadCommand(line.Parts()).Run(), Outcome::NoRadio);
        QCOMPARE(WriteCommand(line.Parts()).Run(), Outcome::NoRadio);
        QCOMPARE(line.dialogs.MessageTexts(),
                 (QStringList{QStringLiteral("未连接对讲机!"), QStringLiteral("未连接对讲机!")}));
        for (const ControlState &atMessage : line.dialogs.controlsAtMessage)
            QVERIFY(!atMessage.progressVisible);
        QVERIFY(line.session.Configuration() == before.configuration);
        QVERIFY(line.session.Controls() == before.controls);
        QVERIFY(line.serial.IsOpen());
    }

    // A radio that stops answering during a read: the message, and the
    // configuration and rows exactly as before. Then the radio is back and
    // the next read, on the port that stayed open, reads it whole.
    void failedReadThenFullRead()
    {
        RadioEmulator::Options silentAtSlot5;
        silentAtSlot5.fault = RadioEmulator::Fault::Silent;
        silentAtSlot5.faultAfterBlocks = 11;
        PtyCommands line;
        QVERIFY(line.opened);
        line.NewRadio(SampleRadio::Image(), silentAtSlot5);
        SampleRadio::PrepareWindow(line.session);
        const SessionSnapshot before = line.session.Snapshot();

        QCOMPARE(ReadCommand(line.Parts()).Run(), Outcome::ConnectionLost);
        QCOMPARE(line.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        QCOMPARE(line.dialogs.controlsAtMessage[0].progressValue, 5);
        QVERIFY(line.session.Configuration() == before.configuration);
        QVERIFY(line.session.Controls() == before.controls);
        QVERIFY(line.serial.IsOpen());

        line.NewRadio(SampleRadio::Image());
        line.dialogs.Clear();
        QCOMPARE(ReadCommand(line.Parts()).Run(), Outcome::Completed);
        QVERIFY(line.dialogs.shown.isEmpty());
        const RadioConfiguration expected = SampleRadio::AfterRead(before.configuration);
        for (int index = 1; index <= ChannelTable::kCount; ++index)
            QCOMPARE(line.session.Configuration().Channels()[index], expected.Channels()[index]);
        QVERIFY(line.session.Configuration() == expected);
        for (int row = 1; row <= 16; ++row)
            QCOMPARE(line.session.Controls().rows[size_t(row - 1)], ChannelRowTexts(expected.Channels()[row]));
        QCOMPARE(line.session.Controls().view, ChannelView::Normal);
        QVERIFY(line.session.Controls().mainWindowEnabled);
        QVERIFY(!line.session.Controls().progressVisible);
        QVERIFY(line.serial.IsOpen());
    }

    // A full write gives the radio exactly the expected memory through the
    // 73 frames in order; a second write right after, of a configuration
    // whose channels are all empty, sends 32 slots of 0xFF.
    void fullWriteThenEmptyChannels()
    {
        PtyCommands line;
        QVERIFY(line.opened);
        line.NewRadio(QByteArray(1024, char(0x5A)));
        SampleRadio::PrepareForWrite(line.session);
        const RadioConfiguration configuration = line.session.Configuration();

        QCOMPARE(WriteCommand(line.Parts()).Run(), Outcome::Completed);
        QVERIFY(line.dialogs.shown.isEmpty());
        QCOMPARE(line.Image().toHex(' '), SampleRadio::ImageAfterWrite(char(0x5A)).toHex(' '));
        const QStringList blocks = line.WrittenBlocks();
        QCOMPARE(WrittenAddresses(blocks), ExpectedAddresses());
        QCOMPARE(blocks[2], QStringLiteral("0010: 00 25 55 14 00 25 55 14"));
        QVERIFY(line.session.Configuration() == configuration);
        QVERIFY(!line.session.Controls().progressVisible);
        QVERIFY(line.session.Controls().mainWindowEnabled);

        line.session.New();
        QCOMPARE(WriteCommand(line.Parts()).Run(), Outcome::Completed);
        QVERIFY(line.dialogs.shown.isEmpty());
        QCOMPARE(line.Image().left(0x0210), QByteArray(0x0210, char(0xFF)));
        QCOMPARE(WrittenAddresses(line.WrittenBlocks().mid(73)), ExpectedAddresses());
    }

    // A radio that stops answering at the second block of slot 20: the
    // message while the bar stands at 19, then the bar hidden; slots 1..19
    // and the first block of slot 20 are in the radio.
    void writeStopsAtSlot20()
    {
        RadioEmulator::Options options;
        options.fault = RadioEmulator::Fault::Silent;
        options.faultAfterBlocks = 41;
        PtyCommands line;
        QVERIFY(line.opened);
        line.NewRadio(QByteArray(1024, char(0x5A)), options);
        SampleRadio::PrepareForWrite(line.session);

        QCOMPARE(WriteCommand(line.Parts()).Run(), Outcome::ConnectionLost);
        QCOMPARE(line.dialogs.MessageTexts(), QStringList{QStringLiteral("连接错误,请重试!")});
        const ControlState &atMessage = line.dialogs.controlsAtMessage[0];
        QVERIFY(atMessage.progressVisible);
        QCOMPARE(atMessage.progressValue, 19);
        QVERIFY(!line.session.Controls().progressVisible);
        QCOMPARE(line.session.Controls().statusText, QString());
        QVERIFY(line.session.Controls().mainWindowEnabled);
        const QByteArray expected = SampleRadio::ImageAfterWrite(char(0x5A));
        QCOMPARE(line.Image().left(0x0148).toHex(' '), expected.left(0x0148).toHex(' '));
        QCOMPARE(line.Image().mid(0x0148, 8), QByteArray(8, char(0x5A)));
        QCOMPARE(WrittenAddresses(line.WrittenBlocks()).last(), QStringLiteral("0140"));
    }
};

QTEST_GUILESS_MAIN(ReadWritePtyTest)
#include "tst_ReadWritePty.moc"
