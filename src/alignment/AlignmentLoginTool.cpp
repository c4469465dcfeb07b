#include "alignment/AlignmentLoginTool.h"

#include "alignment/AlignmentCredentials.h"

#include <QByteArray>

#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {

bool IsTerminal(std::FILE *in)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(in)) != 0;
#else
    return ::isatty(::fileno(in)) != 0;
#endif
}

// Turns the terminal's echo off for as long as it lives.
class EchoOff {
public:
    explicit EchoOff(std::FILE *in)
    {
#ifdef Q_OS_WIN
        Q_UNUSED(in);
        handle_ = ::GetStdHandle(STD_INPUT_HANDLE);
        if (::GetConsoleMode(handle_, &saved_))
            active_ = ::SetConsoleMode(handle_, saved_ & ~DWORD(ENABLE_ECHO_INPUT)) != 0;
#else
        fd_ = ::fileno(in);
        if (::tcgetattr(fd_, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            active_ = ::tcsetattr(fd_, TCSANOW, &quiet) == 0;
        }
#endif
    }
    ~EchoOff()
    {
        if (!active_)
            return;
#ifdef Q_OS_WIN
        ::SetConsoleMode(handle_, saved_);
#else
        ::tcsetattr(fd_, TCSANOW, &saved_);
#endif
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool active_ = false;
#ifdef Q_OS_WIN
    HANDLE handle_ = nullptr;
    DWORD saved_ = 0;
#else
    int fd_ = -1;
    termios saved_{};
#endif
};

// One line without its line end; nothing at the end of the input.
std::optional<QString> ReadLine(std::FILE *in)
{
    QByteArray line;
    char chunk[256];
    bool any = false;
    while (std::fgets(chunk, sizeof chunk, in)) {
        any = true;
        line += chunk;
        if (line.endsWith('\n'))
            break;
    }
    std::memset(chunk, 0, sizeof chunk);
    if (!any)
        return std::nullopt;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    QString text = QString::fromLocal8Bit(line);
    line.fill('\0');
    return text;
}

// A line typed while the echo is off; the prompt shows only once the echo is
// off, so nothing typed after it can appear on the screen.
std::optional<QString> ReadSecret(std::FILE *in, std::FILE *out, const char *prompt)
{
    std::fputs(prompt, out);
    std::fflush(out);
    std::optional<QString> secret = ReadLine(in);
    std::fputs("\n", out);  // the Enter the terminal did not echo
    std::fflush(out);
    return secret;
}

int Fail(std::FILE *out, const QString &message)
{
    std::fprintf(out, "qx914b: %s\n", qPrintable(message));
    return 1;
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

int SetAlignmentLoginFromConsole(const QString &path, std::FILE *in, std::FILE *out)
{
    // The current user name is the one offered; a damaged file offers the
    // maker's.
    const QString currentUser = ReadAlignmentLogin(path).value_or(AlignmentLogin::BuiltIn()).userName;
    const bool terminal = IsTerminal(in);

    if (terminal) {
        std::fprintf(out, "Alignment login user name [%s]: ", qPrintable(currentUser));
        std::fflush(out);
    }
    std::optional<QString> userName = ReadLine(in);
    if (!userName)
        return Fail(out, QStringLiteral("no user name given"));
    if (userName->isEmpty())
        userName = currentUser;

    std::optional<QString> password;
    if (terminal) {
        const EchoOff quiet(in);  // for both lines, so nothing typed ahead is echoed
        password = ReadSecret(in, out, "New password: ");
        const std::optional<QString> repeated = ReadSecret(in, out, "Repeat the new password: ");
        if (password && repeated && *password != *repeated)
            return Fail(out, QStringLiteral("the two passwords differ; nothing changed"));
    } else {
        password = ReadLine(in);
    }
    if (!password || password->isEmpty())
        return Fail(out, QStringLiteral("the password must not be empty; nothing changed"));

    QString error;
    if (!WriteAlignmentLogin(path, AlignmentLogin::Make(*userName, *password), &error))
        return Fail(out, error);
    password->fill(QChar(0));
    std::fprintf(out, "Alignment login for user \"%s\" saved to %s\n", qPrintable(*userName), qPrintable(path));
    return 0;
}
