/*
 * Puts text on a stdio stream for a person to read. On Windows, a stream that reaches a console
 * window gets the text as UTF-16 through WriteConsoleW. Every other stream gets the UTF-8 bytes
 * and is flushed. ConsoleOf decides which path both functions take.
 */
#include "base/ConsoleText.h"

#include <QByteArray>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The console window behind a stream, or null when the stream goes to a
// file or a pipe.
HANDLE ConsoleOf(std::FILE *file)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}
#endif

}  // namespace

void WriteConsoleText(std::FILE *file, const QString &text)
{
#ifdef Q_OS_WIN
    if (const HANDLE console = ConsoleOf(file)) {
        // Flushed first, so that bytes already buffered in the stream appear before this text and
        // not after it.
        std::fflush(file);
        DWORD written = 0;
        WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
    std::fflush(file);
}

bool IsCursorTerminal(std::FILE *file)
{
#ifdef Q_OS_WIN
    const HANDLE console = ConsoleOf(file);
    DWORD mode = 0;
    // False when the console refuses the mode.
    return console && GetConsoleMode(console, &mode)
           && SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
    return isatty(fileno(file)) != 0;
#endif
}
