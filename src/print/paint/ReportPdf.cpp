#include "print/paint/ReportPdf.h"

#include "print/paint/ReportPainter.h"

#include <QPageSize>
#include <QPdfWriter>

ReportPdfResult PaintReportPdf(const RadioConfiguration &config, const QString &path, const QString &creator,
                               OutputRefusal &refusal)
{
    OutputFile file(path, OutputMode::Replace);
    if (!file.Open()) {
        refusal = file.Refusal();
        return ReportPdfResult::Refused;
    }
    bool painted = false;
    {
        QPdfWriter pdf(&file.Device());
        pdf.setCreator(creator);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The same page the window's print command paints on its printer.
        painted = PaintReportPage(pdf, config);
    }
    // Without a Commit the new file is dropped and nothing is replaced.
    if (!painted)
        return ReportPdfResult::NotPainted;
    if (!file.Commit()) {
        refusal = file.Refusal();
        return ReportPdfResult::Refused;
    }
    return ReportPdfResult::Written;
}
