#include "PtyRadio.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pause on the line after which the radio forgets an unfinished command.
constexpr int IdleMs = 500;

QString SystemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

PtyRadio::PtyRadio(RadioEmulator::Options options) : radio_(options)
{
    radio_.note = [this](const QString &text) { Log(QStringLiteral("-- ") + text); };
}

PtyRadio::~PtyRadio()
{
    Close();
}

bool PtyRadio::Open(const QString &linkPath, QString *error)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        *error = SystemError("pseudo-terminal");
        Close();
        return false;
    }
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) {
        *error = SystemError("ptsname");
        Close();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        *error = SystemError("slave");
        Close();
        return false;
    }
    // Raw bytes, no echo, no line editing: the cable of a radio, not a terminal.
    termios settings{};
    tcgetattr(slave_, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    tcsetattr(slave_, TCSANOW, &settings);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = SystemError("pipe");
        Close();
        return false;
    }

    if (!linkPath.isEmpty()) {
        // Only a path that is free: whatever is there already, a link of an
        // earlier run included, is not ours to delete or replace. symlink()
        // itself refuses a taken path, so nothing can slip in between.
        const QByteArray link = QFile::encodeName(linkPath);
        if (::symlink(name, link.constData()) != 0) {
            *error = errno == EEXIST
                         ? QStringLiteral("%1 already exists; it is left alone (choose a free path)").arg(linkPath)
                         : SystemError("symlink");
            Close();
            return false;
        }
        linkPath_ = linkPath;
    }
    return true;
}

void PtyRadio::RemoveOwnLink()
{
    if (linkPath_.isEmpty())
        return;
    // Only while the path is still the link we made to our terminal: someone
    // may have put something else there since.
    const QByteArray link = QFile::encodeName(linkPath_);
    char target[256];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (length > 0 && size_t(length) < sizeof target && QFile::encodeName(slavePath_) == QByteArray(target, length))
        ::unlink(link.constData());
}

bool PtyRadio::SetLogFile(const QString &path, QString *error)
{
    // A new file at each start, which takes the name of a regular file that
    // is there (never written into it, so a hard link of another file stays
    // as it was); a FIFO is refused at once instead of waiting for a reader,
    // and nothing is written through a symbolic link.
    auto file = std::make_unique<OutputFile>(path, OutputMode::Fresh, OutputLinks::Refuse);
    if (!file->Open()) {
        *error = QStringLiteral("%1: %2").arg(path, file->Refusal().reason);
        return false;
    }
    std::lock_guard<std::mutex> lock(logMutex_);
    log_ = std::move(file);
    return true;
}

void PtyRadio::Log(const QString &text)
{
    std::lock_guard<std::mutex> lock(logMutex_);
    if (!log_)
        return;
    const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz  ")) + text)
                                .toUtf8()
                            + '\n';
    log_->Device().write(line);
    log_->Device().flush();
}

void PtyRadio::SetAnswerDelay(const AnswerDelay &delay)
{
    answerDelay_ = delay;
    jitter_.seed(delay.seed);
}

void PtyRadio::Start()
{
    if (thread_.joinable() || master_ < 0)
        return;
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void PtyRadio::Stop()
{
    if (!thread_.joinable())
        return;
    stopping_ = true;
    const char wake = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &wake, 1);
    thread_.join();
}

