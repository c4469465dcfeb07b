#pragma once

#include "config/RadioConfiguration.h"
#include "print/ReportLayout.h"

#include <QFont>
#include <QList>
#include <QPointF>

class QPagedPaintDevice;
class QPainter;
class QRect;

// The family that carries the Chinese glyphs when the device's default font
// has none; it puts real, searchable text into PDF files.
inline constexpr char kReportCjkFamily[] = "WenQuanYi Micro Hei";

// Paints the one-page report of `config` on `device` (a printer or a PDF
// writer): a portrait page on the paper the device has, which is then ended
// (a printer prints it, a PDF writer writes its file). False when the device
// cannot be painted on; nothing is painted then.
bool PaintReportPage(QPagedPaintDevice &device, const RadioConfiguration &config);

// The report's font: the device's default font, at its own size and shape,
// with the CJK family after it for the Chinese glyphs.
QFont ReportFont(const QFont &deviceDefault, bool bold);

// Where a point of the 400 × 650 page lies on a page whose area is
// `viewport` in device coordinates.
QPointF PagePointOnDevice(const QRect &viewport, int x, int y);

// Paints the texts on a painter open on a page, with no scale of its own:
// each text's top left corner goes through the page scale to the device, and
// the text is drawn there unscaled, in the painter's font (bold for the
// headings), so the letters keep their shape and size whatever the paper.
void PaintReport(QPainter &painter, const QList<ReportText> &texts);
