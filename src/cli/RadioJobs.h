#pragma once

#include "cli/ExitStatus.h"
#include "jobs/JobRunner.h"
#include "jobs/Ports.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Console;
class Dialogs;
class QCommandLineOption;
class QCommandLineParser;

// The command line's view of the job runner: the dialogs of each port print
// on the console under the port's name ("COM2: 未连接对讲机!"), the progress
// is one line per port ("COM1 读频 37/74"), and every new try is told on
// standard error.
class ConsoleObserver : public JobObserver {
public:
    explicit ConsoleObserver(Console &console) : console_(console) {}

    std::unique_ptr<Dialogs> DialogsFor(const PortTarget &target) override;
    void Progress(const PortTarget &target, const QString &what, int done, int total) override;
    void Note(const PortTarget &target, const QString &line) override;
    void Retrying(const PortTarget &target, int attempt, int tries) override;

private:
    Console &console_;
};

// Runs the job on every port at once (the runner's RunOnPorts) and shows it
// on the console; at the end the progress lines are cleared and a trace that
// could not be written is said. Meanwhile SIGINT, SIGTERM and SIGHUP stop
// every exchange at its next block (JobStatus::Stopped); a second one ends
// the program at once.
QList<PortReport> RunOnPorts(const QList<PortTarget> &targets, const LineMaker &lines, Console &console,
                             const RadioJob &job, const WireTraces &traces = {}, const JobOptions &options = {});

// The --trace option of the commands that talk to radios.
QCommandLineOption TraceOption();

// The --retries option of the commands that talk to radios.
QCommandLineOption RetriesOption();
// How many more tries --retries allows each radio: 0 without it. Anything but
// a whole number from 0 to 100 is a usage failure.
std::optional<Failure> RetriesOf(const QCommandLineParser &parser, int &retries);

// The --explain option of the commands that talk to radios: a radio that
// fails gets a line with the likely cause and what to do.
QCommandLineOption ExplainOption();
// The runner's options for the command's --explain.
JobOptions JobOptionsOf(const QCommandLineParser &parser);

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

// Prints each port's results and then one summary line per port
// ("COM1 (/dev/ttyUSB0): written"), and returns the worst status. With
// `explain`, each port that failed for a cause the runner found gets one line
// on standard error after the summary: "COM2: 端口被其他程序占用：关闭……后再试".
ExitStatus Summarise(const QList<PortTarget> &targets, const QList<PortReport> &reports, Console &console,
                     bool explain = false);
