// One full write and one full read against the virtual radio, as the program
// runs them: the qx914b-virtual-radio program on a pseudo-terminal, the
// serial link, the system clock. For each it prints the wall time against
// the nominal sum of the waits the command asked for, and the process's CPU
// time against the wall time. The nominal sum is counted from the waits the
// commands actually request (the protocol's wait tables scaled by the
// per-byte wait), so it never drifts from them. It never fails on speed.

#include "config/ConfigurationSession.h"
#include "radio/Clock.h"
#include "radio/PortSelection.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WriteCommand.h"
#include "base/Dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The system clock, counting what the command asks of it: the nominal
// milliseconds of every Delay and blocking pause, and how long each took.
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
        ++takesWaitedOn;
        real_.WaitOn(graceMs, done);
    }
    void Reset()
    {
        nominalMs = 0;
        inWaitsMs = 0;
        pauses = 0;
        takesWaitedOn = 0;
        overshootMs.clear();
    }

    qint64 nominalMs = 0;
    double inWaitsMs = 0;
    int pauses = 0;
    int takesWaitedOn = 0;
    std::vector<double> overshootMs;  // per Delay: time taken less the ms asked for

private:
    SystemClock real_;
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

void Measure(const char *name, MeasuringClock &clock, const std::function<RadioCommandOutcome()> &command)
{
    clock.Reset();
    QElapsedTimer wall;
    const double cpuStart = CpuSeconds();
    wall.start();
    const RadioCommandOutcome outcome = command();
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const double cpuMs = (CpuSeconds() - cpuStart) * 1000;

    std::vector<double> overshoot = clock.overshootMs;
    std::sort(overshoot.begin(), overshoot.end());
    double overshootSum = 0;
    for (const double o : overshoot)
        overshootSum += o;
    const double delays = double(overshoot.size());

    std::printf("%s%s\n", name, outcome == RadioCommandOutcome::Completed ? "" : " (did not complete)");
    std::printf("  wall %.3f s, nominal waits %.3f s (%zu Delay calls, %d blocking pauses of %d ms): ratio %.3f\n",
                wallMs / 1000, double(clock.nominalMs) / 1000, overshoot.size(), clock.pauses,
                SystemClock::BlockingPauseMs, wallMs / double(clock.nominalMs));
    if (!overshoot.empty())
        std::printf("  a Delay overshoots by %.2f ms on average (median %.2f, max %.2f): %.3f s in all\n",
                    overshootSum / delays, overshoot[overshoot.size() / 2], overshoot.back(), overshootSum / 1000);
    std::printf("  (a Delay ends after more than its ms steps of the millisecond counter; when calls follow each\n"
                "   other, each starts just after a step and lasts close to 1 ms over: %.3f is the ratio that gives)\n",
                (double(clock.nominalMs) + delays) / double(clock.nominalMs));
    std::printf("  time outside the waits (sends, takes, decoding, the session): %.3f s\n",
                (wallMs - clock.inWaitsMs) / 1000);
    std::printf("  CPU time %.3f s: share of wall %.3f\n", cpuMs / 1000, cpuMs / wallMs);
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
    const QString link = folder.filePath(QStringLiteral("radio"));

    QProcess radio;
    radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    radio.start(QStringLiteral(QX_VIRTUAL_RADIO), {QStringLiteral("--link"), link});
    if (!radio.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", QX_VIRTUAL_RADIO);
        return 1;
    }
    QElapsedTimer started;
    started.start();
    while (!QFileInfo(link).isSymLink() && started.elapsed() < 10000)
        QThread::msleep(10);
    qputenv("QX914B_COM1", QFile::encodeName(link));

    PrintedDialogs dialogs;
    ConfigurationSession session(dialogs);
    SerialLink serial;
    MeasuringClock clock;
    PortSelection ports(serial);
    ProgrammingProtocol protocol(serial, clock);
    const RadioCommandParts parts{session, protocol, serial, clock, ports, dialogs};
    serial.Open();  // as the main window does when it loads

    // Something to write: a few channels of each kind, scanning on.
    session.StoreRecord(1, Channel("145.525", "67.0"));
    session.StoreRecord(2, Channel("146.5", "100.0"));
    session.StoreRecord(7, Channel("438.5125", "D754I"));
    session.StoreRecord(20, Channel("409.75", "88.5"));
    session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
    session.SetScanListEntry(0, true, ChangeBy::Program);
    session.SetScanListEntry(6, true, ChangeBy::Program);

    Measure("full write (73 blocks)", clock, [&] { return WriteCommand(parts).Run(); });
    Measure("full read (74 blocks)", clock, [&] { return ReadCommand(parts).Run(); });

    serial.Close();
    radio.terminate();
    radio.waitForFinished(10000);
    return 0;
}
