/*
 * Runs radio jobs on serial ports. RunOnPorts starts one thread per target, and each thread calls
 * RunJob, which makes and opens the line, then RunJobOnLine. RunJobOnLine puts an optional trace
 * around the line, builds the protocol, port choice and dialogs into a RadioWork, runs the job,
 * and fills in block counts and a failure cause before the observer hears the end. The other
 * functions are the pieces jobs are built from: ReadRadio, CompareRadio and WriteRadio drive the
 * commands with progress, ReportOf and WriteReportOf turn outcomes into reports, WithRetries
 * repeats a job, and AnswersHandshake only shakes hands.
 */
#include "jobs/JobRunner.h"

#include "base/Dialogs.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"
#include "jobs/TerminalText.h"
#include "files/ConfigurationFindings.h"
#include "radio/Clock.h"
#include "radio/MemoryImage.h"
#include "radio/PortSelection.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/RadioDifferences.h"
#include "radio/RadioLink.h"
#include "radio/ReadCommand.h"
#include "radio/SerialLink.h"
#include "radio/WriteCommand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#ifdef Q_OS_WIN
#endif

#include <optional>
#include <vector>

namespace {

// What the jobs say comes in the language the program shows.
struct JobText {
    Q_DECLARE_TR_FUNCTIONS(RadioJobs)
};

// Passes every call on to the line it owns except SetPortNumber, which it refuses with false, so
// the port chosen when the line was made stays for the line's whole life.
class Pinned : public RadioLink {
public:
    explicit Pinned(std::unique_ptr<RadioLink> line) : line_(std::move(line)) {}

    bool SetPortNumber(qint16) override { return false; }
    qint16 PortNumber() const override { return line_->PortNumber(); }
    bool Open() override { return line_->Open(); }
    void Close() override { line_->Close(); }
    bool IsOpen() const override { return line_->IsOpen(); }
    bool Send(quint8 byte) override { return line_->Send(byte); }
    QByteArray TakeReceived() override { return line_->TakeReceived(); }
    void DiscardReceived() override { line_->DiscardReceived(); }
    std::optional<qint64> LastArrivalNs() const override { return line_->LastArrivalNs(); }
    void MarkStep(const WireStep &step) override { line_->MarkStep(step); }

private:
    std::unique_ptr<RadioLink> line_;
};

// Listens on the line for a while after a failed take: bytes that come in
// now are an answer that came too late. Nothing is sent.
bool LateBytes(RadioLink &line)
{
    // Polls every 50 ms until 600 ms have passed, which is about twelve checks. Any received bytes
    // end it with true, and a line that has closed ends it with false because nothing more can
    // arrive.
    constexpr int kListenMs = 600;
    constexpr int kStepMs = 50;
    QElapsedTimer listened;
    listened.start();
    while (listened.elapsed() < kListenMs) {
        QThread::msleep(kStepMs);
        if (!line.TakeReceived().isEmpty())
            return true;
        if (!line.IsOpen())
            return false;
    }
    return false;
}

}  // namespace

std::unique_ptr<RadioLink> PinnedLine(std::unique_ptr<RadioLink> line)
{
    return std::make_unique<Pinned>(std::move(line));
}

std::unique_ptr<RadioLink> SerialLineMaker::Make(const PortTarget &target) const
{
    auto serial = std::make_unique<SerialLink>();
    // A number of zero or below leaves the port number unset, so only the device names the port.
    if (target.number > 0)
        serial->SetPortNumber(qint16(target.number));
    serial->SetDevice(target.device);
    // The line is pinned last, after its port is set, so nothing done later through the job can
    // move it.
    return PinnedLine(std::move(serial));
}

JobStatus JobStatusOf(RadioCommandOutcome outcome)
{
    switch (outcome) {
    case RadioCommandOutcome::Completed: return JobStatus::Done;
    // The file's scan settings cannot be sent: the fault is in the file.
    case RadioCommandOutcome::ScanSettingsRejected: return JobStatus::FileProblem;
    case RadioCommandOutcome::NoRadio: return JobStatus::NoRadio;
    case RadioCommandOutcome::ConnectionLost: return JobStatus::ConnectionLost;
    case RadioCommandOutcome::Stopped: return JobStatus::Stopped;
    }
    // An outcome outside the switch is reported as a lost connection.
    return JobStatus::ConnectionLost;
}

RadioCommandParts RadioWork::Parts(ConfigurationSession &session) const
{
    return {session, protocol, link, clock, ports, dialogs};
}

BlockObserver RadioWork::Progress(const QString &what, int total)
{
    // The counts are reset so that a second read or write in the same job starts from zero. The
    // returned observer captures this work, bumps blocksDone on each block and passes the running
    // count on, so it must not outlive the RadioWork.
    blocksDone = 0;
    blocks = total;
    return [this, what, total](quint16, const MemoryBlock &) { observer.Progress(target, what, ++blocksDone, total); };
}

