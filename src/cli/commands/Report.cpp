// qx914b-cli report: the window's printed report of a configuration file, as
// a PDF, without a dialog.

#include "cli/Commands.h"
#include "cli/ConfigurationFiles.h"
#include "cli/ConsoleDialogs.h"
#include "cli/ReportPdf.h"
#include "config/ConfigurationSession.h"

namespace {

const QCommandLineOption kOutput = OutputOption(QStringLiteral("REPORT.pdf"),
                                                QStringLiteral("Where to write the PDF. Required."));

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    const QString path = parser.positionalArguments().at(0);
    if (!parser.isSet(kOutput))
        return Report(context, {ExitStatus::Usage, QStringLiteral("-o REPORT.pdf is missing")});
    const QString output = parser.value(kOutput);
    if (std::optional<Failure> refused = CheckOutput(output, {path}))
        return Report(context, *refused);
    ConsoleDialogs dialogs(context.console, path);
    ConfigurationSession session(dialogs);
    if (std::optional<Failure> failure = OpenConfiguration(session, path))
        return Report(context, *failure);
    if (std::optional<Failure> failure = WriteReportPdf(session.Configuration(), output))
        return Report(context, *failure);
    return ExitStatus::Done;
}

}  // namespace

CommandDefinition ReportDefinition()
{
    return {QStringLiteral("report"),
            QStringLiteral("report FILE.zlt -o REPORT.pdf"),
            QStringLiteral("Write the window's printed report of a configuration file as a PDF."),
            QStringLiteral("Loads FILE.zlt as the window's Open does and writes the one-page report that the "
                           "window's Print puts on paper (model and band, function settings, scan settings, the 16 "
                           "normal channels) as a PDF on a portrait A4 page, without any dialog and without a "
                           "display."),
            {kOutput},
            {{QStringLiteral("FILE.zlt"), QStringLiteral("The configuration file to report.")}},
            {},
            &Run};
}
