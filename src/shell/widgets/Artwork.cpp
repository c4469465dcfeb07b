/*
 * Draws every picture of the program with QPainter at run time, with no image files. DrawRadio
 * places each shape as a fraction of the rectangle it is given, so one radio drawing fits any
 * size. SplashBanner, RadioPicture, PaintRadioPicture and ToolbarIcon each paint into a pixmap or
 * the caller's painter and call DrawRadio with their own body colour.
 */
#include "shell/widgets/Artwork.h"

#include "base/widgets/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// DrawRadio leaves antialiasing on, the pen at NoPen and the grille brush on the painter, so a
// caller that draws more afterwards must set its own pen first.
void DrawRadio(QPainter &p, const QRectF &r, const QColor &body)
{
    // A handheld radio: antenna, body, speaker grille and display.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // The antenna runs down to 35% of the height and the body starts at 28%, so they overlap; the
    // body is drawn after the antenna and covers its lower end.
    p.drawRoundedRect(QRectF(r.left() + w * 0.62, r.top(), w * 0.1, h * 0.35), w * 0.04, w * 0.04);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.28, w * 0.5, h * 0.7), w * 0.08, w * 0.08);
    p.setBrush(QColor(170, 220, 180));
    p.drawRect(QRectF(r.left() + w * 0.32, r.top() + h * 0.36, w * 0.36, h * 0.14));
    p.setBrush(QColor(60, 60, 60));
    // Three grille bars start at 58%, 67% and 76% of the height, each 4% tall; the last ends at
    // 80%, inside the body, which ends at 98%.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(r.left() + w * 0.33, r.top() + h * (0.58 + 0.09 * i), w * 0.34, h * 0.04));
}
} // namespace

QPixmap SplashBanner(int width, int height)
{
    // The pixmap is not filled first because the gradient fillRect covers every pixel.
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(20, 60, 140));
    gradient.setColorAt(1, QColor(90, 160, 230));
    p.fillRect(pixmap.rect(), gradient);
    // The radio's box is 0.8 times the height wide and starts 0.9 heights from the right edge; for
    // 400×100 it runs from x=310 to 390.
    DrawRadio(p, QRectF(width - height * 0.9, height * 0.08, height * 0.8, height * 0.85), QColor(30, 30, 30));
    p.setPen(Qt::white);
    QFont font = SongFont(20, true);
    p.setFont(font);
    // The text box ends at width minus height; for 400×100 that is x=316, short of the radio body,
    // which starts at 330.
    p.drawText(QRect(16, 0, width - height, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("QX-914B"));
    return pixmap;
}

void PaintRadioPicture(QPainter &painter, const QRectF &square)
{
    DrawRadio(painter, square, QColor(30, 60, 120));
}

QPixmap RadioPicture(int size)
{
    QPixmap pixmap(size, size);
    // The transparent fill lets whatever lies behind show around the radio.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintRadioPicture(p, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon ToolbarIcon(const QString &key)
{
    // 32×32 is the toolbar's icon size.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 2));
    if (key == QStringLiteral("A1")) {  // new: a blank page
        p.setBrush(Qt::white);
        p.drawRect(8, 4, 16, 24);
    } else if (key == QStringLiteral("A2")) {  // open: a folder
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(4, 10, 24, 16);
        p.drawRect(4, 7, 10, 4);
    } else if (key == QStringLiteral("A3")) {  // save: a disk
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(5, 5, 22, 22);
        p.setBrush(Qt::white);
        p.drawRect(10, 5, 12, 8);
    } else if (key == QStringLiteral("A4") || key == QStringLiteral("A5")) {  // read / write: radio and arrow
        // The radio takes the left 24 pixels; the arrow is drawn at x=27 in the strip to its
        // right.
        DrawRadio(p, QRectF(0, 2, 24, 28), QColor(30, 30, 30));
        // The pen is set again here because DrawRadio left it at NoPen; A4 gets green, A5 red.
        p.setPen(QPen(key == QStringLiteral("A4") ? QColor(0, 140, 0) : QColor(200, 40, 40), 3));
        const bool read = key == QStringLiteral("A4");
        p.drawLine(QPointF(27, 8), QPointF(27, 26));
        QPainterPath head;
        // A4's arrowhead points down to y=27 and A5's points up to y=7.
        head.moveTo(22, read ? 20 : 14);
        head.lineTo(27, read ? 27 : 7);
        head.lineTo(32, read ? 20 : 14);
        p.drawPath(head);
    } else {  // alignment: a meter
        p.setBrush(Qt::white);
        p.drawEllipse(3, 3, 26, 26);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(16, 16, 24, 8);
    }
    return QIcon(pixmap);
}
