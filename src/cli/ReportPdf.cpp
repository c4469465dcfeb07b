#include "cli/ReportPdf.h"

#include "cli/ConfigurationFiles.h"
#include "print/ReportLayout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The page as the print command paints it: the report's 400 x 650 page
// scaled onto the device, each text at its top left corner, in the device's
// default font with a CJK family behind it, bold for the headings.
void PaintPage(QPainter &painter, const RadioConfiguration &config)
{
    painter.setWindow(0, 0, kReportPageWidth, kReportPageHeight);
    const auto font = [&](bool bold) {
        QFont f = painter.font();
        QStringList families = {QFontInfo(f).family()};
        for (const QString &family : f.families())
            if (!families.contains(family))
                families << family;
        if (!families.contains(QStringLiteral("WenQuanYi Micro Hei")))
            families << QStringLiteral("WenQuanYi Micro Hei");
        f.setFamilies(families);
        f.setPixelSize(7);
        f.setBold(bold);
        return f;
    };
    const QFont plain = font(false);
    const QFont bold = font(true);
    for (const ReportText &item : ReportLayout(config)) {
        const QFont &f = item.bold ? bold : plain;
        painter.setFont(f);
        painter.drawText(QPointF(item.x, item.y + QFontMetricsF(f, painter.device()).ascent()), item.text);
    }
}

}  // namespace

std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path)
{
    if (std::optional<Failure> refused = CheckOutput(path))
        return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString())};
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("qx914b-cli"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return Failure{ExitStatus::FileProblem, QStringLiteral("%1: the PDF cannot be started").arg(path)};
        PaintPage(painter, config);
        painter.end();
    }
    if (!file.commit())
        return Failure{ExitStatus::FileProblem, QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString())};
    return std::nullopt;
}
