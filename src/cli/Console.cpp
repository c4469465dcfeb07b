#include "cli/Console.h"

#include "jobs/TerminalText.h"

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

// A console window is given the text as UTF-16, so Chinese shows whatever
// code page the console has; a file or a pipe gets UTF-8 bytes everywhere.
void Write(std::FILE *file, const QString &text)
{
#ifdef Q_OS_WIN
    if (const HANDLE console = ConsoleOf(file)) {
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

// Progress lines are redrawn in place with the terminal's cursor sequences:
// on Windows only a console that takes them (Windows 10 and later) does.
bool IsTerminal(std::FILE *file)
{
#ifdef Q_OS_WIN
    const HANDLE console = ConsoleOf(file);
    DWORD mode = 0;
    return console && GetConsoleMode(console, &mode)
           && SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
    return isatty(fileno(file)) != 0;
#endif
}

}  // namespace

StandardConsole::StandardConsole(std::FILE *out, std::FILE *err)
    : out_(out), err_(err), terminal_(IsTerminal(err))
{
}

// Every line is shown, never obeyed: whatever a file, a radio or a path
// brings along that a terminal would act on goes out visibly ("\x1b").
void StandardConsole::Out(const QString &line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The progress lines stay below whatever is printed.
    EraseBoard();
    Write(out_, TerminalText(line) + QLatin1Char('\n'));
    DrawBoard();
}

void StandardConsole::Err(const QString &line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    EraseBoard();
    // A diagnostic is one line, whatever a path or a file's text in it holds.
    Write(err_, ProgramName() + QStringLiteral(": ") + TerminalLine(line) + QLatin1Char('\n'));
    DrawBoard();
}

void StandardConsole::Progress(const QString &port, const QString &text)
{
    if (!terminal_)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ports_.contains(port))
        ports_ << port;
    if (board_.value(port) == text)
        return;
    board_.insert(port, text);
    EraseBoard();
    DrawBoard();
}

void StandardConsole::EndProgress()
{
    std::lock_guard<std::mutex> lock(mutex_);
    EraseBoard();
    ports_.clear();
    board_.clear();
}

// Moves back to the first progress line and clears from there down.
void StandardConsole::EraseBoard()
{
    if (!terminal_ || drawn_ == 0)
        return;
    Write(err_, QStringLiteral("\x1b[%1A\r\x1b[J").arg(drawn_));
    drawn_ = 0;
}

void StandardConsole::DrawBoard()
{
    if (!terminal_)
        return;
    QString text;
    for (const QString &port : ports_)
        text += board_.value(port) + QLatin1Char('\n');
    Write(err_, text);
    drawn_ = int(ports_.size());
}
