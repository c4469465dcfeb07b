#include "cli/ReportPdf.h"

#include "base/OutputFile.h"
#include "cli/ConfigurationFiles.h"
#include "print/paint/ReportPainter.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>

namespace {
// What the command line says comes in the language the program shows.
struct PdfText {
    Q_DECLARE_TR_FUNCTIONS(ReportPdf)
};
}  // namespace

std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path)
{
    OutputFile file(path, OutputMode::Replace);
    if (!file.Open())
        return SaveFailure(file.Refusal(), path);
    bool painted = false;
    {
        QPdfWriter pdf(&file.Device());
        pdf.setCreator(QStringLiteral("qx914b-cli"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The same page the window's print command paints on its printer.
        painted = PaintReportPage(pdf, config);
    }
    if (!painted)
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: %2").arg(path, PdfText::tr("报表不能绘制"))};
    if (!file.Commit())
        return SaveFailure(file.Refusal(), path);
    return std::nullopt;
}
