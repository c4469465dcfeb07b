#include "alignment/AlignmentLoginTool.h"

#include "alignment/AlignmentCredentials.h"
#include "base/ConsoleText.h"

#include <QByteArray>
#include <QCoreApplication>

#include <array>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// The prompts and messages come in the language the program shows.
struct ToolText {
    Q_DECLARE_TR_FUNCTIONS(AlignmentLoginTool)
};

// The longest line taken, in bytes without its line end. A longer one is
// refused as a whole rather than cut.
constexpr qsizetype MaxLineBytes = 1024;

bool IsTerminal(std::FILE *in)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(in)) != 0;
#else
    return ::isatty(::fileno(in)) != 0;
#endif
}

// Overwrites memory that held a password, in a way the compiler does not
// drop as a store to memory that is about to be freed.
void WipeBytes(void *data, size_t size)
{
    volatile unsigned char *bytes = static_cast<volatile unsigned char *>(data);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

// A password as typed. Its characters are wiped when it goes, on every path
// out of the command, whatever ended it.
class Secret {
public:
    Secret() = default;
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;
    ~Secret() { Wipe(); }

    void Set(QString text)
    {
        Wipe();
        text_ = std::move(text);
    }
    const QString &Text() const { return text_; }

private:
    void Wipe()
    {
        // In place, even if the text were shared: every holder of these
        // characters is a copy of the password.
        if (!text_.isEmpty())
            WipeBytes(const_cast<QChar *>(text_.constData()), size_t(text_.size()) * sizeof(QChar));
        text_.clear();
    }

    QString text_;
};

#ifndef Q_OS_WIN
// What a termination signal must undo before the program ends: the echo that
// the password prompt turned off would otherwise stay off in the user's shell.
volatile sig_atomic_t echoRestoreArmed = 0;
int echoRestoreFd = -1;
termios echoRestoreSettings{};

constexpr std::array<int, 4> EchoRestoreSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RestoreEchoAndEnd(int signalNumber)
{
    if (echoRestoreArmed)
        ::tcsetattr(echoRestoreFd, TCSANOW, &echoRestoreSettings);  // async-signal-safe
    // End the way the signal would have ended the program: the default
    // action, raised again once this handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signalNumber, &fallback, nullptr);
    ::raise(signalNumber);
}
#else
DWORD echoRestoreMode = 0;
HANDLE echoRestoreHandle = nullptr;
volatile LONG echoRestoreArmed = 0;

BOOL WINAPI RestoreEchoOnBreak(DWORD)
{
    if (echoRestoreArmed)
        ::SetConsoleMode(echoRestoreHandle, echoRestoreMode);
    return FALSE;  // the default handler ends the program as usual
}
#endif

// Turns the terminal's echo off for as long as it lives. The echo comes back
// when it goes, and also when Ctrl+C, a hang-up or a termination request ends
// the program at the prompt.
class EchoOff {
public:
    explicit EchoOff(std::FILE *in)
    {
#ifdef Q_OS_WIN
        Q_UNUSED(in);
        echoRestoreHandle = ::GetStdHandle(STD_INPUT_HANDLE);
        if (!::GetConsoleMode(echoRestoreHandle, &echoRestoreMode))
            return;
        echoRestoreArmed = 1;
        ::SetConsoleCtrlHandler(RestoreEchoOnBreak, TRUE);
        active_ = ::SetConsoleMode(echoRestoreHandle, echoRestoreMode & ~DWORD(ENABLE_ECHO_INPUT)) != 0;
#else
        const int fd = ::fileno(in);
        termios saved{};
        if (::tcgetattr(fd, &saved) != 0)
            return;
        // The restoring handlers go in before the echo goes out.
        echoRestoreFd = fd;
        echoRestoreSettings = saved;
        echoRestoreArmed = 1;
        struct sigaction restore {};
        restore.sa_handler = RestoreEchoAndEnd;
        sigemptyset(&restore.sa_mask);
        for (size_t i = 0; i < EchoRestoreSignals.size(); ++i)
            ::sigaction(EchoRestoreSignals[i], &restore, &previous_[i]);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        active_ = ::tcsetattr(fd, TCSANOW, &quiet) == 0;
#endif
    }
    ~EchoOff()
    {
#ifdef Q_OS_WIN
        if (active_)
            ::SetConsoleMode(echoRestoreHandle, echoRestoreMode);
        echoRestoreArmed = 0;
        ::SetConsoleCtrlHandler(RestoreEchoOnBreak, FALSE);
#else
        if (!echoRestoreArmed)
            return;
        if (active_)
            ::tcsetattr(echoRestoreFd, TCSANOW, &echoRestoreSettings);
        echoRestoreArmed = 0;
        for (size_t i = 0; i < EchoRestoreSignals.size(); ++i)
            ::sigaction(EchoRestoreSignals[i], &previous_[i], nullptr);
#endif
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool active_ = false;
#ifndef Q_OS_WIN
    std::array<struct sigaction, EchoRestoreSignals.size()> previous_{};
#endif
};

enum class LineRead {
    Taken,
    EndOfInput,  // nothing before the end of the input
    TooLong,
    HoldsNul,
};

// One line without its line end ("\n" or "\r\n") into `text`. Read byte by
// byte from an unbuffered stream, so that no copy of a password stays in a
// buffer of the stream; the bytes held here are wiped before returning. A
// last line without a line end counts.
LineRead ReadLine(std::FILE *in, QString *text)
{
    std::array<char, MaxLineBytes + 2> bytes{};  // the line, and a "\r" before its "\n"
    qsizetype length = 0;
    bool any = false;
    bool nul = false;
    bool tooLong = false;
    for (int c; (c = std::getc(in)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        if (c == '\0')
            nul = true;
        if (length == qsizetype(bytes.size())) {
            tooLong = true;  // the command ends here; the rest is never read
            break;
        }
        bytes[size_t(length++)] = char(c);
    }
    if (length > 0 && bytes[size_t(length - 1)] == '\r')
        --length;
    LineRead result = LineRead::Taken;
    if (!any)
        result = LineRead::EndOfInput;
    else if (tooLong || length > MaxLineBytes)
        result = LineRead::TooLong;
    else if (nul)
        result = LineRead::HoldsNul;
    else
        *text = QString::fromLocal8Bit(bytes.data(), length);
    WipeBytes(bytes.data(), bytes.size());
    return result;
}

// A line typed while the echo is off; the prompt shows only once the echo is
// off, so nothing typed after it can appear on the screen.
LineRead ReadSecret(std::FILE *in, std::FILE *out, const QString &prompt, Secret *secret)
{
    WriteConsoleText(out, prompt);
    QString text;
    const LineRead result = ReadLine(in, &text);
    secret->Set(std::move(text));
    WriteConsoleText(out, QStringLiteral("\n"));  // the Enter the terminal did not echo
    return result;
}

int Fail(std::FILE *out, const QString &message)
{
    WriteConsoleText(out, QStringLiteral("qx914b: %1\n").arg(message));
    return 1;
}

// The message for a line that was not taken; empty for a line that was.
QString LineProblem(LineRead result, const QString &what)
{
    switch (result) {
    case LineRead::Taken:
        return {};
    case LineRead::EndOfInput:
        return ToolText::tr("no %1 given; nothing changed").arg(what);
    case LineRead::TooLong:
        return ToolText::tr("the %1 is longer than %2 bytes; nothing changed").arg(what).arg(MaxLineBytes);
    case LineRead::HoldsNul:
        return ToolText::tr("the %1 holds a NUL byte; nothing changed").arg(what);
    }
    return {};
}

}  // namespace

bool AlignmentLoginToolRequested(int argc, char *argv[])
{
    const QByteArray option = QByteArray("--") + SetAlignmentLoginOption;
    for (int i = 1; i < argc; ++i)
        if (option == argv[i])
            return true;
    return false;
}

int SetAlignmentLoginFromConsole(const QString &path, std::FILE *in, std::FILE *out, int iterations)
{
    // Unbuffered, before anything is read from it: the stream's own buffer
    // would otherwise keep a copy of the password out of our reach.
    std::setvbuf(in, nullptr, _IONBF, 0);

    // The current user name is the one offered; a damaged file offers the
    // maker's.
    const QString currentUser = ReadAlignmentLogin(path).value_or(AlignmentLogin::BuiltIn()).userName;
    const bool terminal = IsTerminal(in);

    if (terminal) {
        WriteConsoleText(out, ToolText::tr("Alignment login user name [%1]: ").arg(currentUser));
    }
    QString userName;
    const LineRead nameRead = ReadLine(in, &userName);
    if (nameRead != LineRead::Taken)
        return Fail(out, LineProblem(nameRead, ToolText::tr("user name")));
    if (userName.isEmpty())
        userName = currentUser;

    Secret password;
    Secret repeated;
    if (terminal) {
        const EchoOff quiet(in);  // for both lines, so nothing typed ahead is echoed
        const LineRead first = ReadSecret(in, out, ToolText::tr("New password: "), &password);
        if (first != LineRead::Taken)
            return Fail(out, LineProblem(first, ToolText::tr("password")));
        const LineRead second = ReadSecret(in, out, ToolText::tr("Repeat the new password: "), &repeated);
        if (second != LineRead::Taken)
            return Fail(out, LineProblem(second, ToolText::tr("repeated password")));
        if (password.Text() != repeated.Text())
            return Fail(out, ToolText::tr("the two passwords differ; nothing changed"));
    } else {
        QString text;
        const LineRead read = ReadLine(in, &text);
        password.Set(std::move(text));
        if (read != LineRead::Taken)
            return Fail(out, LineProblem(read, ToolText::tr("password")));
    }
    if (password.Text().isEmpty())
        return Fail(out, ToolText::tr("the password must not be empty; nothing changed"));

    QString error;
    if (!WriteAlignmentLogin(path, AlignmentLogin::Make(userName, password.Text(), iterations), &error))
        return Fail(out, error);
    WriteConsoleText(out, ToolText::tr("Alignment login for user \"%1\" saved to %2\n").arg(userName, path));
    return 0;
}
