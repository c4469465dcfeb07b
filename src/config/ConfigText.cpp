/*
 * Reads and writes the decimal texts of frequency and tone fields without keeping any state.
 * NumberLength measures the leading run of digits with at most one point, and every reading starts
 * from it: LeadingNumber gives a double, LeadingDecimal an exact mantissa and decimals, and
 * ReadsAsNumber and IsPlainNumber test a whole text. FrequencyUnits turns LeadingDecimal into
 * whole 10 Hz steps using integer arithmetic only. SameFrequency and SameTone compare two plain
 * numbers by value and compare any other text with itself after trimming.
 */
#include "config/ConfigText.h"

#include <cmath>
#include <limits>

namespace {

// Length of the leading decimal number (digits with at most one point) of
// `text` from position `from`; 0 when no digit is found.
qsizetype NumberLength(const QString &text, qsizetype from)
{
    qsizetype i = from;
    bool point = false;
    bool digit = false;
    // The loop stops at the second point, so "400..1" measures 4 ("400.").
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digit = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A run with no digit, such as "." alone, counts as no number at all.
    return digit ? i - from : 0;
}

qsizetype SkipBlanks(const QString &text, qsizetype from)
{
    // Only spaces and tabs are skipped; other white space ends the skip.
    while (from < text.size() && (text.at(from) == QLatin1Char(' ') || text.at(from) == QLatin1Char('\t')))
        ++from;
    return from;
}

// The same value without trailing zero decimals: 100.00 becomes 100.
ExactDecimal Reduced(ExactDecimal value)
{
    // A zero mantissa also drops all its decimals, so "0.00" becomes 0 with no decimals and equals
    // "0".
    while (value.decimals > 0 && value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        --value.decimals;
    }
    return value;
}

} // namespace

double LeadingNumber(const QString &text)
{
    const qsizetype start = SkipBlanks(text, 0);
    const qsizetype length = NumberLength(text, start);
    if (length == 0)
        return 0.0;
    QString number = text.mid(start, length);
    // A trailing point is dropped and a leading point gains a zero: "400." is read as "400" and
    // ".5" as "0.5".
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    bool ok = false;
    const double value = number.toDouble(&ok);  // QString::toDouble always uses the C locale
    return ok ? value : 0.0;
}

ExactDecimal LeadingDecimal(const QString &text)
{
    const qsizetype start = SkipBlanks(text, 0);
    const qsizetype length = NumberLength(text, start);
    ExactDecimal result;
    bool afterPoint = false;
    int digits = 0;
    for (qsizetype i = start; i < start + length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            afterPoint = true;
            continue;
        }
        // Only significant digits are counted, because leading zeros leave the mantissa at 0:
        // "0.00125" ends with mantissa 125 and 5 decimals.
        if (digits >= 17) {
            if (afterPoint)
                break;  // further decimals are below any resolution the radio has
            continue;   // cannot happen for the frequencies and tones handled here
        }
        result.mantissa = result.mantissa * 10 + (c.unicode() - '0');
        if (result.mantissa != 0)
            ++digits;
        if (afterPoint)
            ++result.decimals;
    }
    return result;
}

qint64 FrequencyUnits(const QString &text)
{
    // Wide enough for any 17-digit mantissa times 10^5; texts that no frequency
    // field can hold saturate instead of overflowing.
    __extension__ typedef __int128 WideInt;
    const ExactDecimal d = LeadingDecimal(text);
    WideInt value = d.mantissa;
    // Scales to 10^-5 MHz: "400.075" (400075, 3 decimals) gives shift 2 and 40007500, while
    // "146.5250001" (7 decimals) gives shift -2 and is divided by 100.
    int shift = 5 - d.decimals;
    for (; shift > 0; --shift)
        value *= 10;
    // Past this point 10^-shift would need more than 31 digits; any such value is far below half a
    // step.
    if (shift < -30)
        return 0;  // below 10^-25 MHz
    WideInt divisor = 1;
    for (; shift < 0; ++shift)
        divisor *= 10;
    // Rounds half to even: a mantissa of 5 with 6 decimals gives quotient 0 and twice the
    // remainder equal to 10, so it stays 0, while 15 gives quotient 1, which is odd, so it becomes
    // 2.
    WideInt quotient = value / divisor;
    const WideInt twiceRemainder = 2 * (value % divisor);
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0))
        ++quotient;
    const WideInt limit = std::numeric_limits<qint64>::max();
    return static_cast<qint64>(quotient > limit ? limit : quotient);
}

