#include "base/widgets/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>

int TitleWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);

    // The style's title bar of a window with every decoration: what its
    // label does not get is what the decorations take.
    QStyle *style = QApplication::style();
    QStyleOptionTitleBar bar;
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                        | Qt::WindowCloseButtonHint;
    bar.state |= QStyle::State_Active;
    bar.fontMetrics = metrics;
    bar.text = title;
    constexpr int kWideEnough = 4096;
    bar.rect = QRect(0, 0, kWideEnough, style->pixelMetric(QStyle::PM_TitleBarHeight, &bar));
    const QRect label = style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel);
    const int decorations = kWideEnough - label.width();
    const int frame = 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &bar);
    // Window managers keep the title clear of the buttons and the icon: an
    // em on each side is room enough for those in Debian (Openbox, with its
    // icon and three buttons, needs 234 pixels for "System Information" in
    // a 9-point face, where this measure gives 244).
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
    return metrics.horizontalAdvance(title) + padding + decorations + frame;
}

QSize SizeForTitle(const QSize &designed, const QString &title)
{
    return QSize(qMax(designed.width(), TitleWidth(title)), designed.height());
}
