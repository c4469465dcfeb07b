// qx914b-cli write: the window's Open of a file, the write's pre-checks, then
// the window's write to one radio or to several at once; --verify reads each
// radio back and compares.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/ConsoleDialogs.h"
#include "cli/RadioJobs.h"
#include "config/ConfigurationSession.h"
#include "config/Differences.h"
#include "cli/ValueChecks.h"
#include "files/ConfigurationFindings.h"
#include "radio/WriteCommand.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct WriteText {
    // Writes a configuration file to radios, refusing, before any port is opened, a file that
    // cannot or may not be sent. Run parses the ports, retry count and allow list, loads the file
    // and checks that its scan settings can be sent. JudgeValues then refuses the file or warns
    // about check's findings. Only after that does Run snapshot the session and start the traces.
    // Each port restores its own session from that snapshot and writes; with --verify it also
    // reads back and compares with the snapshot's configuration. Summarise turns the port reports
    // into the exit status.
    Q_DECLARE_TR_FUNCTIONS(WriteCommand)
};

const QCommandLineOption kVerify(QStringLiteral("verify"),
                                 QStringLiteral("Read each radio back after the write and list every field that "
                                                "differs from the file, as the verify command does."));
const QCommandLineOption kForce(QStringLiteral("force"),
                                QStringLiteral("Send a file whose values the radio cannot hold as written, as the "
                                               "window's write sends it; each such value is warned of."));

// --strict is passed to JudgeWrite, and it also keeps JudgeValues from suggesting --force in its
// refusal message.
const QCommandLineOption kStrict(QStringLiteral("strict"),
                                 QStringLiteral("Refuse a file with any value that check lists, notes included "
                                                "(exit status 3, nothing sent)."));

// A file whose values the radio cannot hold as written is refused before any
// port is opened, unless forced; so is a value outside the shop's allow
// list, and with --strict every finding. The others are warnings.
std::optional<Failure> JudgeValues(CliContext &context, const QString &path, const RadioConfiguration &config,
                                   const std::optional<AllowList> &allowed, bool strict, bool force)
{
    // JudgeWrite splits the findings into refused and warned ones, using the allow list and both
    // flags. When anything is refused, every refused line goes to standard error and the warnings
    // are not printed at all.
    const WriteVerdict verdict = JudgeWrite(config, allowed, strict, force);
    if (!verdict.refused.isEmpty()) {
        for (const Finding &finding : verdict.refused)
            context.console.Err(QStringLiteral("%1: %2").arg(path, FindingLine(finding)));
        // When every refusal is a value the radio cannot hold and --strict is off, the message
        // points to --force. Any other mix, or --strict, gets the plain message. Both carry the
        // file-problem status and the refusal count, e.g. 2 when two values are refused.
        if (verdict.OnlyNotHeld() && !strict)
            return Failure{ExitStatus::FileProblem,
                           WriteText::tr("%1: 文件中有 %2 个值对讲机不能照原样保存，没有发送任何数据（check 列出全部；--force 像窗口一样照样发送）")
                               .arg(path)
                               .arg(verdict.refused.size())};
        return Failure{ExitStatus::FileProblem,
                       WriteText::tr("%1: 文件中有 %2 个值不能写入（check 列出全部），没有发送任何数据")
                           .arg(path)
                           .arg(verdict.refused.size())};
    }
    // Warnings do not stop the write; each gets one line on standard error, tagged with the path.
    for (const Finding &finding : verdict.warnings)
        context.console.Err(WriteText::tr("%1: 警告: %2").arg(path, FindingLine(finding)));
    return std::nullopt;
}

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    const bool verify = parser.isSet(kVerify);
    QList<PortTarget> targets;
    if (std::optional<Failure> failure = PortsOf(parser, true, targets))
        return Report(context, *failure);
    int retries = 0;
    if (std::optional<Failure> failure = RetriesOf(parser, retries))
        return Report(context, *failure);

    std::optional<AllowList> allowed;
    // A bad allow list is reported before the file is even loaded.
    if (std::optional<Failure> failure = AllowListOf(parser, allowed))
        return Report(context, *failure);

    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession loaded(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(loaded, path))
        return Report(context, *failure);
    // The write's own pre-checks, once for all radios and before any port
    // is opened: a file whose scan settings cannot be sent reaches none.
    if (!WriteCommand::ScanSettingsSendable(loaded.Configuration())) {
        // The refusal carries the exit status and message of a radio's rejected scan settings,
        // prefixed by the path.
        constexpr RadioCommandOutcome rejected = RadioCommandOutcome::ScanSettingsRejected;
        return Report(context, {ExitStatusOf(rejected), QStringLiteral("%1: %2").arg(path, OutcomeMessage(rejected))});
    }
    // The value checks come after the scan-settings check, so a file that fails both is refused
    // for its scan settings.
    if (std::optional<Failure> refused = JudgeValues(context, path, loaded.Configuration(), allowed, parser.isSet(kStrict),
                                                           parser.isSet(kForce)))
        return Report(context, *refused);
    // The snapshot is taken only once the file has passed every check, and all port jobs share it
    // as const.
    const SessionSnapshot file = loaded.Snapshot();

    WireTraces traces;
    if (std::optional<Failure> failure = StartTraces(parser.value(QStringLiteral("trace")), targets, {path}, traces))
        return Report(context, *failure);

    const QList<PortReport> reports = RunOnPorts(targets, context.lines, context.console, WithRetries(retries, [&](RadioWork &work) {
        // Each port builds a fresh session from the snapshot with its own dialogs, so one port's
        // write does not touch another port's session.
        ConfigurationSession session(work.dialogs);
        session.Restore(file);
        WriteCommand::Reach reach;
        // WriteReportOf gets how far the write reached, along with the outcome.
        const RadioCommandOutcome written = WriteRadio(work, session, &reach);
        if (written != RadioCommandOutcome::Completed)
            return WriteReportOf(work, written, reach);
        if (!verify)
            return PortReport{JobStatus::Done, {}, WriteText::tr("写频完成")};

        PortReport report;
        const RadioCommandOutcome read = CompareRadio(work, file.configuration, report.results);
        // A failed read-back keeps ReportOf's status, but its summary is prefixed to say that the
        // write itself finished.
        if (read != RadioCommandOutcome::Completed) {
            report = ReportOf(work, read);
            report.summary = WriteText::tr("写频完成，但没有读回: %1").arg(report.summary);
            return report;
        }
        // A clean read-back is Done; any differing field makes the port Differences, with the
        // count in its summary.
        report.status = report.results.isEmpty() ? JobStatus::Done : JobStatus::Differences;
        report.summary = report.results.isEmpty()
                             ? WriteText::tr("写频完成，读回核对无误")
                             : WriteText::tr("写频完成，但读回有 %1").arg(DifferenceCount(report.results.size()));
        return report;
    }), traces, JobOptionsOf(parser));
    return Summarise(targets, reports, context.console, parser.isSet(QStringLiteral("explain")));
}

}  // namespace

