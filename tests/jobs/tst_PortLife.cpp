// The life of a station's port on a clock the test sets: each radio gets its
// job once; late answers, one lost answer and slow cables never make a radio
// on its cable look gone; a swap faster than the gone span is not a new
// radio; an adapter pulled is.

#include "jobs/PortLife.h"

#include <QtTest>

namespace {

// One step of a bench at a time (ms since the start):
//   "job+"  the radio answers its job's handshake     "job-"  nobody answers the job
//   "look+" the radio answers a look                   "look-" a look is missed
//   "pull"  the adapter is pulled                      "plug"  the adapter is back
//   "job+pulled" the radio answers its job, then its adapter is pulled before the job ends
// Before each job or look, the port must have said it was due: the test
// fails when the station would have started something else.
struct Step {
    qint64 atMs;
    QString what;
};

using Steps = QList<Step>;

}  // namespace

Q_DECLARE_METATYPE(Steps)

class TestPortLife : public QObject {
    Q_OBJECT
private slots:
    // Automatic mode, the station's poll every 2 s: every row is what the
    // line did, and how many jobs the radios got in all.
    void onceEach_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<PortLife::Phase>("end");

        QTest::newRow("left on its cable for minutes")
            << Steps{{0, "job+"}, {22000, "look+"}, {24000, "look+"}, {26000, "look+"}, {120000, "look+"}}
            << 1 << PortLife::Phase::Done;
        QTest::newRow("one lost answer")
            << Steps{{0, "job+"}, {22000, "look+"}, {24000, "look-"}, {26000, "look+"}, {28000, "look+"}}
            << 1 << PortLife::Phase::Done;
        // Every second look late on a busy machine: never three in a row.
        QTest::newRow("slow cable, busy machine")
            << Steps{{0, "job+"},     {22000, "look-"}, {24000, "look-"}, {26500, "look+"},
                     {28500, "look-"}, {31000, "look-"}, {33000, "look+"}, {35000, "look-"}}
            << 1 << PortLife::Phase::Done;
        // Three misses in a row, but within a second of each other (a poll
        // held back and run late): not yet the span of a radio taken off.
        QTest::newRow("three quick misses")
            << Steps{{0, "job+"}, {22000, "look+"}, {22400, "look-"}, {22800, "look-"}, {23200, "look-"}}
            << 1 << PortLife::Phase::Done;
        QTest::newRow("taken off, next one plugged in after the gone span")
            << Steps{{0, "job+"}, {22000, "look+"}, {24000, "look-"}, {26000, "look-"}, {28000, "look-"},
                     {30000, "job+"}}
            << 2 << PortLife::Phase::Done;
        // The dealer swapped radios between two looks: the new one answers
        // as the old one did and is not written.
        QTest::newRow("swap faster than the gone span")
            << Steps{{0, "job+"}, {22000, "look+"}, {24000, "look-"}, {26000, "look-"}, {28000, "look+"},
                     {30000, "look+"}}
            << 1 << PortLife::Phase::Done;
        QTest::newRow("adapter pulled, plugged back with a new radio")
            << Steps{{0, "job+"}, {22000, "look+"}, {23000, "pull"}, {25000, "plug"}, {26000, "job+"}}
            << 2 << PortLife::Phase::Done;
        QTest::newRow("nobody there yet, then a radio")
            << Steps{{0, "job-"}, {2000, "job-"}, {4000, "job+"}, {26000, "look+"}}
            << 3 << PortLife::Phase::Done;
        // The radio answered, then its adapter went: the next radio there is new.
        QTest::newRow("adapter pulled mid-job")
            << Steps{{0, "job+pulled"}, {22000, "plug"}, {24000, "job+"}} << 2 << PortLife::Phase::Done;
    }
    void onceEach()
    {
        QFETCH(Steps, steps);
        QFETCH(int, jobs);
        QFETCH(PortLife::Phase, end);
        PortLife life;
        int started = 0;
        for (const Step &step : steps) {
            const auto due = [&](PortLife::Due expected) {
                QVERIFY2(life.Next(true) == expected,
                         qPrintable(QStringLiteral("at %1 ms, %2").arg(step.atMs).arg(step.what)));
            };
            if (step.what.startsWith(QLatin1String("job"))) {
                due(PortLife::Due::Job);
                life.JobStarted();
                ++started;
                QCOMPARE(life.Next(true), PortLife::Due::Nothing);
                if (step.what == QLatin1String("job+pulled"))
                    life.SeeAdapter(false);
                life.JobEnded(step.what != QLatin1String("job-"), step.atMs + 20000);
            } else if (step.what.startsWith(QLatin1String("look"))) {
                due(PortLife::Due::Look);
                life.LookStarted();
                QCOMPARE(life.Next(true), PortLife::Due::Nothing);
                life.LookEnded(step.what == QLatin1String("look+"), step.atMs);
            } else {
                life.SeeAdapter(step.what == QLatin1String("plug"));
            }
        }
        QCOMPARE(started, jobs);
        QCOMPARE(life.State(), end);
    }

    // Choosing another file or job changes nothing here: a radio on its
    // cable stays done, whatever the mode; only a job started by hand runs
    // on it again.
    void doneUntilGone()
    {
        PortLife life;
        life.JobStarted();
        life.JobEnded(true, 1000);
        QCOMPARE(life.State(), PortLife::Phase::Done);
        QCOMPARE(life.Next(true), PortLife::Due::Look);
        QCOMPARE(life.Next(false), PortLife::Due::Look);
        // By hand: the radio is there, the job runs.
        life.JobStarted();
        QCOMPARE(life.State(), PortLife::Phase::Working);
        life.JobEnded(true, 5000);
        QCOMPARE(life.Next(true), PortLife::Due::Look);
        // Manual mode with nobody on the cable: nothing is due.
        PortLife idle;
        QCOMPARE(idle.Next(false), PortLife::Due::Nothing);
        idle.SeeAdapter(false);
        QCOMPARE(idle.Next(true), PortLife::Due::Nothing);
    }

    // The gone rule's two halves, each alone not enough.
    void goneRule_data()
    {
        QTest::addColumn<int>("misses");
        QTest::addColumn<qint64>("spanMs");
        QTest::addColumn<bool>("gone");
        QTest::newRow("three misses over six seconds") << 3 << qint64(6000) << true;
        QTest::newRow("three misses over the span exactly") << 3 << qint64(5000) << true;
        QTest::newRow("two misses over a minute") << 2 << qint64(60000) << false;
        QTest::newRow("five misses within four seconds") << 5 << qint64(4000) << false;
    }
    void goneRule()
    {
        QFETCH(int, misses);
        QFETCH(qint64, spanMs);
        QFETCH(bool, gone);
        PortLife life;
        life.JobStarted();
        life.JobEnded(true, 0);
        bool went = false;
        for (int i = 1; i <= misses; ++i) {
            life.LookStarted();
            went = life.LookEnded(false, spanMs * i / misses);
        }
        QCOMPARE(went, gone);
        QCOMPARE(life.State(), gone ? PortLife::Phase::Waiting : PortLife::Phase::Done);
    }
};

QTEST_GUILESS_MAIN(TestPortLife)
#include "tst_PortLife.moc"