PortReport RunJobOnLine(const PortTarget &target, RadioLink &serial, const PortTrouble &openTrouble,
                        JobObserver &observer, const RadioJob &job, WireTrace *trace, const JobOptions &options)
{
    PortReport report;
    {
        SystemClock systemClock;
        std::optional<TracedLine> traced;
        // With a trace, the protocol, the port choice and the job talk through the traced line and
        // clock, while the raw serial line is kept for the late-byte listening below.
        if (trace)
            traced.emplace(*trace, serial, systemClock);
        RadioLink &link = traced ? traced->Link() : serial;
        Clock &clock = traced ? traced->Timing() : systemClock;
        ProgrammingProtocol protocol(link, clock);
        protocol.StopWhen(options.stop);
        if (options.patientHandshake)
            protocol.LateAnswers().handshakeGraceMs = protocol.LateAnswers().exchangeGraceMs;
        PortSelection ports(link);
        const std::unique_ptr<Dialogs> dialogs = observer.DialogsFor(target);
        // The work, protocol and dialogs live only inside this block, so they are torn down and
        // the trace is stopped before the observer is told.
        RadioWork work{target, observer, link, clock, protocol, ports, *dialogs, openTrouble};
        report = job(work);
        // A job that set its own block counts keeps them; otherwise the counts of the last read or
        // write it ran are taken from the work.
        if (report.blocks == 0) {
            report.blocksDone = work.blocksDone;
            report.blocks = work.blocks;
        }
        // No radio answered: no block was reached.
        if (report.status == JobStatus::NoRadio) {
            report.blocksDone = 0;
            report.blocks = 0;
        }
        if (report.status == JobStatus::NoRadio || report.status == JobStatus::ConnectionLost) {
            JobObservation seen;
            seen.noHandshake = report.status == JobStatus::NoRadio;
            seen.lost = report.status == JobStatus::ConnectionLost;
            seen.openTrouble = work.openTrouble;
            // An answer counts as rejected when bytes were received but the protocol did not
            // accept them.
            seen.answerRejected = !protocol.ReplyBuffer().isEmpty() && !protocol.AnswerAccepted();
            // Listened for on the line itself, past any trace: the exchange
            // is over and nothing is sent.
            if (options.explain && seen.openTrouble.problem == PortProblem::None && serial.IsOpen())
                seen.lateBytes = LateBytes(serial);
            // The device counts as gone only for a port that opened without trouble: either the
            // line has since closed or the device is no longer found.
            seen.deviceGone = seen.openTrouble.problem == PortProblem::None && (!serial.IsOpen() || !DeviceThere(target));
            report.cause = ClassifyFailure(seen);
        }
        if (trace)
            trace->Stop();
    }
    observer.Finished(target, report);
    return report;
}

PortReport RunJob(const PortTarget &target, const LineMaker &lines, JobObserver &observer, const RadioJob &job,
                  WireTrace *trace, const JobOptions &options)
{
    const std::unique_ptr<RadioLink> serial = lines.Make(target);
    // Opened first, as the window opens its port when it loads; a port that
    // does not open is still handed to the command, which then reports that
    // no radio answered, as the window does.
    PortTrouble trouble;
    // A failed open is only recorded: it is diagnosed by reopening only when openToDiagnose
    // allows, and the job still runs, so it ends as NoRadio.
    if (!serial->Open())
        trouble = options.openToDiagnose ? OpenTrouble(target.device) : TroubleWithoutOpening(target.device);
    const PortReport report = RunJobOnLine(target, *serial, trouble, observer, job, trace, options);
    // Closed here because RunJob opened it; RunJobOnLine leaves its line to the caller.
    serial->Close();
    return report;
}

