#pragma once

#include <QRect>
#include <QSize>

// The windows are laid out in twips, 1440 to the inch: 15 to a pixel on a
// 96-dpi screen. Every place and size given in twips passes through here.
constexpr int TwipsToPixels(int twips)
{
    return twips / 15;
}

// A control's rectangle: its top left corner (x, y) in its parent and its
// size, all in twips.
inline QRect TwipsRect(int x, int y, int width, int height)
{
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
}

inline QSize TwipsSize(int width, int height)
{
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}
