#include "radio/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {

// A tick counter that moves only when events run. Each pass over the events
// sleeps as asked but wakes early after `wakeAfter` ms (an event arrived),
// and the first `stalledPasses` passes see the counter not move at all.
class SteppedTicks : public TickSource {
public:
    SteppedTicks(quint32 start, quint32 wakeAfter, int stalledPasses)
        : now(start), wakeAfter_(wakeAfter), stalled_(stalledPasses)
    {
    }
    quint32 Ticks() override { return now; }
    void RunEvents(quint32 sleepMs) override
    {
        if (++passes > 100000)
            throw std::runtime_error("Delay does not end");
        if (stalled_ > 0) {
            --stalled_;
            return;
        }
        now += qMin(sleepMs, wakeAfter_);
    }
    quint32 now;
    int passes = 0;

private:
    quint32 wakeAfter_;
    int stalled_;
};

// The monotonic clock of the real Delay, moved only by the sleeps. The
// event loop's timer wakes `timerLate` ns after its due time, or earlier when
// an event arrives every `eventEvery` ns; a plain sleep lasts `plainLate` ns
// longer than asked.
class SteppedMonotonic : public WaitSource {
public:
    qint64 now = 0;
    qint64 timerLate = 0;
    qint64 plainLate = 0;
    qint64 eventEvery = 0;  // 0: no events arrive
    int eventPasses = 0;    // passes over the events, in RunEvents and in the event loop
    int calls = 0;
    qint64 longestPlainSleep = 0;

    qint64 Nanoseconds() override { return now; }
    void RunEvents() override
    {
        Count();
        ++eventPasses;
    }
    void SleepInEvents(qint32 ms) override
    {
        Count();
        ++eventPasses;
        const qint64 due = qint64(ms) * 1'000'000 + timerLate;
        now += eventEvery > 0 ? qMin(due, eventEvery) : due;
    }
    void Sleep(qint64 ns) override
    {
        Count();
        longestPlainSleep = qMax(longestPlainSleep, ns);
        now += ns + plainLate;
    }

private:
    void Count()
    {
        if (++calls > 100000)
            throw std::runtime_error("Delay does not end");
    }
};

}  // namespace

class DelayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Delay ends at the first counter step past the wait: never earlier,
    // never later, also when the counter wraps during the wait.
    void endsAtFirstTickPastTheWait_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<int>("ms");
        QTest::addColumn<quint32>("wakeAfter");
        QTest::addColumn<int>("stalledPasses");
        QTest::newRow("0 ms") << 1000u << 0 << 1000u << 0;
        QTest::newRow("0 ms, counter slow to move") << 1000u << 0 << 1000u << 3;
        QTest::newRow("10 ms") << 1000u << 10 << 1000u << 0;
        QTest::newRow("10 ms, woken every 3 ms") << 1000u << 10 << 3u << 0;
        QTest::newRow("100 ms, woken every ms") << 1000u << 100 << 1u << 0;
        QTest::newRow("10 ms across the wrap") << 0xFFFFFFFAu << 10 << 1000u << 0;
        QTest::newRow("10 ms across the wrap, woken every 2 ms") << 0xFFFFFFFAu << 10 << 2u << 0;
        QTest::newRow("10 ms ending at the wrap") << 0xFFFFFFF5u << 10 << 1u << 0;
        QTest::newRow("10 ms from the last tick before the wrap") << 0xFFFFFFFFu << 10 << 1u << 0;
    }
    void endsAtFirstTickPastTheWait()
    {
        QFETCH(quint32, start);
        QFETCH(int, ms);
        QFETCH(quint32, wakeAfter);
        QFETCH(int, stalledPasses);
        SteppedTicks ticks(start, wakeAfter, stalledPasses);
        try {
            DelayOnTicks(ticks, ms);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        QCOMPARE(ticks.now - start, quint32(ms) + 1);
        QVERIFY(ticks.passes >= 1);
    }

    // The real Delay ends just past its due time on the monotonic clock,
    // whatever the event loop's timer does, sleeping rather than spinning:
    // the whole milliseconds in the event loop, only the last fraction
    // plainly.
    void monotonicDelayEndsJustPastItsWait_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("timerLate");
        QTest::addColumn<qint64>("plainLate");
        QTest::addColumn<qint64>("eventEvery");
        QTest::addColumn<qint64>("overshootAtMost");
        QTest::newRow("10 ms, punctual timer") << 10 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("10 ms, timer a millisecond late") << 10 << qint64(0) << qint64(1'000'000) << qint64(0) << qint64(0)
                                                         << qint64(1);
        QTest::newRow("10 ms, from an odd start") << 10 << qint64(123'456'789) << qint64(700'000) << qint64(0)
                                                  << qint64(0) << qint64(1);
        QTest::newRow("10 ms, plain sleep 60 us late") << 10 << qint64(0) << qint64(400'000) << qint64(60'000)
                                                       << qint64(0) << qint64(60'001);
        QTest::newRow("10 ms, an event every 3 ms") << 10 << qint64(0) << qint64(0) << qint64(0) << qint64(3'000'000)
                                                    << qint64(1);
        QTest::newRow("100 ms, an event every 0.7 ms") << 100 << qint64(0) << qint64(0) << qint64(0) << qint64(700'000)
                                                       << qint64(1);
        QTest::newRow("1 ms") << 1 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("0 ms") << 0 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("10 ms, late timer beyond the plain tail")
            << 10 << qint64(0) << qint64(3'000'000) << qint64(0) << qint64(0) << qint64(2'500'000);
        QTest::newRow("10 ms after days of uptime") << 10 << qint64(400'000) * 1'000'000'000 << qint64(900'000)
                                                    << qint64(0) << qint64(0) << qint64(1);
    }
    void monotonicDelayEndsJustPastItsWait()
    {
        QFETCH(int, ms);
        QFETCH(qint64, start);
        QFETCH(qint64, timerLate);
        QFETCH(qint64, plainLate);
        QFETCH(qint64, eventEvery);
        QFETCH(qint64, overshootAtMost);
        SteppedMonotonic clock;
        clock.now = start;
        clock.timerLate = timerLate;
        clock.plainLate = plainLate;
        clock.eventEvery = eventEvery;
        try {
            DelayOnMonotonic(clock, ms);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        const qint64 overshoot = clock.now - start - qint64(ms) * 1'000'000;
        QVERIFY2(overshoot > 0, qPrintable(QString::number(overshoot)));
        QVERIFY2(overshoot <= overshootAtMost, qPrintable(QString::number(overshoot)));
        QVERIFY(clock.eventPasses >= 1);
        // No plain sleep longer than the tail kept from the timer and the
        // rounding to whole milliseconds.
        QVERIFY2(clock.longestPlainSleep <= DelayPlainTailNs + 1'000'000, qPrintable(QString::number(clock.longestPlainSleep)));
        // A few sleeps, not a spin: one per early wake-up, and a handful more.
        const qint64 wakeUps = eventEvery > 0 ? qint64(ms) * 1'000'000 / eventEvery + 1 : 0;
        QVERIFY2(clock.calls <= 4 + wakeUps, qPrintable(QString::number(clock.calls)));
    }

    void monotonicDelayOfANegativeWaitRunsEventsOnce()
    {
        SteppedMonotonic clock;
        DelayOnMonotonic(clock, -5);
        QCOMPARE(clock.eventPasses, 1);
        QCOMPARE(clock.now, qint64(0));
    }

    // A take waiting on for a late answer asks at the start, about every
    // millisecond, and once more when the grace time is up.
    void realWaitOnEndsWhenDoneOrAtTheGrace()
    {
        SystemClock clock;
        int asked = 0;
        clock.WaitOn(40, [&] { return ++asked == 3; });
        QCOMPARE(asked, 3);

        asked = 0;
        QElapsedTimer timer;
        timer.start();
        clock.WaitOn(15, [&] {
            ++asked;
            return false;
        });
        QVERIFY(timer.nsecsElapsed() >= 15'000'000);
        QVERIFY2(asked >= 2, qPrintable(QString::number(asked)));
    }

    void realDelayLastsLongerThanItsWait()
    {
        SystemClock clock;
        QElapsedTimer timer;
        timer.start();
        clock.Delay(10);
        QVERIFY2(timer.nsecsElapsed() > 10'000'000, qPrintable(QString::number(timer.nsecsElapsed())));
    }

    void realDelayRunsEvents()
    {
        SystemClock clock;
        bool posted = false;
        QTimer::singleShot(0, this, [&] { posted = true; });
        clock.Delay(0);
        QVERIFY(posted);

        // A timer that falls due during the wait runs inside it.
        bool due = false;
        QTimer::singleShot(5, this, [&] { due = true; });
        clock.Delay(30);
        QVERIFY(due);
    }

    void blockingPauseRunsNoEvents()
    {
        SystemClock clock;
        bool posted = false;
        QTimer::singleShot(0, this, [&] { posted = true; });
        QElapsedTimer timer;
        timer.start();
        clock.BlockingPause();
        QVERIFY(timer.elapsed() >= 20);
        QVERIFY(!posted);
        QCoreApplication::processEvents();
        QVERIFY(posted);
    }
};

QTEST_GUILESS_MAIN(DelayTest)
#include "tst_Delay.moc"
