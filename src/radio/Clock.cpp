#include "radio/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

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

void SystemClock::Delay(qint32 ms)
{
    DelayOnTicks(*this, ms);
}

void SystemClock::BlockingPause()
{
    QThread::msleep(BlockingPauseMs);
}

quint32 SystemClock::Ticks()
{
    // Milliseconds of the monotonic clock, cut to 32 bits like the tick
    // counter of the operating system.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SystemClock::RunEvents(quint32 sleepMs)
{
    if (sleepMs == 0 || QCoreApplication::instance() == nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (sleepMs != 0)
            QThread::msleep(sleepMs);
        return;
    }
    // Wake when the counter has advanced `sleepMs` steps, not `sleepMs`
    // milliseconds from now: a wait that starts part of the way into a step
    // would otherwise overshoot the step it waits for by that part, which adds
    // up over the hundreds of waits of a read or write. The whole milliseconds
    // are slept in the event loop; the rest of the last step, less than a
    // millisecond, without events.
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const auto due = time_point_cast<milliseconds>(now) + milliseconds(sleepMs);
    const auto wholeMs = duration_cast<milliseconds>(due - now).count();
    if (wholeMs > 0) {
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(qMin<qint64>(wholeMs, 0x7fffffff)));
        loop.exec();
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (steady_clock::now() < due)
        std::this_thread::sleep_until(due);
}
