#pragma once

#include <QtGlobal>

// Every wait of an exchange with the radio goes through a Clock, so that the
// exchanges can run on a virtual clock in tests.
class Clock {
public:
    virtual ~Clock() = default;

    // Waits while the window keeps running its events: runs pending events at
    // least once and returns after strictly more than `ms` milliseconds of the
    // tick counter. `ms` of 0 returns at the counter's next step.
    virtual void Delay(qint32 ms) = 0;

    // A short pause of at least 20 ms that runs no events at all, so that the
    // radio's answer has arrived before the take that follows it.
    virtual void BlockingPause() = 0;
};

// The millisecond tick counter and the event pump that Delay is built on.
class TickSource {
public:
    virtual ~TickSource() = default;

    // A 32-bit millisecond counter; it wraps, so only differences count.
    virtual quint32 Ticks() = 0;

    // Runs the pending events once, then sleeps in the event loop (still
    // running events that arrive) for at most `sleepMs` milliseconds: until
    // the counter has advanced `sleepMs` steps from the step it is in.
    virtual void RunEvents(quint32 sleepMs) = 0;
};

// Delay on a tick source: pumps events until the unsigned difference between
// the counter and its start value exceeds `ms`. A wrap of the counter neither
// ends the wait early nor makes it hang. A negative `ms` waits for nothing
// beyond one pass of the events.
void DelayOnTicks(TickSource &ticks, qint32 ms);

// The real clock: the system's monotonic millisecond counter, sleeping in a
// nested event loop until a precise timer fires at the due moment.
class SystemClock : public Clock, public TickSource {
public:
    void Delay(qint32 ms) override;
    void BlockingPause() override;
    quint32 Ticks() override;
    void RunEvents(quint32 sleepMs) override;

    // Length of the blocking pause.
    static constexpr int BlockingPauseMs = 25;
};
