// A full write and a full read against the virtual radio, as the program
// runs them: the qx914b-virtual-radio program on a pseudo-terminal, the
// serial link, the system clock; once with answers in time, and over a slow
// cable whose answers come 15 and 30 ms late. For each it prints:
//   - the wall time against the nominal sum of the waits the command asked
//     for, on the program's side;
//   - the same at the radio's end of the terminal: the time from the first
//     byte the radio heard to the last, from its wire log, against the waits
//     the program asked for between its first and its last byte;
//   - how many takes waited beyond their own wait for a late answer;
//   - the process's CPU time against the wall time.
// The nominal sums are counted from the waits the commands actually request,
// so they never drift from the protocol's tables. It never fails on speed.

#include "config/ConfigurationSession.h"
#include "radio/Clock.h"
#include "radio/PortSelection.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WriteCommand.h"
#include "base/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The system clock, counting what the command asks of it: the nominal
// milliseconds of every Delay and blocking pause, how long each took, and
// the takes that waited on for a late answer.
class MeasuringClock : public Clock {
public:
    void Delay(qint32 ms) override
    {
        QElapsedTimer took;
        took.start();
        real_.Delay(ms);
        const double elapsed = double(took.nsecsElapsed()) / 1e6;
        nominalMs += ms;
        inWaitsMs += elapsed;
        overshootMs.push_back(elapsed - ms);
    }
    void BlockingPause() override
    {
        QElapsedTimer took;
        took.start();
        real_.BlockingPause();
        nominalMs += SystemClock::BlockingPauseMs;
        inWaitsMs += double(took.nsecsElapsed()) / 1e6;
        ++pauses;
    }
    qint64 Nanoseconds() override { return real_.Nanoseconds(); }
    void WaitOn(qint32 graceMs, const std::function<bool()> &done) override
    {
        QElapsedTimer took;
        took.start();
        ++takesWaitedOn;
        real_.WaitOn(graceMs, done);
        waitedOnMs += double(took.nsecsElapsed()) / 1e6;
    }
    void Reset()
    {
        nominalMs = 0;
        inWaitsMs = 0;
        waitedOnMs = 0;
        pauses = 0;
        takesWaitedOn = 0;
        overshootMs.clear();
    }

    qint64 nominalMs = 0;
    double inWaitsMs = 0;
    double waitedOnMs = 0;
    int pauses = 0;
    int takesWaitedOn = 0;
    std::vector<double> overshootMs;  // per Delay: time taken less the ms asked for

private:
    SystemClock real_;
};

// The serial link, noting the nominal waits asked for so far when the first
// and the last byte go out.
class MeasuringLink : public RadioLink {
public:
    MeasuringLink(RadioLink &link, MeasuringClock &clock) : link_(link), clock_(clock) {}
    bool SetPortNumber(qint16 number) override { return link_.SetPortNumber(number); }
    qint16 PortNumber() const override { return link_.PortNumber(); }
    bool Open() override { return link_.Open(); }
    void Close() override { link_.Close(); }
    bool IsOpen() const override { return link_.IsOpen(); }
    bool Send(quint8 byte) override
    {
        if (!firstSendAt)
            firstSendAt = clock_.nominalMs;
        lastSendAt = clock_.nominalMs;
        return link_.Send(byte);
    }
    QByteArray TakeReceived() override { return link_.TakeReceived(); }
    std::optional<qint64> LastArrivalNs() const override { return link_.LastArrivalNs(); }
    void Reset()
    {
        firstSendAt.reset();
        lastSendAt = 0;
    }

    std::optional<qint64> firstSendAt;
    qint64 lastSendAt = 0;

private:
    RadioLink &link_;
    MeasuringClock &clock_;
};

// Message boxes go to the terminal.
class PrintedDialogs : public Dialogs {
public:
    void Message(const QString &caption, const QString &text, MessageIcon) override
    {
        std::printf("  message [%s] %s\n", qPrintable(caption), qPrintable(text));
    }
    bool Confirm(const QString &, const QString &) override { return true; }
    std::optional<QString> OpenFileName(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest &) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter &) override { return false; }
};

ChannelRecord Channel(const char *rx, const char *tone)
{
    ChannelRecord record;
    record.SetRxFrequency(QString::fromLatin1(rx));
    record.SetTxFrequency(QString::fromLatin1(rx));
    record.SetRxTone(QString::fromLatin1(tone));
    record.SetTxTone(QStringLiteral("D023N"));
    record.SetBusyLock(QStringLiteral("Yes"));
    record.SetShift(QStringLiteral("No "));
    return record;
}

// The first and the last time the radio heard a byte, in ms, from the lines
// of its wire log ("yyyy-MM-dd hh:mm:ss.zzz  rx 52") after `offset`.
std::optional<std::pair<qint64, qint64>> HeardSpan(const QString &logPath, qint64 offset)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return std::nullopt;
    std::optional<qint64> first;
    qint64 last = 0;
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (line.size() < 28 || line.mid(25, 3) != "rx ")
            continue;
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(line.left(23)), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        if (!at.isValid())
            continue;
        const qint64 ms = at.toMSecsSinceEpoch();
        if (!first)
            first = ms;
        last = ms;
    }
    if (!first)
        return std::nullopt;
    return std::make_pair(*first, last);
}

struct Figures {
    double programRatio = 0;
    double radioRatio = 0;
    int takesWaitedOn = 0;
    double cpuShare = 0;
    bool completed = false;
};