CommandDefinition WriteDefinition()
{
    return {QStringLiteral("write"),
            QStringLiteral("write [--port PORT]... [--verify] [--force] [--strict] [--allow FILE] [--retries N] [--explain] [--trace FILE] FILE.zlt"),
            QStringLiteral("Write a configuration file to one radio, or to several at once."),
            QStringLiteral("Loads FILE.zlt as the window's Open does (all or nothing, the same rules in the same "
                           "order), makes the write's checks of the scan settings (\"扫描信道设置错误 !\" refuses the "
                           "file before any port is opened), then runs the window's write on each port.\n\n"
                           "A file with values that the radio cannot hold exactly as written (a tone text no tone "
                           "code stands for, a frequency that is not a number, a setting the radio keeps as another "
                           "text) is refused before any port is opened: each such value is listed on standard "
                           "error, the exit status is 3 and nothing is sent. --force sends it as the window would. "
                           "Every other value that check lists (a frequency off the channel grid or outside the "
                           "band, say) is written, with one warning line each on standard error. --strict refuses "
                           "those too, notes included, so that nothing unusual reaches a radio; --allow FILE "
                           "refuses every value outside a shop's own limits (see check), also with --force.\n\n"
                           "Give --port once for each radio: all of them are programmed at the same time, each on "
                           "its own cable with its own exchange and pacing, and a radio that fails stops only "
                           "itself. One line per port on standard output tells what became of it; the exit status "
                           "is the worst of them. A write that fails after the radio took its first block says so: "
                           "\"Connection error, please try again! — stopped at block 20 of 73: the radio now holds part "
                           "of the new configuration; write it again\". With --verify each radio is read back after its write and "
                           "every field that differs from the file is listed (exit status 1)."),
            {PortOption(true), kVerify, kForce, kStrict, AllowOption(), RetriesOption(), ExplainOption(), TraceOption()},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file to write.")}},
            {QStringLiteral("port")},
            &Run};
}
