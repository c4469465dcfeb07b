// Renders the installed program's icon from the picture the program draws
// for its own windows, so the menu entry and the windows show the same radio:
//
//   qx914b-render-icons OUTDIR NAME SIZE...
//
// writes OUTDIR/scalable/apps/NAME.svg and OUTDIR/SIZExSIZE/apps/NAME.png for
// each SIZE, the layout of the hicolor icon theme.

#include "shell/widgets/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool RenderPng(const QString &folder, const QString &name, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(dir))
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PaintRadioPicture(painter, QRectF(0, 0, size, size));
    }
    return image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool RenderSvg(const QString &folder, const QString &name)
{
    const QString dir = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir))
        return false;
    // The same drawing on a 256-unit square; the viewBox lets it scale.
    constexpr int kSide = 256;
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("QX-914B"));
    svg.setDescription(QStringLiteral("QX-914B programming software"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintRadioPicture(painter, QRectF(0, 0, kSide, kSide));
    return painter.end();
}

}  // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no display: render on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: qx914b-render-icons OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    const QString name = arguments.at(2);
    bool ok = RenderSvg(folder, name);
    for (const QString &sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        ok = isNumber && size > 0 && RenderPng(folder, name, size) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "qx914b-render-icons: could not write the icons to %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
