/*
 * Connects the job runner to the console for the commands that talk to radios. ConsoleObserver
 * turns the runner's callbacks into console output under each port's name; RunOnPorts wraps the
 * runner's RunOnPorts with signal catching and reports trace files that failed; Summarise prints
 * the reports and folds their statuses into the worst one. The --trace, --retries and --explain
 * options are built and read here. StartTraces fills the WireTraces list that RunOnPorts then
 * passes to the runner, checking every trace file before any is started.
 */
#include "cli/RadioJobs.h"

#include "base/OutputFile.h"
#include "base/StopSignals.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "jobs/TerminalText.h"
#include "jobs/Outcome.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// What the command line says comes in the language the program shows.
struct JobText {
    // Gives JobText a tr() in the RadioJobs context for the translated messages below.
    Q_DECLARE_TR_FUNCTIONS(RadioJobs)
};

}  // namespace

std::unique_ptr<Dialogs> ConsoleObserver::DialogsFor(const PortTarget &target)
{
    // Each port gets its own ConsoleDialogs labelled with the port's name, handed to the caller
    // through the unique_ptr.
    return std::make_unique<ConsoleDialogs>(console_, target.name);
}

void ConsoleObserver::Progress(const PortTarget &target, const QString &what, int done, int total)
{
    // The port's name keys the progress, so each port rewrites its own line; name COM1, what "读频",
    // 37 of 74 gives "COM1 读频 37/74".
    console_.Progress(target.name, QStringLiteral("%1 %2 %3/%4").arg(target.name, what).arg(done).arg(total));
}

void ConsoleObserver::Note(const PortTarget &, const QString &line)
{
    // Notes go to standard error as given; the port's name is not added here.
    console_.Err(line);
}

void ConsoleObserver::Retrying(const PortTarget &target, int attempt, int tries)
{
    // attempt and tries are filled in as numbers after the port's name.
    console_.Err(JobText::tr("%1: 再试一次（第 %2 次，共 %3 次）").arg(target.name).arg(attempt).arg(tries));
}

QList<PortReport> RunOnPorts(const QList<PortTarget> &targets, const LineMaker &lines, Console &console,
                             const RadioJob &job, const WireTraces &traces, const JobOptions &options)
{
    // Every callback of the run goes through this observer, so all radios print through the one
    // console.
    ConsoleObserver observer(console);
    // While the radios are programmed, Ctrl+C or a SIGTERM stops each
    // exchange at its next block, and every radio's line still says where it
    // stopped; outside the exchanges the signals end the program as usual.
    const StopOnSignals catching;
    // The caller's options are copied so its own stay unchanged; only stop is pointed at the flag
    // the signal guard sets, and the guard's scope is exactly the run.
    JobOptions stoppable = options;
    stoppable.stop = &StopOnSignals::Requested();
    const QList<PortReport> reports = RunOnPorts(targets, lines, observer, job, traces, stoppable);
    // Progress lines are cleared before the trace messages, so those do not mix with a half-drawn
    // line.
    console.EndProgress();
    // A trace that could not be written is said at the end; the radios'
    // own results stand as they are.
    for (const auto &trace : traces)
        if (trace->Failed())
            console.Err(TraceFailedText(trace->Path()));
    return reports;
}

ExitStatus Summarise(const QList<PortTarget> &targets, const QList<PortReport> &reports, Console &console, bool explain)
{
    // Done is 0, the lowest status, so folding starts from it and ends with the worst of the
    // reports.
    ExitStatus worst = ExitStatus::Done;
    // The port's name goes before each result line only when there are several ports; one port's
    // lines print bare.
    const bool several = targets.size() > 1;
    // reports is read by the index of targets, so it must hold at least as many entries, in the
    // same order.
    for (qsizetype i = 0; i < targets.size(); ++i) {
        for (const QString &line : reports.at(i).results)
            console.Out(several ? TerminalLine(targets.at(i).name) + QLatin1Char(' ') + line : line);
        worst = Worst(worst, ExitStatusOf(reports.at(i).status));
    }
    // All summaries come after all result lines; Label shows "COM1 (device)" for a numbered port
    // and the path alone otherwise.
    for (qsizetype i = 0; i < targets.size(); ++i)
        console.Out(TerminalLine(targets.at(i).Label()) + QStringLiteral(": ") + reports.at(i).summary);
    // The cause lines come last, on standard error, and only for ports whose cause is not None.
    if (explain)
        for (qsizetype i = 0; i < targets.size(); ++i)
            if (reports.at(i).cause != JobCause::None)
                console.Err(targets.at(i).name + QStringLiteral(": ") + CauseLine(reports.at(i).cause));
    return worst;
}

