#pragma once

#include "radio/Clock.h"
#include "radio/RadioLink.h"

#include <QByteArray>
#include <QString>

#include <memory>

class OutputFile;

// A wire trace for support: a text file with one line for every byte sent
// to the radio or taken from it and for every wait of an exchange, so that a
// dealer can send what happened on the cable with a fault report:
//
//      1523.409  send 52     read 0x03B8
//      1533.502  wait 10     read 0x03B8
//      1604.731  take 57     read 0x03B8
//      1614.820  take --     ack 0x03B8            (the take found nothing)
//      1614.825  wait on 300  ack 0x03B8           (it waits on for a late answer)
//      1631.002  late 06     ack 0x03B8            (taken while waiting on)
//
// Each line holds the time of the monotonic clock in milliseconds, what
// happened ("send", "take" or "late" with the byte in hex, "wait N", "pause"
// for the blocking pause, "wait on N" when a take waits up to N ms beyond
// its wait for a late answer) and the step of the exchange it belongs to.
// Waits outside an exchange (the login window's) are not written; the trace
// holds the exchange and nothing else.
//
// Off until Start; while off nothing is formatted or written. A trace that
// cannot be written any more (a full disk, an I/O error) turns itself off
// and remembers it, so that the front end can say so once the command has
// ended: the exchange with the radio goes on as if nothing had happened.
class WireTrace {
public:
    WireTrace();
    ~WireTrace();
    WireTrace(const WireTrace &) = delete;
    WireTrace &operator=(const WireTrace &) = delete;

    // Starts writing to `path`: a new file takes its name (a regular file
    // there is replaced, never written into, so another name of that file,
    // a hard link, keeps what it holds). A FIFO, a device or a symbolic link
    // at the path is refused at once, without waiting. False, with the reason
    // in `error`, when the file cannot be written; the trace then stays off.
    bool Start(const QString &path, QString *error = nullptr);
    // Writes out what is pending and turns the trace off.
    void Stop();
    bool IsOn() const { return output_ != nullptr; }

    // The file of the last Start.
    const QString &Path() const { return path_; }
    // Whether writing failed since the last Start; the trace is then off and
    // the lines after the failure are lost.
    bool Failed() const { return failed_; }

    // One line: the time, the event ("send 52", "wait 10") and the step.
    void Write(qint64 ns, const QByteArray &event, const WireStep &step);
    // Writes out what is pending; done before every wait and at the end of
    // every step, so the file is complete whenever the program waits.
    void Flush();

private:
    void Fail();

    std::unique_ptr<OutputFile> output_;  // the file while the trace is on
    QString path_;
    bool failed_ = false;
    QByteArray pending_;
};

// "跟踪文件写入失败: PATH", what the front ends say after a command during
// which the trace at `path` could not be written.
QString TraceFailedText(const QString &path);

// The link and the clock of an exchange seen through a wire trace: they pass
// everything on to the real ones and, while the trace is on, write each byte
// sent or taken and each wait. A front end creates the trace from a path and
// hands the protocol this line's Link() and Timing() instead of its own:
//
//     WireTrace trace;
//     trace.Start(path, &error);
//     TracedLine line(trace, serial, clock);
//     ProgrammingProtocol protocol(line.Link(), line.Timing());
class TracedLine {
public:
    TracedLine(WireTrace &trace, RadioLink &link, Clock &clock);

    RadioLink &Link() { return link_; }
    Clock &Timing() { return clock_; }

private:
    class TracedLink : public RadioLink {
    public:
        explicit TracedLink(TracedLine &line) : line_(line) {}
        bool SetPortNumber(qint16 number) override;
        qint16 PortNumber() const override;
        bool Open() override;
        void Close() override;
        bool IsOpen() const override;
        bool Send(quint8 byte) override;
        QByteArray TakeReceived() override;
        void DiscardReceived() override;
        std::optional<qint64> LastArrivalNs() const override;
        void MarkStep(const WireStep &step) override;

    private:
        TracedLine &line_;
    };

    class TracedClock : public Clock {
    public:
        explicit TracedClock(TracedLine &line) : line_(line) {}
        void Delay(qint32 ms) override;
        void BlockingPause() override;
        qint64 Nanoseconds() override;
        void WaitOn(qint32 graceMs, const std::function<bool()> &done) override;

    private:
        TracedLine &line_;
    };

    void WriteBytes(const char *direction, const QByteArray &bytes);
    void WriteWait(const QByteArray &event);

    WireTrace &trace_;
    RadioLink &realLink_;
    Clock &realClock_;
    TracedLink link_{*this};
    TracedClock clock_{*this};
    WireStep step_;
    bool waitingOn_ = false;  // takes now are those of a take waiting on for a late answer
};
