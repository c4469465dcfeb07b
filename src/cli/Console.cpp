#include "cli/Console.h"

#include "base/ConsoleText.h"
#include "jobs/TerminalText.h"

StandardConsole::StandardConsole(std::FILE *out, std::FILE *err)
    : out_(out), err_(err), terminal_(IsCursorTerminal(err))
{
}

// Every line is shown, never obeyed: whatever a file, a radio or a path
// brings along that a terminal would act on goes out visibly ("\x1b").
void StandardConsole::Out(const QString &line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The progress lines stay below whatever is printed.
    EraseBoard();
    WriteConsoleText(out_, TerminalText(line) + QLatin1Char('\n'));
    DrawBoard();
}

void StandardConsole::Err(const QString &line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    EraseBoard();
    // A diagnostic is one line, whatever a path or a file's text in it holds.
    WriteConsoleText(err_, ProgramName() + QStringLiteral(": ") + TerminalLine(line) + QLatin1Char('\n'));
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
    WriteConsoleText(err_, QStringLiteral("\x1b[%1A\r\x1b[J").arg(drawn_));
    drawn_ = 0;
}

void StandardConsole::DrawBoard()
{
    if (!terminal_)
        return;
    QString text;
    for (const QString &port : ports_)
        text += board_.value(port) + QLatin1Char('\n');
    WriteConsoleText(err_, text);
    drawn_ = int(ports_.size());
}