QCommandLineOption ExplainOption()
{
    return QCommandLineOption(QStringLiteral("explain"),
                              QStringLiteral("For each radio that fails, say on standard error what the program saw "
                                             "(no radio on the port, the radio stopped answering, it answers too late, "
                                             "the adapter was removed, another program holds the port, the user may "
                                             "not use the port) and what to do, in one line (for the port's rights: "
                                             "the group to join and the command that joins it). A failed radio is "
                                             "listened to for 0.6 s longer."));
}

JobOptions JobOptionsOf(const QCommandLineParser &parser)
{
    JobOptions options;
    // Only explain comes from the parser; every other field keeps its default, and RunOnPorts sets
    // stop itself.
    options.explain = parser.isSet(QStringLiteral("explain"));
    return options;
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
    // Worked: "3" gives 3; "-1", "101", "2.5" and "abc" are usage failures. Without the option the
    // value is the default "0".
    constexpr int kMostRetries = 100;
    bool number = false;
    // toInt clears number for any text that is not a whole number, the empty text included.
    retries = parser.value(QStringLiteral("retries")).toInt(&number);
    if (!number || retries < 0 || retries > kMostRetries)
        return Failure{ExitStatus::Usage,
                       JobText::tr("--retries 要 0 到 %1 之间的整数").arg(kMostRetries)};
    return std::nullopt;
}

QStringList TracePaths(const QString &path, const QList<PortTarget> &targets)
{
    // No ports gives an empty list and one port the path itself, unchanged.
    if (targets.size() <= 1)
        return QStringList(targets.size(), path);
    // With several ports the port's name goes before the extension
    // (trace.txt: trace-COM1.txt, trace-ttyUSB5.txt); a name that another
    // port's file already has gets a number after it (trace-x-2.txt), so
    // that no two radios ever write into one file.
    const QFileInfo file(path);
    // For "logs/trace.txt" the suffix is ".txt" and the stem "logs/trace"; a path without
    // extension has an empty suffix and is its own stem.
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString stem = path.chopped(suffix.size());
#ifdef Q_OS_WIN
    // Windows file names ignore case, so there "trace-COM1.txt" and "trace-com1.txt" count as one
    // file.
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    QStringList taken;  // the files given out so far, as absolute paths
    const auto isTaken = [&](const QString &candidate) {
        // Comparing absolute paths makes "./t-x.txt" and "t-x.txt" clash as well.
        const QString absolute = QFileInfo(candidate).absoluteFilePath();
        return std::any_of(taken.begin(), taken.end(),
                           [&](const QString &other) { return other.compare(absolute, sensitivity) == 0; });
    };
    QStringList paths;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const PortTarget &target = targets.at(i);
        // Numbered ports use their COM name; path ports use the device's last part, so
        // "/dev/ttyUSB5" gives "ttyUSB5".
        QString name = target.number > 0 ? target.name : QFileInfo(target.device).fileName();
        // A device path whose last part is empty, "." or ".." falls back to the port's 1-based
        // position: the third port gives "3".
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            name = QString::number(i + 1);
        QString candidate = stem + QLatin1Char('-') + name + suffix;
        // Numbering starts at 2: two ports both named "x" get trace-x.txt and trace-x-2.txt, a
        // third trace-x-3.txt.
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
    // The list is emptied first, so an empty path leaves no traces from an earlier call.
    traces.clear();
    if (path.isEmpty())
        return std::nullopt;
    const QStringList paths = TracePaths(path, targets);
    // Every trace is looked at before the first one is started (and replaced).
    for (const QString &tracePath : paths) {
        // Empty entries of files are skipped; a trace that is one of the command's other files is
        // a usage failure, not a file problem.
        for (const QString &other : files)
            if (!other.isEmpty() && SameFile(tracePath, other))
                return Failure{ExitStatus::Usage, JobText::tr("%1: 跟踪文件也是此命令的另一个文件").arg(tracePath)};
        // Fresh mode is the check for a file that is to be replaced; its refusal reason goes into
        // the message.
        if (const std::optional<OutputRefusal> refused = OutputRefused(tracePath, OutputMode::Fresh))
            return Failure{ExitStatus::FileProblem, JobText::tr("%1: 跟踪文件不能写入: %2").arg(tracePath, refused->reason)};
    }
    for (const QString &tracePath : paths) {
        auto trace = std::make_unique<WireTrace>();
        QString error;
        // On a failed start the list is cleared, which also drops the traces started before it, so
        // the list is either complete or empty.
        if (!trace->Start(tracePath, &error)) {
            traces.clear();
            return Failure{ExitStatus::FileProblem, JobText::tr("%1: 跟踪文件不能写入: %2").arg(tracePath, error)};
        }
        // The list owns each trace; RunOnPorts later asks each one Failed and Path.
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