Figures Measure(const char *name, MeasuringClock &clock, MeasuringLink &link, const QString &logPath,
                const std::function<RadioCommandOutcome()> &command)
{
    QCoreApplication::processEvents();
    clock.Reset();
    link.Reset();
    const qint64 logOffset = QFileInfo(logPath).size();
    QElapsedTimer wall;
    const double cpuStart = CpuSeconds();
    wall.start();
    const RadioCommandOutcome outcome = command();
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const double cpuMs = (CpuSeconds() - cpuStart) * 1000;
    QThread::msleep(200);  // the radio's log catches up
    const auto heard = HeardSpan(logPath, logOffset);

    std::vector<double> overshoot = clock.overshootMs;
    std::sort(overshoot.begin(), overshoot.end());
    double overshootSum = 0;
    for (const double o : overshoot)
        overshootSum += o;

    Figures figures;
    figures.completed = outcome == RadioCommandOutcome::Completed;
    figures.programRatio = wallMs / double(clock.nominalMs);
    figures.takesWaitedOn = clock.takesWaitedOn;
    figures.cpuShare = cpuMs / wallMs;
    const qint64 nominalBetweenSends = link.lastSendAt - link.firstSendAt.value_or(0);
    if (heard && nominalBetweenSends > 0)
        figures.radioRatio = double(heard->second - heard->first) / double(nominalBetweenSends);

    std::printf("%s%s\n", name, figures.completed ? "" : " (did not complete)");
    std::printf("  program: wall %.3f s, nominal waits %.3f s (%zu Delay calls, %d blocking pauses of %d ms): ratio %.3f\n",
                wallMs / 1000, double(clock.nominalMs) / 1000, overshoot.size(), clock.pauses,
                SystemClock::BlockingPauseMs, figures.programRatio);
    if (heard)
        std::printf("  radio's end: first to last byte heard %.3f s, nominal waits between %.3f s: ratio %.3f\n",
                    double(heard->second - heard->first) / 1000, double(nominalBetweenSends) / 1000,
                    figures.radioRatio);
    if (!overshoot.empty())
        std::printf("  a Delay overshoots by %.3f ms on average (median %.3f, max %.3f): %.3f s in all\n",
                    overshootSum / double(overshoot.size()), overshoot[overshoot.size() / 2], overshoot.back(),
                    overshootSum / 1000);
    std::printf("  takes that waited beyond their wait: %d, %.3f s in all\n", clock.takesWaitedOn,
                clock.waitedOnMs / 1000);
    std::printf("  time outside the waits (sends, takes, decoding, the session): %.3f s\n",
                (wallMs - clock.inWaitsMs - clock.waitedOnMs) / 1000);
    std::printf("  CPU time %.3f s: share of wall %.4f\n", cpuMs / 1000, figures.cpuShare);
    return figures;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    // Keep the port choice file out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));

    PrintedDialogs dialogs;
    ConfigurationSession session(dialogs);
    // Something to write: a few channels of each kind, scanning on.
    session.StoreRecord(1, Channel("145.525", "67.0"));
    session.StoreRecord(2, Channel("146.5", "100.0"));
    session.StoreRecord(7, Channel("438.5125", "D754I"));
    session.StoreRecord(20, Channel("409.75", "88.5"));
    session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
    session.SetScanListEntry(0, true, ChangeBy::Program);
    session.SetScanListEntry(6, true, ChangeBy::Program);

    struct Row {
        int latency;
        Figures write;
        Figures read;
    };
    std::vector<Row> rows;
    for (const int latency : {0, 15, 30}) {
        const QString link = folder.filePath(QStringLiteral("radio-%1").arg(latency));
        const QString log = folder.filePath(QStringLiteral("radio-%1.log").arg(latency));
        QProcess radio;
        radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        radio.start(QStringLiteral(QX_VIRTUAL_RADIO), {QStringLiteral("--link"), link, QStringLiteral("--log"), log,
                                                      QStringLiteral("--latency"), QString::number(latency)});
        if (!radio.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", QX_VIRTUAL_RADIO);
            return 1;
        }
        QElapsedTimer started;
        started.start();
        while (!QFileInfo(link).isSymLink() && started.elapsed() < 10000)
            QThread::msleep(10);
        qputenv("QX914B_COM1", QFile::encodeName(link));

        SerialLink serial;
        MeasuringClock clock;
        MeasuringLink measured(serial, clock);
        PortSelection ports(measured);
        ProgrammingProtocol protocol(measured, clock);
        const RadioCommandParts parts{session, protocol, measured, clock, ports, dialogs};
        serial.Open();  // as the main window does when it loads

        std::printf("== answers %d ms late ==\n", latency);
        Row row{latency, {}, {}};
        row.write = Measure("full write (73 blocks)", clock, measured, log, [&] { return WriteCommand(parts).Run(); });
        row.read = Measure("full read (74 blocks)", clock, measured, log, [&] { return ReadCommand(parts).Run(); });
        rows.push_back(row);

        serial.Close();
        radio.terminate();
        radio.waitForFinished(10000);
    }

    std::printf("\nsummary (wall / nominal waits; takes that waited on; CPU share of wall)\n");
    std::printf("  latency  command  program  radio's end  waited on  CPU\n");
    for (const Row &row : rows)
        for (const auto &[name, figures] : {std::pair{"write", row.write}, std::pair{"read ", row.read}})
            std::printf("  %4d ms  %s    %.3f    %.3f        %4d       %.4f%s\n", row.latency, name,
                        figures.programRatio, figures.radioRatio, figures.takesWaitedOn, figures.cpuShare,
                        figures.completed ? "" : "  (did not complete)");
    return 0;
}
