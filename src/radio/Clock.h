#pragma once

#include <QtGlobal>

#include <functional>

// Every wait of an exchange with the radio goes through a Clock, so that the
// exchanges can run on a virtual clock in tests.
class Clock {
public:
    virtual ~Clock() = default;

    // Waits while the window keeps running its events: runs pending events at
    // least once and returns once strictly more than `ms` milliseconds have
    // passed. `ms` of 0 returns after one pass over the events.
    virtual void Delay(qint32 ms) = 0;

    // A short pause of at least 20 ms that runs no events at all, so that the
    // radio's answer has arrived before the take that follows it.
    virtual void BlockingPause() = 0;

    // The monotonic time in nanoseconds. Takes that wait on for a late answer
    // measure their grace time and the quiet of the line with it; a link
    // stamps the arrival of bytes on the same scale.
    virtual qint64 Nanoseconds() = 0;

    // Waits on past a take's own wait for the rest of a late answer: runs
    // events as Delay does, asks `done` about every millisecond (and once at
    // the start), and returns as soon as it says yes or `graceMs`
    // milliseconds have passed; `done` is asked once more at the end.
    virtual void WaitOn(qint32 graceMs, const std::function<bool()> &done) = 0;
};

// The millisecond tick counter and the event pump of the virtual clock in
// tests, which counts whole steps of a counter as a desktop system's
// millisecond tick counter does.
class TickSource {
public:
    virtual ~TickSource() = default;

    // A 32-bit millisecond counter; it wraps, so only differences count.
    virtual quint32 Ticks() = 0;

    // Runs the pending events once, then sleeps (still running events that
    // arrive) for at most `sleepMs` steps of the counter.
    virtual void RunEvents(quint32 sleepMs) = 0;
};

// Delay on a tick source: pumps events until the unsigned difference between
// the counter and its start value exceeds `ms`. A wrap of the counter neither
// ends the wait early nor makes it hang. A negative `ms` waits for nothing
// beyond one pass of the events.
void DelayOnTicks(TickSource &ticks, qint32 ms);

// The monotonic clock and the three ways of letting time pass that the real
// Delay is built on.
class WaitSource {
public:
    virtual ~WaitSource() = default;

    // Monotonic nanoseconds; 64 bits never wrap.
    virtual qint64 Nanoseconds() = 0;
    // One pass over the pending events.
    virtual void RunEvents() = 0;
    // Sleeps in the event loop, running the events that arrive, until a
    // precise timer of `ms` milliseconds fires (it never fires early, but may
    // fire late).
    virtual void SleepInEvents(qint32 ms) = 0;
    // A plain sleep of at least `ns` nanoseconds that runs no events.
    virtual void Sleep(qint64 ns) = 0;
};

// Delay on the monotonic clock: runs the events once, then sleeps until
// strictly more than `ms` milliseconds have passed since the call. The whole
// milliseconds are slept in the event loop, except a margin for the timer's
// lateness; the last fraction is a plain short sleep, so the wait ends within
// a fraction of a millisecond of its due time without spinning a core. A
// negative `ms` waits for nothing beyond one pass of the events.
void DelayOnMonotonic(WaitSource &source, qint32 ms);

// How much of a wait the real Delay keeps back from the event loop's timer,
// which may wake up to a millisecond late: this part is slept plainly.
constexpr qint64 DelayPlainTailNs = 1'500'000;

// The real clock: the system's monotonic clock, sleeping in a nested event
// loop until a precise timer fires and the last fraction plainly.
class SystemClock : public Clock, public WaitSource {
public:
    void Delay(qint32 ms) override;
    void BlockingPause() override;
    qint64 Nanoseconds() override;
    void WaitOn(qint32 graceMs, const std::function<bool()> &done) override;

    void RunEvents() override;
    void SleepInEvents(qint32 ms) override;
    void Sleep(qint64 ns) override;

    // Length of the blocking pause.
    static constexpr int BlockingPauseMs = 25;
};