QList<PortReport> RunOnPorts(const QList<PortTarget> &targets, const LineMaker &lines, JobObserver &observer,
                             const RadioJob &job, const WireTraces &traces, const JobOptions &options)
{
    // Each thread fills its own element; none is added or removed meanwhile.
    std::vector<PortReport> reports(size_t(targets.size()));
    std::vector<std::unique_ptr<QThread>> threads;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        PortReport &report = reports[size_t(i)];
        const PortTarget &target = targets.at(i);
        // Traces, when there are any, are taken by position, one per target.
        WireTrace *trace = traces.empty() ? nullptr : traces[size_t(i)].get();
        threads.emplace_back(
            QThread::create([&, trace] { report = RunJob(target, lines, observer, job, trace, options); }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        thread->wait();
    return QList<PortReport>(reports.begin(), reports.end());
}

PortReport ReportOf(const RadioWork &work, RadioCommandOutcome outcome)
{
    PortReport report{JobStatusOf(outcome), {}, OutcomeMessage(outcome)};
    // The reason for a failed open is added only to NoRadio, because an unopened port ends as no
    // radio answering; it is appended to the message in brackets.
    if (outcome == RadioCommandOutcome::NoRadio && work.openTrouble.problem != PortProblem::None)
        report.summary += QStringLiteral(" (%1)").arg(PortTroubleText(work.openTrouble));
    return report;
}

RadioCommandOutcome ReadRadio(RadioWork &work, ConfigurationSession &session, BlocksRead &blocks)
{
    ReadCommand read(work.Parts(session));
    // The progress total is the read command's fixed block count.
    BlockObserver progress = work.Progress(QCoreApplication::translate("RadioJobs", "读频"), ReadCommand::kBlockCount);
    read.ObserveBlocks([&](quint16 address, const MemoryBlock &data) {
        // Each block is stored by its address before progress is counted, so `blocks` holds
        // everything that arrived even when the read stops early.
        blocks[address] = data;
        progress(address, data);
    });
    return read.Run();
}

RadioCommandOutcome CompareRadio(RadioWork &work, const RadioConfiguration &file, QStringList &differences)
{
    ConfigurationSession session(work.dialogs);
    BlocksRead blocks;
    const RadioCommandOutcome read = ReadRadio(work, session, blocks);
    // A read that did not complete leaves `differences` untouched and returns its outcome.
    if (read != RadioCommandOutcome::Completed)
        return read;
    // A file value that the radio cannot hold differs for that reason, and
    // the line says so in check's words.
    const QList<Finding> findings = ConfigurationFindings(file);
    for (const FieldDifference &difference : RadioFieldDifferences(file, blocks)) {
        QString line = EchoedDifferenceLine(difference.difference, JobText::tr("文件"), JobText::tr("对讲机"));
        // Each difference is matched by field against the file's NotHeld findings. Several such
        // findings on one field each append their own reason.
        for (const Finding &finding : findings)
            if (finding.kind == Finding::Kind::NotHeld && finding.field == difference.field)
                line += JobText::tr("（对讲机不能照原样保存文件的值: %1）").arg(finding.reason);
        differences << line;
    }
    return read;
}

RadioCommandOutcome WriteRadio(RadioWork &work, ConfigurationSession &session, WriteCommand::Reach *reach)
{
    WriteCommand write(work.Parts(session));
    // The total is the number of addresses a write sends, so progress counts against the blocks
    // the write covers.
    write.ObserveBlocks(work.Progress(QCoreApplication::translate("RadioJobs", "写频"), int(WrittenAddresses().size())));
    const RadioCommandOutcome outcome = write.Run();
    if (reach)
        *reach = write.Reached();
    return outcome;
}

PortReport WriteReportOf(const RadioWork &work, RadioCommandOutcome outcome, const WriteCommand::Reach &reach)
{
    PortReport report = ReportOf(work, outcome);
    // The block counts come from the reach, replacing what the progress observer counted.
    report.blocksDone = reach.lastAccepted;
    report.blocks = reach.blocks;
    // The note is added only when the reach judges the outcome a partial write. It tells the block
    // where the write stopped and the reach's block total.
    if (reach.Partial(outcome))
        report.summary += JobText::tr("，停在第 %1 块（共 %2 块）：对讲机现在只有部分新配置，请再写一次")
                              .arg(reach.StoppedAt())
                              .arg(reach.blocks);
    return report;
}

RadioJob WithRetries(int retries, RadioJob job)
{
    // With no retries the job is returned unchanged, so its summary gets no try count.
    if (retries <= 0)
        return job;
    return [retries, job = std::move(job)](RadioWork &work) {
        // `retries` counts extra tries: with retries 2 the job runs at most 3 times, and the
        // observer hears of tries 2 and 3.
        const int tries = retries + 1;
        PortReport report;
        for (int attempt = 1; attempt <= tries; ++attempt) {
            if (attempt > 1)
                work.observer.Retrying(work.target, attempt, tries);
            report = job(work);
            report.tries = attempt;
            // A stopped exchange is not tried again.
            const bool again = !work.protocol.Stopped()
                               && (report.status == JobStatus::NoRadio || report.status == JobStatus::ConnectionLost);
            if (!again || attempt == tries) {
                report.summary += JobText::tr("（第 %1 次，共 %2 次）").arg(attempt).arg(tries);
                break;
            }
        }
        return report;
    };
}

PortReport AnswersHandshake(RadioWork &work)
{
    ConfigurationSession session(work.dialogs);
    const RadioCommandParts parts = work.Parts(session);
    // The line is taken as the commands take it before their handshake. A failed handshake is
    // reported as NoRadio, together with any open trouble.
    RadioCommandSteps::TakeTheLine(parts);
    if (work.protocol.Handshake())
        return PortReport{JobStatus::Done, {}, {}};
    return ReportOf(work, RadioCommandOutcome::NoRadio);
}
