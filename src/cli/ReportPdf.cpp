#include "cli/ReportPdf.h"

#include "base/OutputFile.h"
#include "cli/ConfigurationFiles.h"
#include "print/paint/ReportPainter.h"

#include <QPageSize>
#include <QPdfWriter>

std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path)
{
    if (std::optional<Failure> refused = CheckOutput(path))
        return refused;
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
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: the report could not be painted").arg(path)};
    if (!file.Commit())
        return SaveFailure(file.Refusal(), path);
    return std::nullopt;
}
