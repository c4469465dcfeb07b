#pragma once

#include "config/ConfigurationSession.h"
#include "files/AllowList.h"
#include "files/ConfigurationFindings.h"
#include "jobs/JobRunner.h"
#include "jobs/Journal.h"
#include "jobs/Outcome.h"
#include "jobs/PortLife.h"
#include "station/StationSheets.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class HeldPort;

// What a tile shows of its port's last radio.
enum class TileState {
    Waiting,  // no radio yet
    Working,  // a radio answered and its job runs
    Done,     // the last radio's job did what it was asked
    Failed,   // the last radio's job failed
};

struct Tile {
    PortTarget target;
    PortLife life;                // waiting, working, done with the radio still on its cable
    bool present = true;          // the port's device is there now (an adapter can be pulled)
    bool held = false;            // the station holds the port: its line is open
    bool holding = false;         // an open of the port is under way
    PortTrouble trouble;          // why the port is not held, when it is not
    TileState state = TileState::Waiting;
    QString step;                 // the block step that runs ("写频", "读频")
    int done = 0;                 // blocks of the step so far
    int total = 0;
    QString result;               // what became of the last radio
    JobCause cause = JobCause::None;
    int reached = 0;              // blocks of the last radio's read or write that the radio took
    int blocks = 0;
    StationJob job = StationJob::WriteVerify;  // the job the last radio got
    QString file;                 // the configuration it got (a read: the file it was saved to)
    QString sha256;               // that configuration's SHA-256
    QString order;                // the order or customer it belongs to
    bool alreadyHeld = false;     // it already held the file and was not written
    QStringList differences;      // where it differs from the file, in verify's words
    QString sheet;                // what became of its printed sheet; empty without one
    QString hint;                 // while waiting: why nothing answers (the port is held)

    bool Busy() const { return life.Busy(); }
    // The last radio is still on its cable: it gets nothing more until it goes.
    bool RadioOn() const { return life.State() == PortLife::Phase::Done; }
};

// The programming station's work, without its window: the ports, one tile
// each, the job and its configuration, the automatic mode that starts each
// radio once as it is plugged in, and the journal. Every port the station
// uses is held (HeldPort) in a thread of its own for as long as it is there;
// everything here is in the thread that made the station.
class Station : public QObject {
    Q_OBJECT
public:
    explicit Station(const LineMaker &lines, QObject *parent = nullptr);
    // Stops what still runs at its next block and waits for it.
    ~Station() override;

    // The configuration the jobs write or compare, opened as the window's
    // Open opens it and judged as the command line's write judges it (with
    // the station's --strict and --allow). False with the reason when it
    // cannot be opened, or when the judgement refuses it: then no radio is
    // touched until another file is chosen or the judgement changes.
    bool LoadFile(const QString &path, QString *reason = nullptr);
    const QString &FilePath() const { return filePath_; }
    // "400-470MHz，信道 12/16".
    QString FileSummary() const;
    // What the file is written with: the judgement's warnings, in check's words.
    const QStringList &FileNotes() const { return fileNotes_; }
    // Why the judgement refuses the file; empty when it does not.
    const QString &FileRefusal() const { return fileRefusal_; }

    // Write and verify reads each radio first and leaves one that already
    // holds the file's values as it is.
    void SetSkipSame(bool skip) { skipSame_ = skip; }
    bool SkipSame() const { return skipSame_; }
    // The order or customer the next radios belong to (empty for none): it
    // goes into each of their journal lines. Radios already worked on keep
    // the one they got.
    void SetOrder(const QString &order) { order_ = order.trimmed(); }
    const QString &Order() const { return order_; }
    // A sheet per radio that turns green: the configuration report printed,
    // or saved as a PDF into a folder (looked at now, and again at each
    // poll while it cannot be written).
    void SetSheets(const SheetOutput &sheets);
    const SheetOutput &Sheets() const { return sheets_; }

    // Refuse a file with any value that check lists (notes included), as
    // write --strict does. The file is judged again.
    void SetStrict(bool strict);
    bool Strict() const { return strict_; }
    // A shop's allow list (as write --allow), empty for none; the file is
    // judged again. False with the reason when the list cannot be used: the
    // list in use stays.
    bool SetAllowList(const QString &path, QString *reason = nullptr);
    const QString &AllowListPath() const { return allowPath_; }

    void SetJob(StationJob job) { job_ = job; }
    StationJob Job() const { return job_; }
    // Where a read saves each radio, made absolute; looked at now, and again
    // at each poll while it cannot be written.
    void SetFolder(const QString &folder);
    const QString &Folder() const { return folder_; }
    // Automatic mode: every port is tried at a calm pace, and each radio
    // plugged in gets the job once.
    void SetAutomatic(bool automatic);
    bool Automatic() const { return automatic_; }
    // The journal every finished job goes into; empty for none. It is opened
    // and checked now (a new one gets its heading). False with the reason
    // when it cannot be written: from the command line it is kept and no job
    // starts until it can be (looked at again at each poll); from the window
    // (`keepRefused` false) the journal in use stays. Today's lines already
    // in the file are read into Today().
    bool SetJournal(const QString &path, QString *reason = nullptr, bool keepRefused = true);
    const QString &JournalPath() const { return journalPath_; }
    // Only the entries of this folder are ports (links to the devices), for
    // benches and tests; empty: the system's ports and COM1..COM4.
    void SetPortsFolder(const QString &folder) { portsFolder_ = folder; }

