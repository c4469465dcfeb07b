#include "print/widgets/ReportPrinter.h"

#include "base/Dialogs.h"
#include "base/OutputFile.h"
#include "print/paint/ReportPainter.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

void UsePrinterDefaultPage(QPrinter &printer)
{
    // A printer as it comes, for the same printer (or the same file format).
    QPrinter fresh(QPrinter::HighResolution);
    fresh.setOutputFormat(printer.outputFormat());
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        fresh.setPrinterName(printer.printerName());
        // Its own default paper, with the margins it can print within.
        const QPageSize paper = QPrinterInfo(printer).defaultPageSize();
        if (paper.isValid())
            fresh.setPageSize(paper);
    }
    QPageLayout page = fresh.pageLayout();
    page.setOrientation(QPageLayout::Portrait);
    printer.setPageLayout(page);
    printer.setCopyCount(1);
}

void PrintReport(const RadioConfiguration &config, Dialogs &dialogs)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.ChoosePrinter(printer))
        return;
    UsePrinterDefaultPage(printer);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The dialog's "print to file": the same page on a PDF writer into a
        // file opened as every output is, so that it is never written
        // through another user's link, into a FIFO or onto a device, and a
        // failed print leaves an earlier file as it was.
        OutputFile file(printer.outputFileName(), OutputMode::Replace);
        if (!file.Open())
            return;
        bool painted = false;
        {
            QPdfWriter pdf(&file.Device());
            pdf.setResolution(printer.resolution());
            pdf.setPageLayout(printer.pageLayout());
            pdf.setCreator(printer.creator());
            pdf.setTitle(printer.docName());
            painted = PaintReportPage(pdf, config);
        }
        if (painted)
            file.Commit();
        return;
    }
    PaintReportPage(printer, config);
}
