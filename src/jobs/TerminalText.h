#pragma once

#include <QString>
#include <QStringView>

struct Difference;

// What the command line prints from a file or a radio may hold anything:
// an escape (ESC) that sets the terminal's title or clears the screen, a
// bell, a NUL, a C1 control (U+009B is a terminal's CSI), or a
// bidirectional override that shows the rest of a line backwards. Such
// characters are shown as what they are instead of being obeyed.

// The text with every control character (C0 except the line feed, DEL and
// C1) and every bidirectional override or isolate (U+202A..U+202E,
// U+2066..U+2069) written out visibly: "\x1b", "\x07", "\x00", "\u009b",
// "\u202e"; a byte of a file name that is not UTF-8 (see NativePath.h) as
// that byte: "\xd6". Everything else stays as it is.
QString TerminalText(QStringView text);

// TerminalText for what must stay on one line (a diagnostic, a value or a
// path echoed in one): a line feed and a carriage return are written out as
// "\n" and "\r" too, so nothing a file or a path holds can start a line
// that looks like the program's own ("qx914b-cli: 写频完成").
QString TerminalLine(QStringView text);

// A value from a file or a radio as a message or a listing echoes it: made
// visible as TerminalLine does (a line feed shows as "\n"), and when it is longer than kEchoedLength
// characters, its first kEchoedLength followed by "…".
inline constexpr qsizetype kEchoedLength = 40;
QString EchoedValue(QStringView value);

// JSON text as QJsonDocument writes it (control characters below U+0020
// already escaped), with DEL, C1 and the bidirectional overrides escaped in
// JSON's own form ("\u007f", "\u009b", "\u202e"): the same JSON values, and
// nothing a terminal would obey.
QString TerminalJson(QStringView json);

// DifferenceLine with both values echoed as EchoedValue shows them:
// "CH03 接收亚音: 文件 88.5, 对讲机 \x1b[2J".
QString EchoedDifferenceLine(const Difference &difference, const QString &firstName, const QString &secondName);
