#pragma once

#include <QSize>

class QString;

// The least width, in pixels, at which a window's title bar shows `title`
// whole. Window managers draw the title bars themselves; the program measures
// them as the application's style draws its own title bars: the title in the
// title bar's font (QApplication's "QMdiSubWindowTitleBar" font, taken bold
// as most window managers draw titles), beside what the style's title bar
// takes for the window menu's icon and the minimise, maximise and close
// buttons, within a frame on both sides. A window manager may show all of
// these buttons even on a dialog that asks only for a close button.
int TitleWidth(const QString &title);

// A window's designed size, made wider where its title needs more room.
QSize SizeForTitle(const QSize &designed, const QString &title);
