// The job runner as its front ends see it: each port's job in its own
// thread, the observer told of the dialogs, the progress, the tries and the
// end of every port, the reports in the order of the ports, and the cause of
// a failure found from what the port and the line showed.

#include "jobs/JobRunner.h"
#include "jobs/Outcome.h"

#include "base/Dialogs.h"
#include "radio/RadioLink.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {

// A radio on a line that answers every byte with ACK after its handshake
// greeting, or stays silent, or a port that does not open.
enum class LineKind { Answering, Silent, NotOpening, WrongAnswer };

class FakeLine : public RadioLink {
public:
    explicit FakeLine(LineKind kind) : kind_(kind) {}
    bool SetPortNumber(qint16) override { return true; }
    qint16 PortNumber() const override { return 1; }
    bool Open() override { return open_ = kind_ != LineKind::NotOpening; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool Send(quint8) override
    {
        if (!open_)
            return false;
        if (kind_ == LineKind::Answering)
            pending_ = QByteArray(1, '\x06');
        else if (kind_ == LineKind::WrongAnswer)
            pending_ = QByteArray(1, '\x15');
        return true;
    }
    QByteArray TakeReceived() override { return std::exchange(pending_, {}); }

private:
    LineKind kind_;
    bool open_ = false;
    QByteArray pending_;
};

class FakeLines : public LineMaker {
public:
    std::unique_ptr<RadioLink> Make(const PortTarget &target) const override
    {
        return std::make_unique<FakeLine>(kinds.value(target.name, LineKind::Silent));
    }
    QHash<QString, LineKind> kinds;
};

class NoDialogs : public Dialogs {
public:
    void Message(const QString &, const QString &text, MessageIcon) override { messages << text; }
    bool Confirm(const QString &, const QString &) override { return false; }
    std::optional<QString> OpenFileName(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest &) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter &) override { return false; }
    QStringList messages;
};

// Writes down every call with its port and the thread it came from.
class Recorder : public JobObserver {
public:
    std::unique_ptr<Dialogs> DialogsFor(const PortTarget &target) override
    {
        Add(target, QStringLiteral("dialogs"));
        return std::make_unique<NoDialogs>();
    }
    void Progress(const PortTarget &target, const QString &what, int done, int total) override
    {
        Add(target, QStringLiteral("%1 %2/%3").arg(what).arg(done).arg(total));
    }
    void Note(const PortTarget &target, const QString &line) override { Add(target, QStringLiteral("note ") + line); }
    void Retrying(const PortTarget &target, int attempt, int tries) override
    {
        Add(target, QStringLiteral("try %1/%2").arg(attempt).arg(tries));
    }
    void Finished(const PortTarget &target, const PortReport &report) override
    {
        Add(target, QStringLiteral("finished %1").arg(int(report.status)));
    }

    QStringList Calls(const QString &port)
    {
        QMutexLocker lock(&mutex_);
        return calls_.value(port);
    }
    QSet<QThread *> threads;

private:
    void Add(const PortTarget &target, const QString &call)
    {
        QMutexLocker lock(&mutex_);
        calls_[target.name] << call;
        threads << QThread::currentThread();
    }
    QMutex mutex_;
    QHash<QString, QStringList> calls_;
};

PortTarget Port(const QString &name)
{
    return PortTarget{name, QStringLiteral("/nonexistent/") + name, 0};
}

// A job that moves three blocks through the progress, then asks for the
// handshake alone.
PortReport ThreeBlocksThenHandshake(RadioWork &work)
{
    BlockObserver progress = work.Progress(QStringLiteral("写频"), 3);
    for (int i = 0; i < 3; ++i)
        progress(quint16(i * 8), MemoryBlock{});
    return AnswersHandshake(work);
}

}  // namespace

Q_DECLARE_METATYPE(LineKind)
Q_DECLARE_METATYPE(PortProblem)
Q_DECLARE_METATYPE(JobCause)

