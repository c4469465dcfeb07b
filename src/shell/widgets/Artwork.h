#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

// Pictures drawn by the program itself: the splash banner, the radio picture
// of the About window, the window icon and the toolbar pictures.
QPixmap SplashBanner(int width, int height);
QPixmap RadioPicture(int size);
QIcon ToolbarIcon(const QString &key);

// A Song (Ming) face when one is installed, else the best CJK face there is.
QFont SongFont(double points, bool bold);
