#include "print/widgets/ReportPrinter.h"

#include "base/Dialogs.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

QFont ReportFont(const QFont &printerDefault, bool bold)
{
    QFont font = printerDefault;
    // The default may be a generic name ("Sans Serif") that the font system
    // resolves to a real family; a list of families skips names it cannot
    // find, so it starts with the family the default actually resolves to.
    QStringList families = {QFontInfo(printerDefault).family()};
    for (const QString &family : printerDefault.families())
        if (!families.contains(family))
            families << family;
    if (!families.contains(QLatin1String(kReportCjkFamily)))
        families << QLatin1String(kReportCjkFamily);
    font.setFamilies(families);
    // A point size would be scaled by the page's window and come out huge;
    // a pixel size is taken in page units.
    font.setPixelSize(kReportFontPixelSize);
    font.setBold(bold);
    return font;
}

void PaintReport(QPainter &painter, const QList<ReportText> &texts)
{
    const QFont plain = ReportFont(painter.font(), false);
    const QFont bold = ReportFont(painter.font(), true);
    for (const ReportText &item : texts) {
        const QFont &font = item.bold ? bold : plain;
        painter.setFont(font);
        const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
        painter.drawText(QPointF(item.x, item.y + ascent), item.text);
    }
}

void PrintReport(const RadioConfiguration &config, Dialogs &dialogs)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.ChoosePrinter(printer))
        return;
    // Of the dialog's choices only the printer is used: the report is always
    // one copy of its one page.
    printer.setCopyCount(1);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setWindow(0, 0, kReportPageWidth, kReportPageHeight);
    PaintReport(painter, ReportLayout(config));
    painter.end();  // ends the document and sends the page to the printer
}
