/*
 * Builds a font of the given size and weight whose family list puts Song faces first, then
 * fallback CJK faces in order.
 */
#include "base/widgets/Fonts.h"

#include <QStringList>

QFont SongFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