    // Whether a job can start: a configuration the judgement accepts for
    // write and verify, a folder that can be written for read, a journal
    // that can be written (when there is one), and the station not closing.
    bool Ready() const;
    // What is missing before a job can start; empty when Ready().
    QString NotReadyText() const;

    const QList<Tile> &Tiles() const { return tiles_; }
    // The lines of today's jobs (the journal's cells) and the totals by
    // radio: a radio started again without being taken off counts once,
    // with the result of its last job; a job on which no radio answered is
    // no radio.
    const QList<QStringList> &Today() const { return today_; }
    int DoneToday() const;
    int FailedToday() const;
    // The journal's lines of `day` (of every day when none) that `search`
    // finds (JournalLineFound); today's from Today().
    QList<QStringList> Lines(const std::optional<QDate> &day, const QString &search) const;
    // Radios on their cables that are being worked on or are done: a new
    // file or job does not touch them.
    int RadiosOnCables() const;
    // Ports whose radio's job runs now.
    int Working() const;
    // Whether a job, a look or the opening of a port runs anywhere.
    bool Busy() const;
    // Lines of the journal that could not be written yet; they are written
    // as soon as the journal takes them again.
    int LinesWaiting() const { return int(waiting_.size()); }

    // Lists the ports again: new ones get a tile; a tile whose port went
    // away stays while it shows a result.
    void RefreshPorts();
    // Starts the job on one port by hand (also on a radio that is done), or
    // on every port whose radio is not being worked on.
    void Start(int index);
    void StartAll();
    // Starts the polling: the ports every 2 s and the jobs and looks that
    // are due.
    void Begin();
    // One poll.
    void Poll();
    // No new job or look from now on; with `stop`, every job that runs stops
    // at its next block and says where. Idle() follows once nothing runs.
    void Finish(bool stop);
    bool Finishing() const { return finishing_; }

    static constexpr int kPollMs = 2000;

signals:
    void TilesChanged();
    void TileChanged(int index);
    void TodayChanged();
    // The file, its judgement, the journal's or the folder's state changed.
    void SettingsChanged();
    // The journal refused a line.
    void JournalFailed(const QString &reason);
    // After Finish: nothing runs any more.
    void Idle();
    // A radio's job ended and is journaled: green (`done`) or red.
    void RadioEnded(int index, bool done);

private:
    enum class Run { Job, Look };
    // What a job started with, whatever is chosen while it runs.
    struct Ran {
        StationJob job = StationJob::WriteVerify;
        QString file;
        QString sha256;
        QString order;
        std::shared_ptr<const SessionSnapshot> configuration;
        bool sameRadio = false;  // on the radio of the port's last line, still on its cable
    };
    Ran RanNow(const Tile &tile) const;
    void StartRun(int index, Run run, bool manual);
    void Hold(int index);
    HeldPort *HolderOf(int index, QString *reason);
    void Finished(const QString &key, Run run, bool manual, const Ran &ran, const PortReport &report, bool sawBlocks);
    void Ended(int index, const Ran &ran, const PortReport &report);
    void PrintSheet(Tile &tile, const Ran &ran);
    void Progress(const QString &key, const QString &step, int done, int total);
    void Record(const Tile &tile, const Ran &ran, const PortReport &report);
    void WriteWaitingLines();
    void Judge();
    void CheckFolders();
    void IdleWhenDone();
    int IndexOf(const QString &key) const;
    void SetPresent(int index, bool present);
    void Held(const QString &key, bool held, const PortTrouble &trouble);
    static QString KeyOf(const PortTarget &target);
    qint64 NowMs() const { return clock_.elapsed(); }

    const LineMaker &lines_;
    QList<Tile> tiles_;
    QHash<QString, HeldPort *> holders_;
    QTimer poll_;
    QElapsedTimer clock_;
    StationJob job_ = StationJob::WriteVerify;
    bool automatic_ = false;
    bool finishing_ = false;
    std::atomic<bool> stop_{false};
    QString folder_;
    QString folderProblem_;
    SheetOutput sheets_;
    QString sheetsProblem_;
    bool skipSame_ = false;
    QString order_;
    QString filePath_;
    QString fileSha256_;
    std::shared_ptr<const SessionSnapshot> file_;
    QStringList fileNotes_;
    QString fileRefusal_;
    bool strict_ = false;
    QString allowPath_;
    std::optional<AllowList> allowed_;
    QString journalPath_;
    QString journalProblem_;
    QList<JournalEntry> waiting_;
    QString portsFolder_;
    QList<QStringList> today_;
    QDate todayDate_;
};

// The result cell's first word for a job that did what it was asked, and for
// one that failed: "完成" / "失败".
QString DoneWord();
QString FailedWord();