void PtyRadio::Close()
{
    Stop();
    // The link goes while the terminal it names is still ours.
    RemoveOwnLink();
    linkPath_.clear();
    for (int *fd : {&master_, &slave_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

int PtyRadio::BytesAwaitingProgram() const
{
    int count = 0;
    if (slave_ < 0 || ioctl(slave_, FIONREAD, &count) != 0)
        return -1;
    return count;
}

termios PtyRadio::LineSettings() const
{
    termios settings{};
    if (slave_ >= 0)
        tcgetattr(slave_, &settings);
    return settings;
}

std::optional<PtyRadio::Stall> PtyRadio::Stall::Parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool answerOk = false;
    bool msOk = false;
    const Stall stall{parts[0].toInt(&answerOk), parts[1].toInt(&msOk)};
    if (!answerOk || !msOk || stall.answer < 1 || stall.ms < 0 || stall.ms > 60000)
        return std::nullopt;
    return stall;
}

int PtyRadio::HeldMs(bool wasProgramming)
{
    if (!wasProgramming) {
        // The answer that completes a handshake starts the count; it is not
        // counted itself.
        if (radio_.InProgrammingMode())
            answersSinceHandshake_ = 0;
        return 0;
    }
    ++answersSinceHandshake_;
    if (stalled_ || stall_.answer <= 0 || answersSinceHandshake_ != stall_.answer)
        return 0;
    stalled_ = true;
    Log(QStringLiteral("-- stall: answer %1 after the handshake held %2 ms").arg(stall_.answer).arg(stall_.ms));
    return stall_.ms;
}

void PtyRadio::Answer(const QByteArray &answer, Moment received, int heldMs)
{
    if (answerDelay_.latencyMs <= 0 && answerDelay_.jitterMs <= 0 && heldMs <= 0 && pending_.empty()) {
        WriteToProgram(answer);
        Log(QStringLiteral("tx ") + QString::fromLatin1(answer.toHex(' ').toUpper()));
        return;
    }
    int ms = qMax(answerDelay_.latencyMs, 0) + qMax(heldMs, 0);
    if (answerDelay_.jitterMs > 0)
        ms += static_cast<int>(jitter_() % static_cast<quint32>(answerDelay_.jitterMs + 1));
    Moment due = received + std::chrono::milliseconds(ms);
    if (!pending_.empty() && due < pending_.back().due)
        due = pending_.back().due;  // a cable does not overtake itself
    pending_.push_back({due, answer});
}

void PtyRadio::SendDueAnswers()
{
    const Moment now = std::chrono::steady_clock::now();
    while (!pending_.empty() && pending_.front().due <= now) {
        const QByteArray answer = pending_.front().bytes;
        pending_.pop_front();
        WriteToProgram(answer);
        Log(QStringLiteral("tx ") + QString::fromLatin1(answer.toHex(' ').toUpper()));
    }
}

void PtyRadio::Run()
{
    char buffer[256];
    Moment lastInput = std::chrono::steady_clock::now();
    while (!stopping_) {
        // Sleep until a byte comes, the next held-back answer is due, or the
        // line has been idle long enough for the radio to drop a command.
        int timeoutMs = IdleMs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            SendDueAnswers();
            if (!pending_.empty()) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(pending_.front().due
                                                                               - std::chrono::steady_clock::now());
                timeoutMs = static_cast<int>(qBound(qint64(0), qint64(left.count()), qint64(IdleMs)));
            }
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0) {
            if (std::chrono::steady_clock::now() - lastInput >= std::chrono::milliseconds(IdleMs)) {
                std::lock_guard<std::mutex> lock(mutex_);
                radio_.LineIdle();
                lastInput = std::chrono::steady_clock::now();
            }
            continue;
        }
        if (stopping_ || (fds[0].revents & POLLIN) == 0) {
            if (fds[0].revents & (POLLERR | POLLNVAL))
                break;
            continue;
        }
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0)
            continue;
        lastInput = std::chrono::steady_clock::now();
        const QByteArray received(buffer, count);
        bool hangUp = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Log(QStringLiteral("rx ") + QString::fromLatin1(received.toHex(' ').toUpper()));
            // Answer byte by byte, as the radio does, so nothing waits for the
            // rest of a chunk.
            for (const char byte : received) {
                const bool wasProgramming = radio_.InProgrammingMode();
                const QByteArray answer = radio_.Receive(static_cast<quint8>(byte));
                if (!answer.isEmpty())
                    Answer(answer, lastInput, HeldMs(wasProgramming));
            }
            hangUp = radio_.HungUp();
        }
        bytesReceived_ += static_cast<quint64>(count);
        if (hangUp) {
            HangUp();
            return;
        }
    }
}

void PtyRadio::WriteToProgram(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // The program does not read and the terminal is full: the rest is
            // lost, as on a real line.
            Log(QStringLiteral("-- %1 bytes lost: %2").arg(bytes.size() - done).arg(SystemError("write")));
            return;
        }
        done += written;
        bytesSent_ += static_cast<quint64>(written);
    }
}

quint64 PtyRadio::StreamNoise(quint64 count)
{
    // NMEA sentences, as a GPS receiver sends them.
    QByteArray chunk;
    while (chunk.size() < 4096)
        chunk += "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    quint64 written = 0;
    while (written < count && !stopping_ && master_ >= 0) {
        pollfd fd = {master_, POLLOUT, 0};
        if (::poll(&fd, 1, 100) <= 0 || (fd.revents & POLLOUT) == 0) {
            if (fd.revents & (POLLERR | POLLHUP | POLLNVAL))
                break;
            continue;
        }
        const size_t size = size_t(std::min<quint64>(count - written, quint64(chunk.size())));
        const ssize_t n = ::write(master_, chunk.constData(), size);
        if (n > 0)
            written += quint64(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
    }
    return written;
}

void PtyRadio::HangUp()
{
    // Closing the master hangs up the line, also for the slave we hold: the
    // program's port sees the device go away. The link goes too, as the
    // device of a pulled cable would.
    ::close(master_);
    master_ = -1;
    RemoveOwnLink();
    hungUp_ = true;
}
