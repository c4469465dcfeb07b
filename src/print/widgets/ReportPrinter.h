#pragma once

#include "print/ReportLayout.h"

#include <QFont>
#include <QList>

class Dialogs;
class QPainter;

// Height of the report's letters in page units (the page is 400 × 650): the
// lines lie 10 units apart, and a 7-unit font keeps them apart with room to
// spare while the widest column heading still fits its 45-unit column.
inline constexpr int kReportFontPixelSize = 7;

// The family that carries the Chinese glyphs when the printer's default font
// has none; it prints real, searchable text into PDF files.
inline constexpr char kReportCjkFamily[] = "WenQuanYi Micro Hei";

// The print command: lets the user choose a printer through the dialog layer
// and prints the one-page report of the configuration. Cancel prints nothing.
// Any failure ends the command without a message.
void PrintReport(const RadioConfiguration &config, Dialogs &dialogs);

// The report's font: the family of `printerDefault` (the painter's font on a
// fresh printer page) followed by the CJK family, sized in page units.
QFont ReportFont(const QFont &printerDefault, bool bold);

// Paints the texts on a painter whose window is the 400 × 650 page, each with
// its top left corner at its (x, y): the baseline lies at y plus the font's
// ascent.
void PaintReport(QPainter &painter, const QList<ReportText> &texts);