bool ReadsAsNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype start = 0;
    // One sign is allowed in front, so " -12.5 " reads as a number.
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))
        start = 1;
    return NumberLength(t, start) == t.size() - start;
}

bool IsPlainNumber(const QString &text)
{
    // "." alone has no digit, so it is not a plain number.
    return !text.isEmpty() && NumberLength(text, 0) == text.size();
}

int DecimalsOf(const QString &number)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    // Counts every character after the first point, so "146.52500" gives 5.
    return point < 0 ? 0 : int(number.size() - point - 1);
}

QString NormaliseTone(const QString &tone)
{
    const double value = LeadingNumber(tone.trimmed());
    // The test uses the trimmed text, but any other text is returned untrimmed. "100.00" reads as
    // 100 and becomes "100.0", "88.5" is not whole and stays, and "D023N" reads as 0 and stays.
    if (value >= 67.0 && value <= 250.0 && value == std::floor(value))
        return QString::number(static_cast<int>(value)) + QStringLiteral(".0");
    return tone;
}

QString FixedFrequencyText(double megahertz)
{
    const bool negative = megahertz < 0;
    // std::llround rounds halves away from zero. 146.525 gives 14652500 units, shown as "146" and
    // "52500"; 5.5 gives "005.50000".
    const auto units = static_cast<long long>(std::llround(std::fabs(megahertz) * 100000.0));
    QString text = QString::number(units / 100000).rightJustified(3, QLatin1Char('0')) + QLatin1Char('.')
                   + QString::number(units % 100000).rightJustified(5, QLatin1Char('0'));
    // A negative value that rounds to zero units gets no sign.
    if (negative && units != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString ShortestDecimalText(qint64 scaled, int decimals)
{
    const bool negative = scaled < 0;
    qint64 magnitude = negative ? -scaled : scaled;
    qint64 divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    QString text = QString::number(magnitude / divisor);
    // Padding keeps the zeros that lead the fraction: (1205, 3) gives fraction "205" and so
    // "1.205". With 0 decimals the fraction "0" is chopped to nothing, so no point is written.
    QString fraction = QString::number(magnitude % divisor).rightJustified(decimals, QLatin1Char('0'));
    // For (14552500, 5) the fraction "52500" becomes "525", giving "145.525".
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    if (negative && magnitude != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FixedFormOrAsStored(const QString &field)
{
    // The double comes from the trimmed text, sign included.
    return ReadsAsNumber(field) ? FixedFrequencyText(field.trimmed().toDouble()) : field;
}

bool SameFrequency(const QString &a, const QString &b)
{
    const QString first = a.trimmed();
    const QString second = b.trimmed();
    // "400.075" and "400.07500" both give 40007500 units. Blank against blank and "OFF" against
    // "OFF" fall through to the text comparison.
    if (IsPlainNumber(first) && IsPlainNumber(second))
        return FrequencyUnits(first) == FrequencyUnits(second);
    return first == second;
}

bool SameTone(const QString &a, const QString &b)
{
    const QString first = NormaliseTone(a).trimmed();
    const QString second = NormaliseTone(b).trimmed();
    if (IsPlainNumber(first) && IsPlainNumber(second)) {
        // The reduced forms are needed because equality compares the mantissa and the decimals:
        // "88.5" (885, 1) and "88.50" (8850, 2) both reduce to (885, 1).
        const ExactDecimal x = Reduced(LeadingDecimal(first));
        const ExactDecimal y = Reduced(LeadingDecimal(second));
        return x.mantissa == y.mantissa && x.decimals == y.decimals;
    }
    return first == second;
}

QString WithoutFill(const QString &text)
{
    qsizetype end = text.size();
    // Only spaces are removed, not tabs.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}
