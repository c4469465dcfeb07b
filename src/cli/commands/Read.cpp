// qx914b-cli read: the window's read from one radio, then the window's Save.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/Console.h"
#include "cli/RadioJobs.h"
#include "cli/ConsoleDialogs.h"
#include "config/ConfigurationSession.h"

#include <QCoreApplication>

namespace {

// What the command says comes in the language the program shows.
struct ReadText {
    // Declares a static tr() whose translation context is ReadCommand. The struct holds no data.
    Q_DECLARE_TR_FUNCTIONS(ReadCommand)
};

const QCommandLineOption kOutput = OutputOption(
    QStringLiteral("FILE.zlt"),
    QStringLiteral("Where to save the configuration read, as the window's Save does (read-only afterwards). Required."));
// The value is empty when the option is absent, and Run treats an empty path as "write no image".
const QCommandLineOption kImage(QStringLiteral("image"),
                                QStringLiteral("Also keep the bytes read, each block at its address in a 1024-byte "
                                               "image with 0xFF wherever nothing was read, for support."),
                                QStringLiteral("FILE.bin"));

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    // Checked before the ports are resolved, so a missing -o never opens a port.
    if (!parser.isSet(kOutput))
        return Report(context, {ExitStatus::Usage, ReadText::tr("缺少 -o FILE.zlt")});
    const QString output = parser.value(kOutput);
    const QString image = parser.value(kImage);
    QList<PortTarget> targets;
    // `targets` may hold several ports. RunOnPorts runs the job below once per target, and
    // Summarise combines their reports.
    if (std::optional<Failure> failure = PortsOf(parser, false, targets))
        return Report(context, *failure);
    int retries = 0;
    if (std::optional<Failure> failure = RetriesOf(parser, retries))
        return Report(context, *failure);
    // Writing both the image and the configuration to one file would let the later write overwrite
    // the earlier one, so the pair is refused up front.
    if (!image.isEmpty() && SameFile(image, output))
        return Report(context, {ExitStatus::Usage, ReadText::tr("内存映像和配置文件是同一个文件")});
    // A file that the save would refuse is refused before the radio is read.
    for (const QString &path : {output, image})
        if (!path.isEmpty())
            if (std::optional<Failure> refused = CheckOutput(path))
                return Report(context, *refused);

    WireTraces traces;
    // Trace files are set up before any port is used. A failure here ends the command with no
    // exchange with a radio.
    if (std::optional<Failure> failure = StartTraces(parser.value(QStringLiteral("trace")), targets, {output, image}, traces))
        return Report(context, *failure);

    // The lambda is the job for one port, wrapped by WithRetries with the count from --retries.
    // The session and the blocks are declared inside it, so each run starts from nothing.
    const QList<PortReport> reports = RunOnPorts(targets, context.lines, context.console, WithRetries(retries, [&](RadioWork &work) {
        ConfigurationSession session(work.dialogs);
        BlocksRead blocks;
        // ReadRadio fills both the session and the raw blocks; the blocks are used only for
        // --image.
        const RadioCommandOutcome outcome = ReadRadio(work, session, blocks);
        // Any outcome other than Completed returns before the save, so a failed or interrupted
        // read leaves no file.
        if (outcome != RadioCommandOutcome::Completed)
            return ReportOf(work, outcome);
        // The read succeeded but the save did not. The failure text goes to the observer for this
        // port, and the report is FileProblem.
        if (std::optional<Failure> failure = SaveConfiguration(session, output)) {
            work.observer.Note(work.target, failure->message);
            return PortReport{JobStatus::FileProblem, {}, ReadText::tr("读频完成，但没有保存")};
        }
        // The image is written only after the configuration has been saved. If it fails, the saved
        // file remains and its path is still named in the report.
        if (!image.isEmpty())
            if (std::optional<Failure> failure = WriteWholeFile(image, MemoryImageOf(blocks))) {
                work.observer.Note(work.target, failure->message);
                return PortReport{JobStatus::FileProblem, {}, ReadText::tr("读频完成，已保存，内存映像没有写入: %1").arg(output)};
            }
        return PortReport{JobStatus::Done, {}, ReadText::tr("读频完成，已保存: %1").arg(output)};
    }), traces, JobOptionsOf(parser));
    // The exit status comes from all the port reports together; --explain is passed through to
    // Summarise.
    return Summarise(targets, reports, context.console, parser.isSet(QStringLiteral("explain")));
}

}  // namespace

// Bundles the command name, its usage line, a summary and the long description. It also lists the
// port, output, image, retries, explain and trace options, and Run as the handler.
CommandDefinition ReadDefinition()
{
    return {QStringLiteral("read"),
            QStringLiteral("read [--port PORT] -o FILE.zlt [--image FILE.bin] [--retries N] [--explain] [--trace FILE]"),
            QStringLiteral("Read a radio and save its configuration as the window's read and Save do."),
            QStringLiteral("Reads the radio's whole configuration with the window's read (the same exchange, the "
                           "same waits, the same all-or-nothing rule) and saves it to FILE.zlt as the window's Save "
                           "does: the same bytes and the read-only mark. A reply that is short, or that cannot be "
                           "told from a shifted one after a late answer, fails the read as a lost connection does. "
                           "A file that already carries the read-only "
                           "mark is never replaced; that is found before the radio is read. When the radio does not "
                           "answer or the connection is lost, nothing is saved.\n\n"
                           "On a terminal the progress shows on standard error (\"COM1 读频 37/74\"); the last line, "
                           "on standard output, tells what became of the port."),
            {PortOption(false), kOutput, kImage, RetriesOption(), ExplainOption(), TraceOption()},
            {},
            {},
            &Run};
}
