#include "cli/ReportPdf.h"

#include "cli/ConfigurationFiles.h"
#include "print/paint/ReportPainter.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path)
{
    if (std::optional<Failure> refused = CheckOutput(path))
        return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString())};
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("qx914b-cli"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The same page the window's print command paints on its printer.
        painted = PaintReportPage(pdf, config);
    }
    if (!painted)
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: the report could not be painted").arg(path)};
    if (!file.commit())
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString())};
    return std::nullopt;
}
