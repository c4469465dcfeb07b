// The causes of a failed job: what was seen decides, in one order, and each
// cause has its line with what to do in both languages.

#include "jobs/Outcome.h"

#include "base/Language.h"

#include <QtTest>

// Registered with the meta-type system so the data columns below can hold an observation and a
// cause.
Q_DECLARE_METATYPE(JobObservation)
Q_DECLARE_METATYPE(JobCause)

class TestOutcome : public QObject {
    Q_OBJECT
private slots:
    void classify_data()
    {
        QTest::addColumn<JobObservation>("seen");
        QTest::addColumn<JobCause>("cause");
        // Builds an observation for one row; lost is always the opposite of noHandshake, so each
        // failing row either failed at the handshake or was lost mid-job.
        const auto seen = [](bool noHandshake, PortProblem problem, bool gone, bool late, bool rejected) {
            JobObservation o;
            o.noHandshake = noHandshake;
            o.lost = !noHandshake;
            o.openTrouble.problem = problem;
            o.deviceGone = gone;
            o.lateBytes = late;
            o.answerRejected = rejected;
            return o;
        };
        // A default observation, with nothing seen, must give no cause at all.
        QTest::newRow("completed") << JobObservation{} << JobCause::None;
        QTest::newRow("silent handshake") << seen(true, PortProblem::None, false, false, false) << JobCause::NoRadio;
        QTest::newRow("silent mid-job") << seen(false, PortProblem::None, false, false, false)
                                        << JobCause::StoppedAnswering;
        // Late bytes outrank a silent handshake: noHandshake is set here, yet the cause is
        // AnswersTooLate rather than NoRadio.
        QTest::newRow("late handshake") << seen(true, PortProblem::None, false, true, false) << JobCause::AnswersTooLate;
        // Lateness also outranks a rejected answer: answerRejected is true in this row, but the
        // cause stays AnswersTooLate.
        QTest::newRow("late block") << seen(false, PortProblem::None, false, true, true) << JobCause::AnswersTooLate;
        // A device that went away outranks late bytes, so a pulled adapter is reported even when
        // answers also came late.
        QTest::newRow("pulled mid-job") << seen(false, PortProblem::None, true, true, false) << JobCause::AdapterRemoved;
        // With NoDevice and the device gone, the cause is AdapterRemoved rather than a port
        // problem.
        QTest::newRow("nothing at the port") << seen(true, PortProblem::NoDevice, true, false, false)
                                             << JobCause::AdapterRemoved;
        // These three rows differ only in the open trouble's problem, each mapping to its own
        // cause when nothing else was seen.
        QTest::newRow("held") << seen(true, PortProblem::InUse, false, false, false) << JobCause::PortHeld;
        QTest::newRow("not allowed") << seen(true, PortProblem::PermissionDenied, false, false, false)
                                     << JobCause::NoPortRights;
        QTest::newRow("not a serial port") << seen(true, PortProblem::NotSerialPort, false, false, false)
                                           << JobCause::PortRefused;
        // A rejected answer alone, mid-job, with no lateness or missing device, gives WrongAnswer.
        QTest::newRow("rejected answer") << seen(false, PortProblem::None, false, false, true) << JobCause::WrongAnswer;
    }
    void classify()
    {
        QFETCH(JobObservation, seen);
        QFETCH(JobCause, cause);
        QCOMPARE(ClassifyFailure(seen), cause);
    }

    // One line each, cause first, in Chinese and in English.
    void lines_data()
    {
        QTest::addColumn<JobCause>("cause");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("no radio") << JobCause::NoRadio << "端口上没有对讲机应答：检查对讲机已开机、写频线两头插好"
                                  << "No radio answers on the port: check that the radio is on and the cable is "
                                     "plugged in at both ends";
        QTest::newRow("held") << JobCause::PortHeld
                              << "端口被其他程序占用：关闭占用端口的程序（另一个写频软件或串口终端）后再试"
                              << "Another program holds the port: close it (another programming program or a "
                                 "serial terminal), then try again";
        // The group and the command that gives the right, as the README and
        // the manual pages give them.
        QTest::newRow("no rights") << JobCause::NoPortRights
                                   << "没有使用此端口的权限：把用户加入 dialout 组（sudo usermod -aG dialout $USER），"
                                      "然后注销并重新登录"
                                   << "No permission to use the port: add your user to the dialout group (sudo "
                                      "usermod -aG dialout $USER), then log out and in again";
    }
    void lines()
    {
        QFETCH(JobCause, cause);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // UseLanguage returns whether the switch succeeded, so each row compares CauseLine in
        // Chinese and then in English.
        QVERIFY(UseLanguage(Language::Chinese));
        QCOMPARE(CauseLine(cause), chinese);
        QVERIFY(UseLanguage(Language::English));
        QCOMPARE(CauseLine(cause), english);
        // Sets Chinese again after the English check, so the next row and later tests start in
        // Chinese.
        UseLanguage(Language::Chinese);
    }

    void everyCauseSaysWhatToDo()
    {
        // For each listed cause, both the cause text and the remedy must be non-empty.
        for (JobCause cause : {JobCause::NoRadio, JobCause::StoppedAnswering, JobCause::AnswersTooLate,
                               JobCause::AdapterRemoved, JobCause::PortHeld, JobCause::WrongAnswer,
                               JobCause::PortRefused, JobCause::NoPortRights}) {
            QVERIFY(!CauseText(cause).isEmpty());
            QVERIFY(!RemedyText(cause).isEmpty());
        }
        // JobCause::None yields an empty line, so a job that ended well shows no cause.
        QVERIFY(CauseLine(JobCause::None).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOutcome)
#include "tst_Outcome.moc"
