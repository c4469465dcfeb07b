#pragma once

#include "base/SystemErrors.h"
#include "jobs/Outcome.h"
#include "jobs/Ports.h"
#include "radio/RadioCommand.h"
#include "radio/WireTrace.h"
#include "radio/WriteCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Clock;
class ConfigurationSession;
class Dialogs;
class PortSelection;
class ProgrammingProtocol;
class RadioConfiguration;
class RadioLink;

// Work on many radios at once: one thread per port, each with its own line,
// clock and pacing, a job that fails ending only itself. What happens is
// reported through a JobObserver, so the command line and the programming
// station show the same work in their own way.

// One wire trace per port, in the order of the ports; empty without a trace.
using WireTraces = std::vector<std::unique_ptr<WireTrace>>;

// Makes the line to one port. It is called in the thread that will use the
// line, so the line lives and dies there.
class LineMaker {
public:
    virtual ~LineMaker() = default;
    virtual std::unique_ptr<RadioLink> Make(const PortTarget &target) const = 0;
};

// The serial port of the target, and that port alone: the port a job is
// given is the only one it may talk to, so a remembered port number loaded
// during the job (as the window's read and write load it) cannot move it to
// another radio.
class SerialLineMaker : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &target) const override;
};

// A line that keeps its port: every request to change the port number is
// refused, everything else goes to the line it wraps.
std::unique_ptr<RadioLink> PinnedLine(std::unique_ptr<RadioLink> line);

// How a radio's job ended, worst last. A value keeps its meaning once given.
enum class JobStatus {
    Done,            // the job did what it was asked
    Differences,     // the radio differs from the file (verify)
    FileProblem,     // a file could not be written, or the configuration cannot be sent
    NoRadio,         // no radio answered the handshake ("未连接对讲机!")
    ConnectionLost,  // the radio stopped answering during the exchange ("连接错误,请重试!")
    Stopped,         // stopped on request between two blocks (a signal, the station closing): "已停止"
};

JobStatus JobStatusOf(RadioCommandOutcome outcome);

// What a job reports for its port.
struct PortReport {
    JobStatus status = JobStatus::Done;
    QStringList results;  // lines of results (differences), before the summary
    QString summary;      // what became of the port, after its name
    // What a person can act on when it failed (None when it did not).
    JobCause cause = JobCause::None;
    int blocksDone = 0;   // blocks of the last read or write the radio took
    int blocks = 0;       // blocks of that read or write
    int tries = 1;        // the try the job ended on
    // The radio already held what the job would have written, so nothing
    // was written (a station that reads each radio first).
    bool alreadyHeld = false;
};

// Everything the runner tells while the radios work. Called from the ports'
// threads, at the same time for different ports: an implementation locks
// what it shares, or hands the calls over to its own thread.
class JobObserver {
public:
    virtual ~JobObserver() = default;

    // The dialogs the read and write commands of one port show their
    // messages through; made and used in the port's thread.
    virtual std::unique_ptr<Dialogs> DialogsFor(const PortTarget &target) = 0;
    // A block moved: `done` of `total` blocks of the step `what` ("读频", "写频").
    virtual void Progress(const PortTarget &target, const QString &what, int done, int total) = 0;
    // A line of messages about the port (a file that could not be saved).
    virtual void Note(const PortTarget &target, const QString &line) = 0;
    // The job starts again from its handshake: try `attempt` of `tries`.
    virtual void Retrying(const PortTarget &target, int attempt, int tries) = 0;
    // The port's job ended with `report`.
    virtual void Finished(const PortTarget &target, const PortReport &report) { Q_UNUSED(target); Q_UNUSED(report); }
};

// Everything one radio's job works with, made in its own thread: the line,
// the clock of its waits, the protocol with its own PerByteDelay, the port
// choice, and the dialogs of its messages.
struct RadioWork {
    const PortTarget &target;
    JobObserver &observer;
    RadioLink &link;
    Clock &clock;
    ProgrammingProtocol &protocol;
    PortSelection &ports;
    Dialogs &dialogs;
    // Why the port did not open, when it did not.
    PortTrouble openTrouble;
    // Blocks the last read or write moved, and of how many.
    int blocksDone = 0;
    int blocks = 0;

    // The parts a read or write borrows, around `session`.
    RadioCommandParts Parts(ConfigurationSession &session) const;
    // Counts the blocks of a read or write as progress, told to the observer.
    BlockObserver Progress(const QString &what, int total);
};

using RadioJob = std::function<PortReport(RadioWork &)>;

// How the runner runs the jobs.
struct JobOptions {
    // Find out why a job that failed failed (JobCause): it then listens a
    // little longer for a late answer before it closes the port.
    bool explain = false;
    // Whether a port that does not open may be opened once more to find out
    // why (OpenTrouble); otherwise the reason is found without opening it
    // (TroubleWithoutOpening), as a station that keeps looking at ports does.
    bool openToDiagnose = true;
    // Wait for the handshake's answers as long as for an exchange's (see
    // LateAnswerLimits): where ports are looked at again and again (a
    // station), a slow cable on a busy computer must not make a radio look
    // absent, and an empty port costs a little longer.
    bool patientHandshake = false;
    // Set from any thread to stop every exchange at its next block (or
    // before its handshake); the jobs then end as Stopped, saying how far
    // they got. Nothing: never stopped.
    const std::atomic<bool> *stop = nullptr;
};

// One port's job from start to end, in the calling thread; with a wire
// trace, the line and the clock are seen through it. The observer is told
// when it ends.
PortReport RunJob(const PortTarget &target, const LineMaker &lines, JobObserver &observer, const RadioJob &job,
                  WireTrace *trace = nullptr, const JobOptions &options = {});

// The same on a line made and opened by the caller, which keeps it: the
// line is neither opened nor closed here (a station holds its ports for as
// long as it uses them). `openTrouble` says why the line did not open, when
// it did not.
PortReport RunJobOnLine(const PortTarget &target, RadioLink &line, const PortTrouble &openTrouble,
                        JobObserver &observer, const RadioJob &job, WireTrace *trace = nullptr,
                        const JobOptions &options = {});

// Runs the job on every port at once, each in its own thread with its own
// event loop, line, clock and pacing, and its own wire trace when there are
// traces. The reports come back in the order of the ports.
QList<PortReport> RunOnPorts(const QList<PortTarget> &targets, const LineMaker &lines, JobObserver &observer,
                             const RadioJob &job, const WireTraces &traces = {}, const JobOptions &options = {});

// The job, tried again from its handshake while it ends with "未连接对讲机!"
// or "连接错误,请重试!", up to `retries` more times; each new try is told to
// the observer. With retries, the summary tells on which try it ended.
RadioJob WithRetries(int retries, RadioJob job);

// The report of a read or write that did not complete: its message (already
// shown by the command) as the summary, with the cause when the port did not
// open.
PortReport ReportOf(const RadioWork &work, RadioCommandOutcome outcome);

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

// Only the handshake, to learn whether a radio answers on the port: Done when
// it does, NoRadio when it does not. Nothing is read or written.
PortReport AnswersHandshake(RadioWork &work);
