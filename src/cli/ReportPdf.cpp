/*
 * Fits the PDF painter to the writer shape the conversion commands take: of PaintReportPdf's three
 * results, Written gives no failure, NotPainted a file problem naming the path, and Refused the
 * failure that SaveFailure builds from the refusal the painter filled in.
 */
#include "cli/ReportPdf.h"

#include "cli/ConfigurationFiles.h"
#include "print/paint/ReportPdf.h"

#include <QCoreApplication>

namespace {
// What the command line says comes in the language the program shows.
struct PdfText {
    // Gives PdfText a tr() in the ReportPdf context for the translated message.
    Q_DECLARE_TR_FUNCTIONS(ReportPdf)
};
}  // namespace

std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path)
{
    OutputRefusal refusal;
    switch (PaintReportPdf(config, path, QStringLiteral("qx914b-cli"), refusal)) {
    case ReportPdfResult::Written: return std::nullopt;
    case ReportPdfResult::NotPainted:
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: %2").arg(path, PdfText::tr("报表不能绘制"))};
    // The refusal is read only in this case, the one where the painter reports that it refused the
    // path.
    case ReportPdfResult::Refused: return SaveFailure(refusal, path);
    }
    return std::nullopt;
}
