// The command-line program's radio commands against virtual radios on
// pseudo-terminals, with the real serial link and the real clock: read gives
// the bytes of the window's read and Save, write sends the frames of the
// window's Open and write, verify finds a changed tone, several radios are
// programmed at once while one stays silent and one hangs up, and a repeater
// list in the generic CSV layout reaches a radio.

#include "CliTestSupport.h"
#include "PtyRadio.h"
#include "cli/ConfigurationFiles.h"
#include "config/ConfigurationSession.h"
#include "files/ConfigurationFileIo.h"
#include "files/FileCommands.h"
#include "radio/MemoryCodec.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WriteCommand.h"
#include "support/WireLog.h"
#include "support/RadioCommandFixture.h"
#include "support/SampleRadio.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

const QString kFleet = Fixture(QStringLiteral("cli/fleet.zlt"));

// The serial link with takes that cannot lose a race with the terminal: the
// waits are the real ones, but a loaded machine now and then hands a byte
// over a few milliseconds late, so a take also waits until the radio has
// answered every byte sent so far and all of its answer has been taken (a
// silent radio answers nothing and is not waited for).
class WaitingLink : public RadioLink {
public:
    WaitingLink(std::unique_ptr<SerialLink> serial, PtyRadio &radio) : serial_(std::move(serial)), radio_(radio) {}
    bool SetPortNumber(qint16 number) override { return serial_->SetPortNumber(number); }
    qint16 PortNumber() const override { return serial_->PortNumber(); }
    bool Open() override { return serial_->Open(); }
    void Close() override { serial_->Close(); }
    bool IsOpen() const override { return serial_->IsOpen(); }
    bool Send(quint8 byte) override
    {
        const bool sent = serial_->Send(byte);
        sent_ += sent ? 1 : 0;
        return sent;
    }
    std::optional<qint64> LastArrivalNs() const override { return serial_->LastArrivalNs(); }
    QByteArray TakeReceived() override
    {
        QByteArray taken = serial_->TakeReceived();
        QElapsedTimer limit;
        limit.start();
        while (!radio_.HungUp() && serial_->IsOpen() && limit.elapsed() < 10000
               && (radio_.BytesReceived() != sent_ || radio_.BytesSent() != taken_ + quint64(taken.size()))) {
            QThread::usleep(200);
            taken += serial_->TakeReceived();
        }
        taken_ += quint64(taken.size());
        return taken;
    }

private:
    std::unique_ptr<SerialLink> serial_;
    PtyRadio &radio_;
    quint64 sent_ = 0;
    quint64 taken_ = 0;
};

// Virtual radios on pseudo-terminals linked in a folder, each with a wire
// log, and the lines the program makes to them.
class Radios : public LineMaker {
public:
    // A radio holding `image`, misbehaving as `options` say; its path.
    QString Add(const QByteArray &image, RadioEmulator::Options options = {}, PtyRadio::Stall stall = {})
    {
        const int n = int(radios_.size()) + 1;
        const QString path = folder_.filePath(QStringLiteral("radio%1").arg(n));
        auto radio = std::make_unique<PtyRadio>(options);
        radio->SetStall(stall);
        QString error;
        if (!radio->Open(path, &error) || !radio->SetLogFile(folder_.filePath(QStringLiteral("wire%1.log").arg(n)), &error))
            qFatal("%s", qPrintable(error));
        radio->WithRadio([&](RadioEmulator &emulator) { emulator.Image() = image; });
        radio->Start();
        radios_.push_back(std::move(radio));
        logs_ << folder_.filePath(QStringLiteral("wire%1.log").arg(n));
        return path;
    }

    std::unique_ptr<RadioLink> Make(const PortTarget &target) const override
    {
        for (size_t i = 0; i < radios_.size(); ++i)
            if (radios_[i]->LinkPath() == target.device) {
                auto serial = std::make_unique<SerialLink>();
                serial->SetDevice(target.device);
                return PinnedLine(std::make_unique<WaitingLink>(std::move(serial), *radios_[i]));
            }
        qFatal("no radio at %s", qPrintable(target.device));
    }

    QByteArray Image(int n) { return radios_[size_t(n - 1)]->WithRadio([](RadioEmulator &e) { return e.Image(); }); }
    quint64 BytesHeard(int n) const { return radios_[size_t(n - 1)]->BytesReceived(); }

