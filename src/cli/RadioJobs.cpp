#include "cli/RadioJobs.h"

#include "base/OutputFile.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "cli/TerminalText.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"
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

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// What the command line says comes in the language the program shows.
struct JobText {
    Q_DECLARE_TR_FUNCTIONS(RadioJobs)
};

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

// One port's job from start to end, in the calling thread; with a wire
// trace, the line and the clock are seen through it.
PortReport RunJob(const PortTarget &target, const LineMaker &lines, Console &console, const RadioJob &job,
                  WireTrace *trace)
{
    const std::unique_ptr<RadioLink> serial = lines.Make(target);
    SystemClock systemClock;
    std::optional<TracedLine> traced;
    if (trace)
        traced.emplace(*trace, *serial, systemClock);
    RadioLink &link = traced ? traced->Link() : *serial;
    Clock &clock = traced ? traced->Timing() : systemClock;
    ProgrammingProtocol protocol(link, clock);
    PortSelection ports(link);
    ConsoleDialogs dialogs(console, target.name);
    RadioWork work{target, console, link, clock, protocol, ports, dialogs, {}};
    // Opened first, as the window opens its port when it loads; a port that
    // does not open is still handed to the command, which then reports that
    // no radio answered, as the window does.
    if (!link.Open())
        work.openTrouble = OpenTrouble(target.device);
    PortReport report = job(work);
    link.Close();
    if (trace)
        trace->Stop();
    return report;
}

}  // namespace

std::unique_ptr<RadioLink> PinnedLine(std::unique_ptr<RadioLink> line)
{
    return std::make_unique<Pinned>(std::move(line));
}

std::unique_ptr<RadioLink> SerialLineMaker::Make(const PortTarget &target) const
{
    auto serial = std::make_unique<SerialLink>();
    if (target.number > 0)
        serial->SetPortNumber(qint16(target.number));
    serial->SetDevice(target.device);
    return PinnedLine(std::move(serial));
}

RadioCommandParts RadioWork::Parts(ConfigurationSession &session) const
{
    return {session, protocol, link, clock, ports, dialogs};
}

BlockObserver RadioWork::Progress(const QString &what, int blocks) const
{
    Console *out = &console;
    const QString name = target.name;
    return [out, name, what, blocks, done = 0](quint16, const MemoryBlock &) mutable {
        out->Progress(name, QStringLiteral("%1 %2 %3/%4").arg(name, what).arg(++done).arg(blocks));
    };
}

