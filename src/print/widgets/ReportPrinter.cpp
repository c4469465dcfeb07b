#include "print/widgets/ReportPrinter.h"

#include "base/Dialogs.h"
#include "print/paint/ReportPainter.h"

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
    PaintReportPage(printer, config);
}
