// qx914b-cli verify: reads radios and lists every field that differs from a
// configuration file.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "cli/RadioJobs.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct VerifyText {
    // Compares radios with a configuration file. Run parses the ports and the retry count, loads
    // the file and starts the traces. Each of these steps returns its failure's report before any
    // port work begins. The loaded configuration is then compared on every port by CompareRadio
    // inside WithRetries. Each port yields a PortReport whose status is Differences when any
    // result was found, and Summarise turns all the reports into the exit status.
    Q_DECLARE_TR_FUNCTIONS(VerifyCommand)
};

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    QList<PortTarget> targets;
    if (std::optional<Failure> failure = PortsOf(parser, true, targets))
        return Report(context, *failure);
    int retries = 0;
    if (std::optional<Failure> failure = RetriesOf(parser, retries))
        return Report(context, *failure);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession loaded(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(loaded, path))
        return Report(context, *failure);
    // The configuration is copied out of the session as a value, and every port's comparison reads
    // that one copy.
    const RadioConfiguration file = loaded.Configuration();

    WireTraces traces;
    // Tracing is set up for all the targets at once from the --trace value, before any port runs.
    if (std::optional<Failure> failure = StartTraces(parser.value(QStringLiteral("trace")), targets, {path}, traces))
        return Report(context, *failure);

    const QList<PortReport> reports = RunOnPorts(targets, context.lines, context.console, WithRetries(retries, [&](RadioWork &work) {
        PortReport report;
        // A read that does not complete becomes that port's report through ReportOf, in place of a
        // comparison.
        const RadioCommandOutcome read = CompareRadio(work, file, report.results);
        if (read != RadioCommandOutcome::Completed)
            return ReportOf(work, read);
        // An empty result list means the radio matched the file: Done with the matching summary.
        // Otherwise the status is Differences, with DifferenceCount of the results as the summary.
        report.status = report.results.isEmpty() ? JobStatus::Done : JobStatus::Differences;
        report.summary = report.results.isEmpty() ? VerifyText::tr("与文件的配置相同")
                                                  : DifferenceCount(report.results.size());
        return report;
    }), traces, JobOptionsOf(parser));
    // --explain is only passed on to Summarise.
    return Summarise(targets, reports, context.console, parser.isSet(QStringLiteral("explain")));
}

}  // namespace

CommandDefinition VerifyDefinition()
{
    return {QStringLiteral("verify"),
            QStringLiteral("verify [--port PORT]... [--retries N] [--explain] [--trace FILE] FILE.zlt"),
            QStringLiteral("Read radios and list every field that differs from a configuration file."),
            QStringLiteral("Loads FILE.zlt as the window's Open does, reads each radio with the window's read and "
                           "compares what the radio holds with what the file says: the channels, the bandwidth, the "
                           "scan settings and scan list, the function settings and the band, each as the window shows "
                           "it, so a value of the file that the radio cannot hold is a difference too, and its line "
                           "says why in check's words; bytes that no field shows are compared as they are. Every field that differs is listed on standard "
                           "output in the words of the window, such as \"CH03 RX tone: file 88.5, radio 100.0\" (in "
                           "Chinese \"CH03 接收亚音: 文件 88.5, 对讲机 100.0\"; CH17..CH32 are the test channels; with "
                           "several ports the port's name comes first). Nothing is written to the radios. Exit status "
                           "1 when any field differs."),
            {PortOption(true), RetriesOption(), ExplainOption(), TraceOption()},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file the radios should hold.")}},
            {QStringLiteral("port")},
            &Run};
}
