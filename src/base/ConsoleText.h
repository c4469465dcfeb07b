#pragma once

#include <QString>

#include <cstdio>

// Text for a person at a console, from any of the programs. A console window
// on Windows is given the text as UTF-16, so Chinese shows whatever code page
// the console has; a file, a pipe or a Unix terminal gets UTF-8 bytes. The
// system's 8-bit code page is never used: on a Windows that is not set up for
// Chinese it would turn every Chinese character into "?".
void WriteConsoleText(std::FILE *file, const QString &text);

// Whether the stream is a terminal that follows cursor sequences (on Windows,
// a console window of Windows 10 or later, which is switched to follow them).
bool IsCursorTerminal(std::FILE *file);
