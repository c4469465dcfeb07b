#pragma once

#include "radio/Clock.h"
#include "radio/RadioLink.h"

#include <QList>

#include <functional>
#include <optional>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class RadioEmulator;

// What happened on the line, in order: "send 52", "wait 10", "pause",
// "take 06" (the bytes a take returned; "take" alone when it was empty), with
// the virtual time of each.
struct Timeline {
    struct Event {
        quint32 at;
        QString what;
    };
    QList<Event> events;

    void Add(quint32 at, const QString &what) { events.append({at, what}); }
    QStringList What() const;
    // The events from `first` on.
    QStringList WhatFrom(qsizetype first) const { return What().mid(first); }
    void Clear() { events.clear(); }
};

// A clock on which time moves only when the program waits: Delay advances it
// to the first whole millisecond past the wait at once, and the blocking
// pause by 20 ms. A take waiting on for a late answer ("wait on N") moves it
// a millisecond at a time. Every wait goes to the timeline.
class VirtualClock : public Clock, public TickSource {
public:
    explicit VirtualClock(Timeline &timeline, quint32 start = 0) : timeline_(timeline), now_(start) {}

    // What the user does while a Delay runs the window's events: called at
    // the start of every Delay (after the wait is on the timeline), so a test
    // can press keys, click or close windows inside the waits of a command.
    std::function<void()> duringDelay;

    void Delay(qint32 ms) override;
    void BlockingPause() override;
    qint64 Nanoseconds() override { return qint64(now_) * 1'000'000; }
    void WaitOn(qint32 graceMs, const std::function<bool()> &done) override;
    quint32 Ticks() override { return now_; }
    void RunEvents(quint32 sleepMs) override { now_ += sleepMs; }

    quint32 Now() const { return now_; }
    // Whether a take is waiting on for a late answer just now.
    bool WaitingOn() const { return waitingOn_; }

private:
    Timeline &timeline_;
    quint32 now_;
    bool acting_ = false;
    bool waitingOn_ = false;
};

// A port with the emulated radio on the other end, on a virtual clock. A byte
// takes 1 ms on the line each way (9600 bit/s); the radio answers as soon as
// a byte has reached it (or `answerLatency` later: a slow cable), and its
// answer becomes takeable byte by byte as it arrives. Ports that exist are
// given; Open fails for the others. Opening, closing and port changes go to
// the timeline too ("open COM1", "close", "port 2", "port 2 refused",
// "open COM3 failed"); so does every take but the empty ones of a take that
// waits on for a late answer.
class EmulatedLink : public RadioLink {
public:
    EmulatedLink(VirtualClock &clock, Timeline &timeline, RadioEmulator &radio);

    bool SetPortNumber(qint16 number) override;
    qint16 PortNumber() const override { return port_; }
    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool Send(quint8 byte) override;
    QByteArray TakeReceived() override;
    // Drops the bytes that have arrived, as a take would, without an event:
    // it is no step on the line.
    void DiscardReceived() override;
    std::optional<qint64> LastArrivalNs() const override { return lastArrival_; }

    QSet<int> existingPorts{1};
    // How many ms the cable holds back the radio's answer to a byte before
    // its first byte is on the way; asked for every byte sent, also those
    // with no answer. Null: none. Answers keep their order.
    std::function<int(quint8 sent, const QByteArray &answer)> answerLatency;

private:
    struct Arriving {
        quint32 at;
        char byte;
    };

    VirtualClock &clock_;
    Timeline &timeline_;
    RadioEmulator &radio_;
    qint16 port_ = 1;
    bool open_ = false;
    quint32 lineFreeAt_ = 0;  // when the radio's previous answer has finished
    QList<Arriving> arriving_;
    std::optional<qint64> lastArrival_;
};

// A slow cable for EmulatedLink::answerLatency: every answer `latency` ms
// late plus a random 0..`jitter` ms, the same for the same seed.
std::function<int(quint8, const QByteArray &)> SlowCable(int latency, int jitter = 0, quint32 seed = 1);