class TestJobRunner : public QObject {
    Q_OBJECT
private slots:
    // Every port gets its own dialogs, its progress, its tries and one end,
    // in its own thread; the reports keep the order of the ports.
    void observerCalls()
    {
        FakeLines lines;
        lines.kinds = {{QStringLiteral("A"), LineKind::Answering}, {QStringLiteral("B"), LineKind::Silent}};
        Recorder recorder;
        const QList<PortReport> reports =
            RunOnPorts({Port("A"), Port("B")}, lines, recorder, WithRetries(1, &ThreeBlocksThenHandshake));
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(0).status, JobStatus::Done);
        QCOMPARE(reports.at(0).tries, 1);
        QCOMPARE(reports.at(1).status, JobStatus::NoRadio);
        QCOMPARE(reports.at(1).tries, 2);
        QCOMPARE(recorder.Calls("A"), (QStringList{"dialogs", "写频 1/3", "写频 2/3", "写频 3/3", "finished 0"}));
        QCOMPARE(recorder.Calls("B"), (QStringList{"dialogs", "写频 1/3", "写频 2/3", "写频 3/3", "try 2/2", "写频 1/3",
                                                   "写频 2/3", "写频 3/3", "finished 3"}));
        QCOMPARE(recorder.threads.size(), 2);
        QVERIFY(!recorder.threads.contains(QThread::currentThread()));
        // The blocks of the last step are kept for the report; a port where
        // no radio answered reached none.
        QCOMPARE(reports.at(0).blocksDone, 3);
        QCOMPARE(reports.at(0).blocks, 3);
        QCOMPARE(reports.at(1).blocks, 0);
    }

    // What the port and the line showed becomes the cause.
    void causes_data()
    {
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<bool>("explain");
        QTest::addColumn<JobCause>("cause");
        QTest::newRow("answering") << LineKind::Answering << true << JobCause::None;
        QTest::newRow("silent, device gone") << LineKind::Silent << false << JobCause::AdapterRemoved;
        QTest::newRow("not opening, no device") << LineKind::NotOpening << false << JobCause::AdapterRemoved;
        QTest::newRow("wrong answer, device gone first") << LineKind::WrongAnswer << true << JobCause::AdapterRemoved;
    }
    void causes()
    {
        QFETCH(LineKind, kind);
        QFETCH(bool, explain);
        QFETCH(JobCause, cause);
        FakeLines lines;
        lines.kinds = {{QStringLiteral("A"), kind}};
        Recorder recorder;
        JobOptions options;
        options.explain = explain;
        const PortReport report = RunJob(Port("A"), lines, recorder, &AnswersHandshake, nullptr, options);
        QCOMPARE(report.cause, cause);
    }

    // With a device that is there, silence and a rejected answer are told
    // apart.
    void causesWithDevice_data()
    {
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<JobCause>("cause");
        QTest::newRow("silent") << LineKind::Silent << JobCause::NoRadio;
        QTest::newRow("wrong answer") << LineKind::WrongAnswer << JobCause::WrongAnswer;
    }
    void causesWithDevice()
    {
#ifdef Q_OS_WIN
        QSKIP("a device is there on Windows when the system lists its COM port, and no COM port is sure to be there");
#endif
        QFETCH(LineKind, kind);
        QFETCH(JobCause, cause);
        FakeLines lines;
        lines.kinds = {{QStringLiteral("A"), kind}};
        Recorder recorder;
        // A device that is there: the test's own executable stands for it.
        const PortTarget port{QStringLiteral("A"), QCoreApplication::applicationFilePath(), 0};
        const PortReport report = RunJob(port, lines, recorder, &AnswersHandshake);
        QCOMPARE(report.status, JobStatus::NoRadio);
        QCOMPARE(report.cause, cause);
    }

#ifdef Q_OS_UNIX
    // A port that refused to open, looked at without opening it again: a
    // device that is there and may be opened is held by another program.
    void troubleWithoutOpening_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<PortProblem>("problem");
        QTest::newRow("nothing there") << "/nonexistent/ttyUSB0" << PortProblem::NoDevice;
        QTest::newRow("a file") << QCoreApplication::applicationFilePath() << PortProblem::NotSerialPort;
        QTest::newRow("a device") << "/dev/null" << PortProblem::InUse;
    }
    void troubleWithoutOpening()
    {
        QFETCH(QString, device);
        QFETCH(PortProblem, problem);
        QCOMPARE(TroubleWithoutOpening(device).problem, problem);
    }
#endif
};

QTEST_GUILESS_MAIN(TestJobRunner)
#include "tst_JobRunner.moc"
