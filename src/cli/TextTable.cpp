/*
 * Lays out rows as aligned text columns for a terminal. DisplayWidth counts one column per code
 * point, two for those in IsWide's ranges. TextTable first takes each column's widest cell across
 * all rows, then pads every cell but a row's last to that width plus the gap, and strips trailing
 * blanks.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace {
// East Asian wide characters: the CJK blocks and the full-width forms.
bool IsWide(char32_t c)
{
    // Any code point outside these ranges counts as one column, emoji and combining marks
    // included.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
           || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
           || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
}  // namespace

int DisplayWidth(const QString &text)
{
    int width = 0;
    // toUcs4 counts a character beyond U+FFFF once rather than as its two UTF-16 units.
    for (const char32_t c : text.toUcs4())
        width += IsWide(c) ? 2 : 1;
    return width;
}

QStringList TextTable(const QList<QStringList> &rows, int gap)
{
    // Rows may differ in length; widths grows to the longest row, and a column's width covers only
    // the rows that reach it.
    QList<int> widths;
    for (const QStringList &row : rows)
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (widths.size() <= column)
                widths << 0;
            widths[column] = std::max(widths[column], DisplayWidth(row.at(column)));
        }
    QStringList lines;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            line += row.at(column);
            // Worked with gap 2: rows {"名","A"} and {"ABC","B"} give width 3 for the first column,
            // so "名" gets 3 blanks and "ABC" 2, and both "A" and "B" start at column 5.
            if (column + 1 < row.size())
                line += QString(widths[column] - DisplayWidth(row.at(column)) + gap, QLatin1Char(' '));
        }
        // Removes the padding before an empty last cell, and any blanks the last cell itself ends
        // with.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    return lines;
}
