// qx914b-cli report: the window's printed report of a configuration file, as
// a PDF, without a dialog.

#include "cli/Commands.h"
#include "cli/FileConversion.h"
#include "cli/ReportPdf.h"

namespace {

// Run handles the report command: it hands the parsed command line, the context, the required
// output option and WriteReportPdf (by address) to ConvertConfiguration. ReportDefinition puts the
// name, usage, help, option, argument and Run together in one CommandDefinition.
const QCommandLineOption kOutput = OutputOption(QStringLiteral("REPORT.pdf"),
                                                QStringLiteral("Where to write the PDF. Required."));

ExitStatus Run(const QCommandLineParser &parser, CliContext &context)
{
    // Whatever status ConvertConfiguration returns, failure included, is the command's exit status
    // as it stands.
    return ConvertConfiguration(parser, context, kOutput, &WriteReportPdf);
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
