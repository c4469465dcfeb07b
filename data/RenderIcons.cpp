// Renders the installed program's icons from the picture the program draws
// for its own windows, so the menu entry, the configuration files in a file
// manager and the windows show the same radio:
//
//   qx914b-render-icons OUTDIR SIZE...
//
// writes, in the layout of the hicolor icon theme, the program's icon
// OUTDIR/scalable/apps/qx914b.svg and OUTDIR/SIZExSIZE/apps/qx914b.png, and
// the icon of its configuration files (a page with the radio on it) under
// mimetypes/ as application-x-qx914b-configuration, for each SIZE.

#include "shell/widgets/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>
#include <functional>

namespace {

using Picture = std::function<void(QPainter &, const QRectF &)>;

struct Icon {
    const char *context;  // the theme's folder: apps, mimetypes
    const char *name;
    Picture paint;
};

// A sheet of paper with its top right corner folded, the radio on it.
void PaintConfigurationFile(QPainter &painter, const QRectF &square)
{
    const qreal s = square.width();
    const QRectF page(square.left() + 0.14 * s, square.top() + 0.03 * s, 0.72 * s, 0.94 * s);
    const qreal fold = 0.22 * s;
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x70, 0x78, 0x80), qMax<qreal>(1.0, s / 64)));
    painter.setBrush(QColor(0xfa, 0xfa, 0xf6));
    painter.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    painter.setBrush(QColor(0xd8, 0xdc, 0xe0));
    painter.drawPath(corner);
    painter.restore();
    const qreal side = 0.62 * s;
    PaintRadioPicture(painter, QRectF(square.center().x() - side / 2, page.bottom() - side - 0.04 * s, side, side));
}

const Icon kIcons[] = {
    {"apps", "qx914b", PaintRadioPicture},
    {"mimetypes", "application-x-qx914b-configuration", PaintConfigurationFile},
};

bool RenderPng(const QString &folder, const Icon &icon, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/%3").arg(folder).arg(size).arg(QLatin1String(icon.context));
    if (!QDir().mkpath(dir))
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        icon.paint(painter, QRectF(0, 0, size, size));
    }
    return image.save(dir + QLatin1Char('/') + QLatin1String(icon.name) + QStringLiteral(".png"));
}

bool RenderSvg(const QString &folder, const Icon &icon)
{
    const QString dir = folder + QStringLiteral("/scalable/") + QLatin1String(icon.context);
    if (!QDir().mkpath(dir))
        return false;
    // The same drawing on a 256-unit square; the viewBox lets it scale.
    constexpr int kSide = 256;
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + QLatin1String(icon.name) + QStringLiteral(".svg"));
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("QX-914B"));
    svg.setDescription(QStringLiteral("QX-914B programming software"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    icon.paint(painter, QRectF(0, 0, kSide, kSide));
    return painter.end();
}

}  // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no display: render on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: qx914b-render-icons OUTDIR SIZE...\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    bool ok = true;
    for (const Icon &icon : kIcons) {
        ok = RenderSvg(folder, icon) && ok;
        for (const QString &sizeText : arguments.mid(2)) {
            bool isNumber = false;
            const int size = sizeText.toInt(&isNumber);
            ok = isNumber && size > 0 && RenderPng(folder, icon, size) && ok;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "qx914b-render-icons: could not write the icons to %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
