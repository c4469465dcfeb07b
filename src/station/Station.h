#pragma once

#include "config/ConfigurationSession.h"
#include "jobs/JobRunner.h"
#include "jobs/Journal.h"
#include "jobs/Outcome.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QThread;

// What a tile shows of its port.
enum class TileState {
    Waiting,  // no radio yet, or the last one's result stays shown (see `hasResult`)
    Working,  // a radio answered and its job runs
    Done,     // the last radio's job did what it was asked
    Failed,   // the last radio's job failed
};

struct Tile {
    PortTarget target;
    bool present = true;          // the port is there now (an adapter can be pulled)
    TileState state = TileState::Waiting;
    QString step;                 // the block step that runs ("写频", "读频")
    int done = 0;                 // blocks of the step so far
    int total = 0;
    QString result;               // what became of the last radio
    JobCause cause = JobCause::None;
    int reached = 0;              // blocks of the last radio's read or write that the radio took
    int blocks = 0;
    QString hint;                 // while waiting: why nothing answers (the port is held)
    bool busy = false;            // a job or a look for the radio runs on the port
    bool awaitingRemoval = false; // automatic mode: the last radio is still to go away
};

// The programming station's work, without its window: the ports, one tile
// each, the job and its configuration, the automatic mode that starts each
// radio as it answers, and the journal. Every port's exchange runs in its own
// thread through the job runner; everything here is in the thread that made
// the station.
class Station : public QObject {
    Q_OBJECT
public:
    explicit Station(const LineMaker &lines, QObject *parent = nullptr);
    // Waits for the exchanges that still run.
    ~Station() override;

    // The configuration the jobs write or compare, opened as the window's
    // Open opens it. False with the reason when it cannot be used.
    bool LoadFile(const QString &path, QString *reason = nullptr);
    const QString &FilePath() const { return filePath_; }
    // "400-470MHz，信道 12/16".
    QString FileSummary() const;

    void SetJob(StationJob job) { job_ = job; }
    StationJob Job() const { return job_; }
    // Where a read saves each radio.
    void SetFolder(const QString &folder) { folder_ = folder; }
    const QString &Folder() const { return folder_; }
    // Automatic mode: every idle port is tried at a calm pace.
    void SetAutomatic(bool automatic);
    bool Automatic() const { return automatic_; }
    // The journal every finished job goes into; empty for none. Today's
    // lines already in the file are read into Today().
    void SetJournal(const QString &path);
    const QString &JournalPath() const { return journalPath_; }
    // Only the entries of this folder are ports (links to the devices), for
    // benches and tests; empty: the system's ports and COM1..COM4.
    void SetPortsFolder(const QString &folder) { portsFolder_ = folder; }

    // Whether a job can start: a configuration for write and verify, a
    // folder for read.
    bool Ready() const;
    // What is missing before a job can start; empty when Ready().
    QString NotReadyText() const;

    const QList<Tile> &Tiles() const { return tiles_; }
    // The lines of today's jobs (the journal's cells) and the totals.
    const QList<QStringList> &Today() const { return today_; }
    int DoneToday() const;
    int FailedToday() const;

    // Lists the ports again: new ones get a tile; a tile whose port went
    // away stays while it shows a result.
    void RefreshPorts();
    // Starts the job on one port (manual mode), or on every idle port.
    void Start(int index);
    void StartAll();
    // Starts the polling: the ports every 2 s and, in automatic mode, the
    // idle ports.
    void Begin();
    // One poll: the ports, and in automatic mode a try on each idle port.
    void Poll();

    static constexpr int kPollMs = 2000;

signals:
    void TilesChanged();
    void TileChanged(int index);
    void TodayChanged();
    // The journal refused a line.
    void JournalFailed(const QString &reason);

private:
    enum class Run { Job, Look };
    void StartRun(int index, Run run, bool manual);
    void Finished(const QString &key, Run run, bool manual, const PortReport &report);
    void Progress(const QString &key, const QString &step, int done, int total);
    void Record(const Tile &tile, const PortReport &report);
    int IndexOf(const QString &key) const;
    void SetPresent(int index, bool present);
    static QString KeyOf(const PortTarget &target);

    const LineMaker &lines_;
    QList<Tile> tiles_;
    QList<QThread *> threads_;
    QTimer poll_;
    StationJob job_ = StationJob::WriteVerify;
    bool automatic_ = false;
    QString folder_;
    QString filePath_;
    QString fileSha256_;
    std::unique_ptr<SessionSnapshot> file_;
    QString journalPath_;
    QString portsFolder_;
    QList<QStringList> today_;
    QDate todayDate_;
};

// The result cell's first word for a job that did what it was asked, and for
// one that failed: "完成" / "失败".
QString DoneWord();
QString FailedWord();
