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
