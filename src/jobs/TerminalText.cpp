#include "jobs/TerminalText.h"

#include "config/Differences.h"

namespace {

bool BidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Whether a terminal would act on the character instead of showing it.
bool Obeyed(char16_t c)
{
    return (c < 0x20 && c != u'\n') || (c >= 0x7F && c <= 0x9F) || BidiControl(c);
}

QString Hex(char16_t c, int digits)
{
    return QStringLiteral("%1").arg(uint(c), digits, 16, QLatin1Char('0'));
}

// The text with what a terminal would obey written out; with `oneLine` a
// line feed or carriage return too (as \n and \r), so that the text cannot
// start a line of its own.
QString Shown(QStringView text, bool oneLine)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A byte of a file name that is not UTF-8 (a GBK name), kept as
        // U+DC80..U+DCFF: shown as the byte it is.
        const bool keptByte = u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (keptByte)
            shown += QStringLiteral("\\x") + Hex(char16_t(u - 0xDC00), 2);
        else if (oneLine && u == u'\n')
            shown += QStringLiteral("\\n");
        else if (oneLine && u == u'\r')
            shown += QStringLiteral("\\r");
        else if (!Obeyed(u))
            shown += c;
        else if (u <= 0x7F)
            shown += QStringLiteral("\\x") + Hex(u, 2);
        else
            shown += QStringLiteral("\\u") + Hex(u, 4);
    }
    return shown;
}

}  // namespace

QString TerminalText(QStringView text)
{
    return Shown(text, false);
}

QString TerminalLine(QStringView text)
{
    return Shown(text, true);
}

QString EchoedValue(QStringView value)
{
    if (value.size() <= kEchoedLength)
        return TerminalLine(value);
    // Never between the two halves of a character outside the BMP.
    qsizetype cut = kEchoedLength;
    if (value.at(cut - 1).isHighSurrogate())
        --cut;
    return TerminalLine(value.first(cut)) + QStringLiteral("…");
}

QString TerminalJson(QStringView json)
{
    QString shown;
    shown.reserve(json.size());
    for (const QChar c : json) {
        const char16_t u = c.unicode();
        if (Obeyed(u))
            shown += QStringLiteral("\\u") + Hex(u, 4);
        else
            shown += c;
    }
    return shown;
}

QString EchoedDifferenceLine(const Difference &difference, const QString &firstName, const QString &secondName)
{
    return DifferenceLine({difference.field, EchoedValue(difference.first), EchoedValue(difference.second)}, firstName,
                          secondName);
}
