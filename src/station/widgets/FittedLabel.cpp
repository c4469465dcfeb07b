/*
 * Wraps a label's text into lines with QTextLayout, keeps as many as the contents rect and
 * maxLines allow, and paints those itself instead of letting QLabel paint. Fit recomputes shown_
 * and cut_ whenever the text, the size or the font changes; paintEvent only draws shown_.
 * heightForWidth uses the same Lines, so a layout can give a capped label the height of its
 * wrapped text.
 */
#include "station/widgets/FittedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

FittedLabel::FittedLabel(int maxLines, QWidget *parent) : QLabel(parent), maxLines_(maxLines)
{
    // Horizontally Ignored, so a long text never widens its parent. A label without a line limit
    // also ignores its vertical hint and takes whatever height the layout gives it.
    setSizePolicy(QSizePolicy::Ignored, maxLines > 0 ? QSizePolicy::Preferred : QSizePolicy::Ignored);
}

void FittedLabel::SetText(const QString &text)
{
    // An unchanged text returns at once, so refreshing a tile with the same texts lays out nothing
    // again.
    if (text == this->text())
        return;
    setText(text);
    Fit();
    updateGeometry();
}

QStringList FittedLabel::Lines(int width) const
{
    QStringList lines;
    if (width <= 0)
        return lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        // An empty paragraph, as between two newlines, still takes a blank line.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

void FittedLabel::Fit()
{
    const QRect room = contentsRect();
    const QFontMetrics metrics(font());
    const QStringList all = text().isEmpty() ? QStringList() : Lines(room.width());
    // At least one line, even in a rect shorter than one line: a height of 50 with a line spacing
    // of 17 gives 2 lines.
    int fit = qMax(1, room.height() / metrics.lineSpacing());
    if (maxLines_ > 0)
        fit = qMin(fit, maxLines_);
    cut_ = all.size() > fit;
    shown_ = all.mid(0, fit);
    if (cut_ && !shown_.isEmpty()) {
        // The rest of the text after the last line's start, cut to the line.
        const QString rest = all.mid(fit - 1).join(QLatin1Char(' '));
        QString last = metrics.elidedText(rest, Qt::ElideRight, room.width());
        // When the joined rest fits the width, elidedText returns it unchanged. Appending "…" and
        // eliding again still marks the cut on the last line.
        if (last == rest)
            last = metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, room.width());
        shown_.last() = last;
    }
    setToolTip(cut_ ? text() : QString());
    update();
}

QSize FittedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.averageCharWidth() * 10, metrics.lineSpacing() * qMax(1, maxLines_));
}

QSize FittedLabel::minimumSizeHint() const
{
    return QSize(0, QFontMetrics(font()).lineSpacing());
}

int FittedLabel::heightForWidth(int width) const
{
    // The margins are taken off because Lines wraps to the contents width, as Fit does.
    const int lines = text().isEmpty() ? 1 : int(Lines(width - contentsMargins().left() - contentsMargins().right()).size());
    // The count is clamped to between 1 and maxLines: 6 wrapped lines with maxLines 2 ask for two
    // line spacings.
    return QFontMetrics(font()).lineSpacing() * qBound(1, lines, qMax(1, maxLines_));
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    const QFontMetrics metrics(font());
    int y = room.top();
    for (const QString &line : std::as_const(shown_)) {
        const QRect lineRect(room.left(), y, room.width(), metrics.lineSpacing());
        painter.drawText(lineRect, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Fit();
}

void FittedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Fit();
}
