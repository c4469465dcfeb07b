#include "print/paint/ReportPainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>

QFont ReportFont(const QFont &deviceDefault, bool bold)
{
    QFont font = deviceDefault;
    // The default may be a generic name ("Sans Serif") that the font system
    // resolves to a real family; a list of families skips names it cannot
    // find, so it starts with the family the default actually resolves to.
    QStringList families = {QFontInfo(deviceDefault).family()};
    for (const QString &family : deviceDefault.families())
        if (!families.contains(family))
            families << family;
    if (!families.contains(QLatin1String(kReportCjkFamily)))
        families << QLatin1String(kReportCjkFamily);
    font.setFamilies(families);
    font.setBold(bold);
    return font;
}

QPointF PagePointOnDevice(const QRect &viewport, int x, int y)
{
    return QPointF(viewport.x() + x * qreal(viewport.width()) / kReportPageWidth,
                   viewport.y() + y * qreal(viewport.height()) / kReportPageHeight);
}

void PaintReport(QPainter &painter, const QList<ReportText> &texts)
{
    const QRect page = painter.viewport();
    const QFont plain = ReportFont(painter.font(), false);
    const QFont bold = ReportFont(painter.font(), true);
    for (const ReportText &item : texts) {
        const QFont &font = item.bold ? bold : plain;
        painter.setFont(font);
        // The corner is the top of the letters; text is drawn on its baseline.
        const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
        const QPointF corner = PagePointOnDevice(page, item.x, item.y);
        painter.drawText(QPointF(corner.x(), corner.y() + ascent), item.text);
    }
}

bool PaintReportPage(QPagedPaintDevice &device, const RadioConfiguration &config)
{
    device.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintReport(painter, ReportLayout(config));
    return painter.end();  // ends the page and the document
}
