#include "radio/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <limits>
#include <thread>

namespace {

constexpr qint64 NsPerMs = 1'000'000;

}  // namespace

void DelayOnTicks(TickSource &ticks, qint32 ms)
{
    const quint32 start = ticks.Ticks();
    if (ms < 0) {
        ticks.RunEvents(0);
        return;
    }
    const quint32 limit = static_cast<quint32>(ms);
    for (;;) {
        const quint32 elapsed = ticks.Ticks() - start;
        // Sleep until the first counter step past the limit; a wake-up before
        // it (an event, an early timer) just goes round again.
        const quint32 remaining = elapsed > limit ? 0 : limit - elapsed + 1;
        ticks.RunEvents(remaining);
        if (ticks.Ticks() - start > limit)
            return;
    }
}

void DelayOnMonotonic(WaitSource &source, qint32 ms)
{
    const qint64 start = source.Nanoseconds();
    source.RunEvents();
    if (ms < 0)
        return;
    const qint64 limit = qint64(ms) * NsPerMs;
    for (;;) {
        const qint64 elapsed = source.Nanoseconds() - start;
        if (elapsed > limit)
            return;
        // The wait ends one nanosecond past the limit. The event loop's timer
        // counts whole milliseconds and may wake late, so it gets the whole
        // milliseconds that leave at least the tail; an early wake-up (the
        // timer of an event that ran) just goes round again.
        const qint64 remaining = limit - elapsed + 1;
        const qint64 inEvents = (remaining - DelayPlainTailNs) / NsPerMs;
        if (inEvents >= 1)
            source.SleepInEvents(static_cast<qint32>(qMin<qint64>(inEvents, std::numeric_limits<qint32>::max())));
        else
            source.Sleep(remaining);
    }
}

void SystemClock::Delay(qint32 ms)
{
    DelayOnMonotonic(*this, ms);
}

void SystemClock::BlockingPause()
{
    QThread::msleep(BlockingPauseMs);
}

qint64 SystemClock::Nanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

void SystemClock::WaitOn(qint32 graceMs, const std::function<bool()> &done)
{
    const qint64 start = Nanoseconds();
    const qint64 limit = qint64(qMax(graceMs, 0)) * NsPerMs;
    for (;;) {
        if (done())
            return;
        const qint64 left = limit - (Nanoseconds() - start);
        if (left <= 0)
            return;
        // Naps of a millisecond in the event loop: the serial port reads what
        // arrives meanwhile, and the window keeps painting.
        if (left >= NsPerMs)
            SleepInEvents(1);
        else
            Sleep(left);
    }
}

void SystemClock::RunEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SystemClock::SleepInEvents(qint32 ms)
{
    if (QCoreApplication::instance() == nullptr) {
        Sleep(qint64(ms) * NsPerMs);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

void SystemClock::Sleep(qint64 ns)
{
    std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}