QList<PortReport> RunOnPorts(const QList<PortTarget> &targets, const LineMaker &lines, Console &console,
                             const RadioJob &job, const WireTraces &traces)
{
    // Each thread fills its own element; none is added or removed meanwhile.
    std::vector<PortReport> reports(size_t(targets.size()));
    std::vector<std::unique_ptr<QThread>> threads;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        PortReport &report = reports[size_t(i)];
        const PortTarget &target = targets.at(i);
        WireTrace *trace = traces.empty() ? nullptr : traces[size_t(i)].get();
        threads.emplace_back(QThread::create([&, trace] { report = RunJob(target, lines, console, job, trace); }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        thread->wait();
    console.EndProgress();
    // A trace that could not be written is said at the end; the radios'
    // own results stand as they are.
    for (const auto &trace : traces)
        if (trace->Failed())
            console.Err(TraceFailedText(trace->Path()));
    return QList<PortReport>(reports.begin(), reports.end());
}

PortReport ReportOf(const RadioWork &work, RadioCommandOutcome outcome)
{
    PortReport report{ExitStatusOf(outcome), {}, OutcomeMessage(outcome)};
    if (outcome == RadioCommandOutcome::NoRadio && work.openTrouble.problem != PortProblem::None)
        report.summary += QStringLiteral(" (%1)").arg(PortTroubleText(work.openTrouble));
    return report;
}

ExitStatus Summarise(const QList<PortTarget> &targets, const QList<PortReport> &reports, Console &console)
{
    ExitStatus worst = ExitStatus::Done;
    const bool several = targets.size() > 1;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        for (const QString &line : reports.at(i).results)
            console.Out(several ? TerminalLine(targets.at(i).name) + QLatin1Char(' ') + line : line);
        worst = Worst(worst, reports.at(i).status);
    }
    for (qsizetype i = 0; i < targets.size(); ++i)
        console.Out(TerminalLine(targets.at(i).Label()) + QStringLiteral(": ") + reports.at(i).summary);
    return worst;
}

RadioCommandOutcome ReadRadio(RadioWork &work, ConfigurationSession &session, BlocksRead &blocks)
{
    ReadCommand read(work.Parts(session));
    BlockObserver progress = work.Progress(QCoreApplication::translate("RadioJobs", "读频"), ReadCommand::kBlockCount);
    read.ObserveBlocks([&](quint16 address, const MemoryBlock &data) {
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
    if (read != RadioCommandOutcome::Completed)
        return read;
    // A file value that the radio cannot hold differs for that reason, and
    // the line says so in check's words.
    const QList<Finding> findings = ConfigurationFindings(file);
    for (const FieldDifference &difference : RadioFieldDifferences(file, blocks)) {
        QString line = EchoedDifferenceLine(difference.difference, JobText::tr("文件"), JobText::tr("对讲机"));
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
    write.ObserveBlocks(work.Progress(QCoreApplication::translate("RadioJobs", "写频"), int(WrittenAddresses().size())));
    const RadioCommandOutcome outcome = write.Run();
    if (reach)
        *reach = write.Reached();
    return outcome;
}

PortReport WriteReportOf(const RadioWork &work, RadioCommandOutcome outcome, const WriteCommand::Reach &reach)
{
    PortReport report = ReportOf(work, outcome);
    if (reach.Partial(outcome))
        report.summary += JobText::tr("，停在第 %1 块（共 %2 块）：对讲机现在只有部分新配置，请再写一次")
                              .arg(reach.StoppedAt())
                              .arg(reach.blocks);
    return report;
}

QCommandLineOption RetriesOption()
{
    return QCommandLineOption(QStringLiteral("retries"),
                              QStringLiteral("Try a radio again from its handshake, up to N more times, when it ends "
                                             "with \"未连接对讲机!\" or \"连接错误,请重试!\"; its summary line then "
                                             "says on which try it ended. Default 0."),
                              QStringLiteral("N"), QStringLiteral("0"));
}

std::optional<Failure> RetriesOf(const QCommandLineParser &parser, int &retries)
{
    constexpr int kMostRetries = 100;
    bool number = false;
    retries = parser.value(QStringLiteral("retries")).toInt(&number);
    if (!number || retries < 0 || retries > kMostRetries)
        return Failure{ExitStatus::Usage,
                       JobText::tr("--retries 要 0 到 %1 之间的整数").arg(kMostRetries)};
    return std::nullopt;
}

RadioJob WithRetries(int retries, RadioJob job)
{
    if (retries <= 0)
        return job;
    return [retries, job = std::move(job)](RadioWork &work) {
        const int tries = retries + 1;
        PortReport report;
        for (int attempt = 1; attempt <= tries; ++attempt) {
            if (attempt > 1)
                work.console.Err(JobText::tr("%1: 再试一次（第 %2 次，共 %3 次）")
                                     .arg(work.target.name)
                                     .arg(attempt)
                                     .arg(tries));
            report = job(work);
            const bool again = report.status == ExitStatus::NoRadio || report.status == ExitStatus::ConnectionLost;
            if (!again || attempt == tries) {
                report.summary += JobText::tr("（第 %1 次，共 %2 次）").arg(attempt).arg(tries);
                break;
            }
        }
        return report;
    };
}

QStringList TracePaths(const QString &path, const QList<PortTarget> &targets)
{
    if (targets.size() <= 1)
        return QStringList(targets.size(), path);
    // With several ports the port's name goes before the extension
    // (trace.txt: trace-COM1.txt, trace-ttyUSB5.txt); a name that another
    // port's file already has gets a number after it (trace-x-2.txt), so
    // that no two radios ever write into one file.
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString stem = path.chopped(suffix.size());
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    QStringList taken;  // the files given out so far, as absolute paths
    const auto isTaken = [&](const QString &candidate) {
        const QString absolute = QFileInfo(candidate).absoluteFilePath();
        return std::any_of(taken.begin(), taken.end(),
                           [&](const QString &other) { return other.compare(absolute, sensitivity) == 0; });
    };
    QStringList paths;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const PortTarget &target = targets.at(i);
        QString name = target.number > 0 ? target.name : QFileInfo(target.device).fileName();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            name = QString::number(i + 1);
        QString candidate = stem + QLatin1Char('-') + name + suffix;
        for (int n = 2; isTaken(candidate); ++n)
            candidate = stem + QLatin1Char('-') + name + QLatin1Char('-') + QString::number(n) + suffix;
        taken << QFileInfo(candidate).absoluteFilePath();
        paths << candidate;
    }
    return paths;
}

std::optional<Failure> StartTraces(const QString &path, const QList<PortTarget> &targets, const QStringList &files,
                                   WireTraces &traces)
{
    traces.clear();
    if (path.isEmpty())
        return std::nullopt;
    const QStringList paths = TracePaths(path, targets);
    // Every trace is looked at before the first one is started (and replaced).
    for (const QString &tracePath : paths) {
        for (const QString &other : files)
            if (!other.isEmpty() && SameFile(tracePath, other))
                return Failure{ExitStatus::Usage, JobText::tr("%1: 跟踪文件也是此命令的另一个文件").arg(tracePath)};
        if (const std::optional<OutputRefusal> refused = OutputRefused(tracePath, OutputMode::Fresh))
            return Failure{ExitStatus::FileProblem, JobText::tr("%1: 跟踪文件不能写入: %2").arg(tracePath, refused->reason)};
    }
    for (const QString &tracePath : paths) {
        auto trace = std::make_unique<WireTrace>();
        QString error;
        if (!trace->Start(tracePath, &error)) {
            traces.clear();
            return Failure{ExitStatus::FileProblem, JobText::tr("%1: 跟踪文件不能写入: %2").arg(tracePath, error)};
        }
        traces.push_back(std::move(trace));
    }
    return std::nullopt;
}

QCommandLineOption TraceOption()
{
    return QCommandLineOption(QStringLiteral("trace"),
                              QStringLiteral("Write every byte sent to and taken from the radio, and every wait, to "
                                             "this file (replaced), to send with a fault report. With several ports "
                                             "one file each, the port's name before the extension: trace-COM1.txt."),
                              QStringLiteral("FILE"));
}