    // The blocks the radio stored, in order, as "03B0: 0F 05 32 96 FF 03 04 FF".
    QStringList WrittenBlocks(int n) const { return WrittenBlocksInLog(logs_.at(n - 1)); }

    QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    std::vector<std::unique_ptr<PtyRadio>> radios_;
    QStringList logs_;
};

// The fleet file as the window's Open leaves it.
RadioConfiguration OpenedAsTheWindowDoes(const QString &path)
{
    ScriptedDialogs dialogs;
    ConfigurationSession session(dialogs);
    FileCommands files(session, dialogs);
    if (!files.OpenPath(path).opened)
        qFatal("cannot open %s", qPrintable(path));
    return session.Configuration();
}

// The frames the window sends when it opens the file and writes it, as
// "03B8: 02 4F FF FF FF FF FF FF": its Open and write on an emulated radio.
QStringList WindowFrames(const QString &path)
{
    RadioCommandFixture window;
    if (!FileCommands(window.session, window.dialogs).OpenPath(path).opened)
        qFatal("cannot open %s", qPrintable(path));
    window.timeline.Clear();
    if (WriteCommand(window.Parts()).Run() != RadioCommandOutcome::Completed)
        qFatal("the window's write did not complete");
    return window.Frames(ProgrammingProtocol::WriteCommand);
}

// A radio's memory after a write of the configuration; 0xFF elsewhere.
QByteArray WrittenImage(const RadioConfiguration &config)
{
    QByteArray image(kMemorySize, char(0xFF));
    for (const quint16 address : WrittenAddresses()) {
        const MemoryBlock block = *WriteBlockData(config, address);
        image.replace(address, kBlockSize, QByteArray(reinterpret_cast<const char *>(block.data()), kBlockSize));
    }
    return image;
}

}  // namespace

class CliPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // read: the same file, byte for byte and read-only, as the window's read
    // and Save of the same radio; the image keeps the bytes read at their
    // addresses. A second read onto the now read-only file is refused before
    // the radio hears anything.
    void readAsTheWindow()
    {
        Radios radios;
        const QString radio = radios.Add(SampleRadio::Image());
        const QString zlt = radios.Folder() + "/read.zlt";
        const QString bin = radios.Folder() + "/read.bin";
        const CliRun run = RunProgram({"read", "--port", radio, "-o", zlt, "--image", bin}, radios);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.out, QStringList{radio + ": 读频完成，已保存: " + zlt});
        QCOMPARE(run.progress.value(radio).last(), radio + " 读频 74/74");

        RadioCommandFixture window;
        window.radio.Image() = SampleRadio::Image();
        QCOMPARE(ReadCommand(window.Parts()).Run(), RadioCommandOutcome::Completed);
        const QString windowZlt = radios.Folder() + "/window.zlt";
        QCOMPARE(FileCommands(window.session, window.dialogs).SavePath(windowZlt), WriteProblem::None);
        QCOMPARE(FileBytes(zlt), FileBytes(windowZlt));
        QVERIFY(HasReadOnlyMark(zlt));

        QByteArray image = SampleRadio::Image();
        for (const auto &[from, to] : {std::pair{0x0210, 0x03B0}, {0x03C8, 0x03D0}, {0x03D8, 0x03E0}})
            image.replace(from, to - from, QByteArray(to - from, char(0xFF)));
        QCOMPARE(FileBytes(bin), image);

        const quint64 heard = radios.BytesHeard(1);
        const CliRun again = RunProgram({"read", "--port", radio, "-o", zlt}, radios);
        QCOMPARE(again.Code(), 3);
        QVERIFY(again.err.join('\n').contains("该文件为只读文件，不能覆盖。"));
        QCOMPARE(radios.BytesHeard(1), heard);
    }

    // verify on two radios at once: one whose channel 2 took another receive
    // tone, one that holds the file. Each difference line names its port.
    void verifyFindsAChangedTone()
    {
        const RadioConfiguration file = OpenedAsTheWindowDoes(kFleet);
        RadioConfiguration changed = file;
        changed.Channels()[2].SetRxTone(QStringLiteral("100.0"));
        Radios radios;
        const QString first = radios.Add(WrittenImage(changed));
        const QString second = radios.Add(WrittenImage(file));
        const CliRun run = RunProgram({"verify", "--port", first, "--port", second, kFleet}, radios);
        QCOMPARE(run.Code(), 1);
        QCOMPARE(run.out, (QStringList{first + " CH02 接收亚音: 文件 88.5, 对讲机 100.0", first + ": 1 处不同",
                                       second + ": 与文件的配置相同"}));
        QVERIFY(radios.WrittenBlocks(1).isEmpty());
    }

    // Three radios at once, each on its own line: two take the file (the
    // window's frames, then verified by reading back) while one stays
    // silent, which ends the program with exit status 4 and touches neither
    // of the others.
    void fleetAtOnce()
    {
        RadioEmulator::Options silent;
        silent.fault = RadioEmulator::Fault::Silent;
        Radios radios;
        const QByteArray erased(kMemorySize, char(0xFF));
        const QStringList ports = {radios.Add(erased), radios.Add(erased, silent), radios.Add(erased)};
        const QString trace = radios.Folder() + "/trace.txt";
        const CliRun run = RunProgram(
            {"write", "--verify", "--trace", trace, "--port", ports[0], "--port", ports[1], "--port", ports[2], kFleet},
            radios);
        QCOMPARE(run.Code(), 4);
        QCOMPARE(run.out, (QStringList{ports[0] + ": 写频完成，读回核对无误", ports[1] + ": 未连接对讲机!",
                                       ports[2] + ": 写频完成，读回核对无误"}));
        QCOMPARE(run.err, QStringList{ports[1] + ": 未连接对讲机!"});

        const QStringList frames = WindowFrames(kFleet);
        QCOMPARE(frames.size(), 73);
        QCOMPARE(radios.WrittenBlocks(1), frames);
        QCOMPARE(radios.WrittenBlocks(3), frames);
        QVERIFY(radios.WrittenBlocks(2).isEmpty());
        QVERIFY(run.progress.value(ports[0]).contains(ports[0] + " 写频 73/73"));
        QCOMPARE(run.progress.value(ports[0]).last(), ports[0] + " 读频 74/74");
        QVERIFY(!run.progress.contains(ports[1]));

        // One wire trace per port, named after the port's device.
        const QByteArray taken = FileBytes(radios.Folder() + "/trace-radio1.txt");
        QVERIFY(taken.contains("  send 57     write 0x03D0"));
        QVERIFY(taken.contains("  take 06     "));
        const QByteArray silence = FileBytes(radios.Folder() + "/trace-radio2.txt");
        QVERIFY(silence.contains("  send 02     "));
        QVERIFY(!silence.contains("take 06"));
        QVERIFY(FileBytes(radios.Folder() + "/trace-radio3.txt").contains("  send 57     write 0x03D0"));
    }

    // A radio that hangs up halfway: "连接错误,请重试!" and exit status 5;
    // there is nothing to read back. The summary says where the write
    // stopped: the radio holds the first 20 blocks of the file.
    void connectionLost()
    {
        RadioEmulator::Options hangsUp;
        hangsUp.fault = RadioEmulator::Fault::HangUp;
        hangsUp.faultAfterBlocks = 20;
        Radios radios;
        const QString port = radios.Add(QByteArray(kMemorySize, char(0xFF)), hangsUp);
        const CliRun run = RunProgram({"write", "--verify", "--port", port, kFleet}, radios);
        QCOMPARE(run.Code(), 5);
        QCOMPARE(run.out, QStringList{port + ": 连接错误,请重试!，停在第 21 块（共 73 块）：对讲机现在只有部分新配置，请再写一次"});
        QCOMPARE(run.err, QStringList{port + ": 连接错误,请重试!"});
        QCOMPARE(radios.WrittenBlocks(1), WindowFrames(kFleet).mid(0, 20));
        QVERIFY(!run.progress.value(port).join(' ').contains("读频"));
    }

    // Ctrl+C in the middle of a write: the exchange stops at the next block
    // boundary, the port's line says where and what the radio now holds,
    // and the exit status says it was stopped. The radio took whole blocks
    // only, the file's first ones.
    void stoppedBySignal()
    {
        Radios radios;
        const QString port = radios.Add(QByteArray(kMemorySize, char(0xFF)));
        const QString next = radios.Add(QByteArray(kMemorySize, char(0xFF)));
        std::atomic<bool> over{false};
        // The handshake is 10 bytes, each block 12: past the 20th block.
        std::unique_ptr<QThread> interrupt(QThread::create([&] {
            while (!over && radios.BytesHeard(1) < 10 + 12 * 20)
                QThread::msleep(2);
            if (!over)
                ::kill(::getpid(), SIGINT);
        }));
        interrupt->start();
        const CliRun run = RunProgram({"write", "--verify", "--port", port, kFleet}, radios);
        over = true;
        interrupt->wait();
        QCOMPARE(run.Code(), 6);
        QCOMPARE(run.out.size(), 1);
        const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::escape(port)
                               + QStringLiteral(": 已停止，停在第 (\\d+) 块（共 73 块）：对讲机现在只有部分新配置，请再写一次$"))
                .match(run.out.first());
        QVERIFY2(match.hasMatch(), qPrintable(run.out.first()));
        const int stoppedAt = match.captured(1).toInt();
        QVERIFY(stoppedAt > 20 && stoppedAt < 73);
        QCOMPARE(radios.WrittenBlocks(1), WindowFrames(kFleet).mid(0, stoppedAt - 1));
        // A later run is not stopped by the earlier signal.
        QCOMPARE(RunProgram({"write", "--port", next, kFleet}, radios).Code(), 0);
    }

    // A club's list of 16 repeaters in the generic CSV layout, every tone
    // mode among them: imported onto a file, written to a radio and read
    // back the same.
    void repeaterListToTheRadio()
    {
        Radios radios;
        const QString port = radios.Add(QByteArray(kMemorySize, char(0xFF)));
        const QString list = Fixture(QStringLiteral("cli/repeaters.csv"));
        const QString zlt = radios.Folder() + "/club.zlt";
        const CliRun imported = RunProgram({"import-csv", list, "--base", kFleet, "-o", zlt}, radios);
        QCOMPARE(imported.Code(), 0);
        QCOMPARE(imported.err.size(), 2);  // the names and the power levels, each said once
        const RadioConfiguration club = OpenedAsTheWindowDoes(zlt);
        QCOMPARE(club.Channels()[11].RxTone(), QStringLiteral("D754I"));
        QCOMPARE(club.Channels()[11].TxTone(), QStringLiteral("D023N"));

        const CliRun run = RunProgram({"write", "--verify", "--port", port, zlt}, radios);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.out, QStringList{port + ": 写频完成，读回核对无误"});
        QCOMPARE(radios.WrittenBlocks(1), WindowFrames(zlt));
    }

    // --retries: a radio that holds the answer to a judged acknowledgement
    // back once for longer than the grace fails the first read ("连接错误,
    // 请重试!"), is tried again from its handshake and read whole; the
    // summary says on which try. Without --retries the same radio fails.
    void retriesFromTheHandshake()
    {
        Radios radios;
        // Answer 28 after the handshake: the judged ACK answer of slot 6.
        const PtyRadio::Stall stall{28, 600};
        const QString once = radios.Add(SampleRadio::Image(), {}, stall);
        const QString again = radios.Add(SampleRadio::Image(), {}, stall);
        const QString zlt = radios.Folder() + "/read.zlt";
        const CliRun failed = RunProgram({"read", "--port", once, "-o", radios.Folder() + "/once.zlt"}, radios);
        QCOMPARE(failed.Code(), 5);
        QCOMPARE(failed.out, QStringList{once + ": 连接错误,请重试!"});

        const CliRun run = RunProgram({"read", "--retries", "2", "--port", again, "-o", zlt}, radios);
        QCOMPARE(run.Code(), 0);
        QCOMPARE(run.out, QStringList{again + ": 读频完成，已保存: " + zlt + "（第 2 次，共 3 次）"});
        QCOMPARE(run.err, (QStringList{again + ": 连接错误,请重试!", again + ": 再试一次（第 2 次，共 3 次）"}));
        RadioCommandFixture window;
        window.radio.Image() = SampleRadio::Image();
        QCOMPARE(ReadCommand(window.Parts()).Run(), RadioCommandOutcome::Completed);
        const QString windowZlt = radios.Folder() + "/window.zlt";
        QCOMPARE(FileCommands(window.session, window.dialogs).SavePath(windowZlt), WriteProblem::None);
        QCOMPARE(FileBytes(zlt), FileBytes(windowZlt));
    }
};

QTEST_MAIN(CliPtyTest)
#include "tst_CliPty.moc"
