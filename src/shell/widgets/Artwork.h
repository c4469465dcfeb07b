#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

// Pictures drawn by the program itself: the splash banner, the radio picture
// of the About window, the window icon and the toolbar pictures.
QPixmap SplashBanner(int width, int height);
QPixmap RadioPicture(int size);
QIcon ToolbarIcon(const QString &key);

// The program's own picture, a blue handheld radio, drawn into a square:
// the window icon, the About window's picture and, rendered at build time,
// the icon of the installed program's menu entry.
void PaintRadioPicture(QPainter &painter, const QRectF &square);
