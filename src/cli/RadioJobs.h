#pragma once

#include "cli/ExitStatus.h"
#include "cli/Ports.h"
#include "radio/RadioCommand.h"
#include "radio/WireTrace.h"
#include "radio/WriteCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class Console;
class ConfigurationSession;
class ConsoleDialogs;
class PortSelection;
class ProgrammingProtocol;
class RadioLink;
class QCommandLineOption;
class QCommandLineParser;

// One wire trace per port, in the order of the ports; empty without --trace.
using WireTraces = std::vector<std::unique_ptr<WireTrace>>;

// Makes the line to one port. It is called in the thread that will use the
// line, so the line lives and dies there.
class LineMaker {
public:
    virtual ~LineMaker() = default;
    virtual std::unique_ptr<RadioLink> Make(const PortTarget &target) const = 0;
};

// The serial port of the target, and that port alone: the port a command is
// given is the only one it may talk to, so a remembered port number loaded
// during the command (as the window's read and write load it) cannot move it
// to another radio.
class SerialLineMaker : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &target) const override;
};

// A line that keeps its port: every request to change the port number is
// refused, everything else goes to the line it wraps.
std::unique_ptr<RadioLink> PinnedLine(std::unique_ptr<RadioLink> line);

// Everything one radio's job works with, made in its own thread: the line,
// the clock of its waits, the protocol with its own PerByteDelay, the port
// choice, and the dialogs that put the commands' messages on the console
// under the port's name.
struct RadioWork {
    const PortTarget &target;
    Console &console;
    RadioLink &link;
    Clock &clock;
    ProgrammingProtocol &protocol;
    PortSelection &ports;
    ConsoleDialogs &dialogs;
    // Why the port did not open, when it did not.
    PortTrouble openTrouble;

    // The parts a read or write borrows, around `session`.
    RadioCommandParts Parts(ConfigurationSession &session) const;
    // Counts the blocks of a read or write as progress: "COM1 读频 37/74".
    BlockObserver Progress(const QString &what, int blocks) const;
};

// What a job reports for its port.
struct PortReport {
    ExitStatus status = ExitStatus::Done;
    QStringList results;  // lines for standard output before the summary (differences)
    QString summary;      // what became of the port, after its name
};

using RadioJob = std::function<PortReport(RadioWork &)>;

// Runs the job on every port at once, each in its own thread with its own
// event loop, line, clock and pacing, and its own wire trace when there are
// traces. A job that fails ends only itself. The reports come back in the
// order of the ports.
QList<PortReport> RunOnPorts(const QList<PortTarget> &targets, const LineMaker &lines, Console &console,
                             const RadioJob &job, const WireTraces &traces = {});

// The --trace option of the commands that talk to radios.
QCommandLineOption TraceOption();

// The --retries option of the commands that talk to radios.
QCommandLineOption RetriesOption();
// How many more tries --retries allows each radio: 0 without it. Anything but
// a whole number from 0 to 100 is a usage failure.
std::optional<Failure> RetriesOf(const QCommandLineParser &parser, int &retries);
// The job, tried again from its handshake while it ends with "未连接对讲机!"
// or "连接错误,请重试!", up to `retries` more times; each new try is told on
// standard error. With retries, the summary tells on which try it ended.
RadioJob WithRetries(int retries, RadioJob job);

// The trace file of each port, in the order of the ports: `path` itself for
// one port; for several, one file each with the port's name before the
// extension (trace-COM1.txt, trace-ttyUSB5.txt), and a number after a name
// that another port's file already has (trace-x-2.txt). No two ports ever
// share a file, whatever their names.
QStringList TracePaths(const QString &path, const QList<PortTarget> &targets);

// Starts a wire trace for each port (see TracePaths) when `path` is not
// empty. A file that cannot be written is a failure before any port is
// opened and before any trace is started; a trace is never one of the
// command's other files (`files`). A trace that fails later, while it is
// written, is reported by RunOnPorts at the end.
std::optional<Failure> StartTraces(const QString &path, const QList<PortTarget> &targets, const QStringList &files,
                                   WireTraces &traces);

// The report of a read or write that did not complete: its message (already
// shown by the command) as the summary, with the cause when the port did not
// open.
PortReport ReportOf(const RadioWork &work, RadioCommandOutcome outcome);

// Prints each port's results and then one summary line per port
// ("COM1 (/dev/ttyUSB0): written"), and returns the worst status.
ExitStatus Summarise(const QList<PortTarget> &targets, const QList<PortReport> &reports, Console &console);

// The window's read into `session` on the job's port, keeping the bytes of
// every block read and showing the progress in blocks.
RadioCommandOutcome ReadRadio(RadioWork &work, ConfigurationSession &session, BlocksRead &blocks);
// Reads the radio on the job's port and lists in `differences` every field in
// which it differs from what a write of `file` puts there, in the window's
// words ("CH03 接收亚音: 文件 88.5, 对讲机 100.0"). The list is only filled when
// the read completes.
RadioCommandOutcome CompareRadio(RadioWork &work, const RadioConfiguration &file, QStringList &differences);
// The window's write of `session` on the job's port, showing the progress;
// how far it got goes to `reach` when given.
RadioCommandOutcome WriteRadio(RadioWork &work, ConfigurationSession &session, WriteCommand::Reach *reach = nullptr);
// The report of a write that did not complete: as ReportOf, and when the
// radio had accepted part of it, where it stopped and what that means:
// "连接错误,请重试!，停在第 20 块（共 73 块）：对讲机现在只有部分新配置，请再写一次".
PortReport WriteReportOf(const RadioWork &work, RadioCommandOutcome outcome, const WriteCommand::Reach &reach);
