#pragma once

// How the program reads and writes the texts of frequencies and tones: the
// number a text starts with, the tone's normal form, the fixed and the
// shortest decimal forms. Pure text work; the channel record builds on it.

#include <QString>
#include <QStringList>

// The number at the start of a text after leading blanks, read as far as it
// forms a decimal number (digits with at most one point); 0 when the text does
// not start with a number. "146.525  " gives 146.525, "D023N", "OFF" and blank
// give 0, "400..1" gives 400. Every numeric test on a frequency or tone text
// uses this reading. The decimal point is always a full stop.
double LeadingNumber(const QString &text);

// The leading number of a text (as LeadingNumber reads it) as an exact
// decimal: value = mantissa / 10^decimals. Digits beyond the 17th are dropped.
struct ExactDecimal {
    qint64 mantissa = 0;
    int decimals = 0;
};
ExactDecimal LeadingDecimal(const QString &text);

// LeadingNumber of a frequency text in units of 10 Hz (times 100 000), rounded
// to the nearest whole number with halves going to the even neighbour, computed
// exactly on the decimal digits.
qint64 FrequencyUnits(const QString &text);

// Whether the whole text, blanks around it allowed, reads as a decimal number.
bool ReadsAsNumber(const QString &text);

// Whether the whole text is a plain decimal number as the editor's boxes
// take one: digits with at most one point and at least one digit, no sign,
// no blanks ("146.525", "67", "400.", ".5").
bool IsPlainNumber(const QString &text);

// How many digits follow the point of a plain number: "146.52500" gives 5,
// "88.5" gives 1, "67" and "400." give 0.
int DecimalsOf(const QString &number);

// A whole-number CTCSS tone from 67 to 250 gains ".0" ("88" -> "88.0",
// "100.00" -> "100.0"); every other text is returned unchanged.
QString NormaliseTone(const QString &tone);

// A frequency in the fixed form "000.00000": at least three integer digits,
// exactly five decimals, rounded.
QString FixedFrequencyText(double megahertz);

// The shortest decimal text of scaled / 10^decimals: trailing zeros after the
// point dropped, and the point too when no digit follows it. (14552500, 5)
// gives "145.525", (13600000, 5) gives "136", (693, 1) gives "69.3".
QString ShortestDecimalText(qint64 scaled, int decimals);

// A frequency field in the fixed form when the field reads as a number, the
// field exactly as stored otherwise (a blank field stays nine blanks).
QString FixedFormOrAsStored(const QString &field);

// Whether two frequency texts name the same frequency: blank equals blank,
// two plain decimal numbers are the same when they fall on the same 10 Hz
// step ("400.075" and "400.07500"), any other text equals only itself
// (blanks around it aside).
bool SameFrequency(const QString &a, const QString &b);

// A fixed-width field's text without the blanks that fill it on the right
// ("401.50000  " gives "401.50000"); blanks in front stay.
QString WithoutFill(const QString &text);

// Whether two tone texts name the same tone once NormaliseTone has completed
// them: two plain decimal numbers are the same when their values are equal
// ("100", "100.0" and "100.00"; "88.5" and "88.50"), "OFF", DCS codes and any
// other text equal only themselves (blanks around them aside).
bool SameTone(const QString &a, const QString &b);
