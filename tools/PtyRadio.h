#pragma once

#include "RadioEmulator.h"
#include "base/OutputFile.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <mutex>
#include <random>
#include <thread>

#include <termios.h>

// The emulated radio on a pseudo-terminal: the program opens the terminal's
// slave (through a symbolic link at a path of our choice) as its serial port,
// and a thread of ours answers every byte on the master side the moment it
// arrives, or a set time later to play a slow cable. Optionally every byte in
// both directions goes to a timestamped wire log.
class PtyRadio {
public:
    // A slow cable: every answer goes out `latencyMs` after the byte that
    // asked for it arrived, plus a random 0..`jitterMs` drawn from a
    // generator seeded with `seed`, so a run can be repeated exactly.
    // Answers keep their order.
    struct AnswerDelay {
        int latencyMs = 0;
        int jitterMs = 0;
        quint32 seed = 1;
    };

    // A radio, an adapter or a busy computer holding the answers back once:
    // the `answer`-th answer after a handshake (1 for the first answer to a
    // request after the radio accepted the handshake) goes out `ms` late,
    // and so do the answers that fall due while it is held, in order; the
    // answers after them are on time again. It happens once in a run, after
    // whichever handshake first reaches that answer. An answer of 0: none.
    struct Stall {
        int answer = 0;
        int ms = 0;

        // "N:MS", as the virtual radio's --stall option takes it.
        static std::optional<Stall> Parse(const QString &text);
    };

    explicit PtyRadio(RadioEmulator::Options options = {});
    ~PtyRadio();
    PtyRadio(const PtyRadio &) = delete;
    PtyRadio &operator=(const PtyRadio &) = delete;

    // Opens the pseudo-terminal in raw mode and, when `linkPath` is not
    // empty, links it there. The path must be free: nothing that exists is
    // deleted or replaced. False, with the reason in `error`, when any of
    // that fails.
    bool Open(const QString &linkPath, QString *error);
    // Appends the wire log to this file; false when it cannot be opened or
    // is no regular file (a FIFO, a device, a symbolic link).
    bool SetLogFile(const QString &path, QString *error);

    // Sets the slow cable; before Start.
    void SetAnswerDelay(const AnswerDelay &delay);
    // Sets the stall; before Start.
    void SetStall(const Stall &stall) { stall_ = stall; }

    // Starts and stops the answering thread.
    void Start();
    void Stop();

    // Stops, closes the terminal and removes the link, if it is still the
    // link to this terminal.
    void Close();

    // The slave device (/dev/pts/N) and the link to it.
    QString SlavePath() const { return slavePath_; }
    QString LinkPath() const { return linkPath_; }

    // Bytes taken from the program so far, counted once they are answered.
    quint64 BytesReceived() const { return bytesReceived_.load(); }
    // Bytes of answers written to the program so far.
    quint64 BytesSent() const { return bytesSent_.load(); }
    // Bytes waiting in the terminal for the program to read; -1 when closed.
    int BytesAwaitingProgram() const;
    // The line settings of the terminal, as the program set them.
    termios LineSettings() const;
    // Whether the radio has hung up (the hang-up fault): the terminal is closed.
    bool HungUp() const { return hungUp_.load(); }

    // Runs `f` on the radio while the thread leaves it alone.
    template <typename F>
    auto WithRadio(F f)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(radio_);
    }

    // Adds a line to the wire log.
    void Log(const QString &text);

    // Puts `count` bytes of chatter on the line to the program as fast as the
    // terminal takes them, as a wrong device on the port would (a GPS
    // receiver talking to nobody). The bytes are no answers: BytesSent does
    // not count them. Blocks until all are written, the radio is stopped or
    // the terminal is closed; run it on a thread of its own. The bytes written.
    quint64 StreamNoise(quint64 count);

private:
    using Moment = std::chrono::steady_clock::time_point;
    struct PendingAnswer {
        Moment due;
        QByteArray bytes;
    };

    void Run();
    void HangUp();
    void RemoveOwnLink();
    void WriteToProgram(const QByteArray &bytes);
    void Answer(const QByteArray &answer, Moment received, int heldMs);
    // How long the radio holds back the answer it has just given: the stall's
    // time for the stalled answer, else 0. `wasProgramming`: whether the
    // radio was in programming mode before the byte that it answers.
    int HeldMs(bool wasProgramming);
    void SendDueAnswers();

    RadioEmulator radio_;
    std::mutex mutex_;     // guards radio_
    std::mutex logMutex_;  // guards log_
    int master_ = -1;
    int slave_ = -1;    // kept open so the line stays up while the program has the port closed
    int wake_[2] = {-1, -1};
    QString slavePath_;
    QString linkPath_;
    std::unique_ptr<OutputFile> log_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> hungUp_{false};
    std::atomic<quint64> bytesReceived_{0};
    std::atomic<quint64> bytesSent_{0};
    AnswerDelay answerDelay_;
    std::mt19937 jitter_{1};
    std::deque<PendingAnswer> pending_;  // answers held back by the slow cable, in order
    Stall stall_;
    bool stalled_ = false;        // the stall has happened
    int answersSinceHandshake_ = 0;
};
