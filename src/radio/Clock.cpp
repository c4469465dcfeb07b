#include "radio/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>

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
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(qMin<quint32>(sleepMs, 0x7fffffff)));
    loop.exec();
}
