#include "station/Station.h"

#include "base/Dialogs.h"
#include "config/Choices.h"
#include "files/FileCommands.h"
#include "radio/WriteCommand.h"
#include "station/StationJobs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSerialPortInfo>
#include <QThread>

#include <algorithm>

namespace {
struct StationText {
    Q_DECLARE_TR_FUNCTIONS(Station)
};

// The commands' messages are kept, not shown: the tile says what happened.
class KeptDialogs : public Dialogs {
public:
    void Message(const QString &, const QString &text, MessageIcon) override { messages << text; }
    bool Confirm(const QString &, const QString &) override { return false; }
    std::optional<QString> OpenFileName(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest &) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter &) override { return false; }
    QStringList messages;
};

// Hands what the port's thread tells over to the station's thread.
class StationObserver : public JobObserver {
public:
    StationObserver(QObject *station, std::function<void(QString, int, int)> progress)
        : station_(station), progress_(std::move(progress))
    {
    }
    std::unique_ptr<Dialogs> DialogsFor(const PortTarget &) override { return std::make_unique<KeptDialogs>(); }
    void Progress(const PortTarget &, const QString &what, int done, int total) override
    {
        QMetaObject::invokeMethod(station_, [progress = progress_, what, done, total] { progress(what, done, total); },
                                  Qt::QueuedConnection);
    }
    void Note(const PortTarget &, const QString &) override {}
    void Retrying(const PortTarget &, int, int) override {}

private:
    QObject *station_;
    std::function<void(QString, int, int)> progress_;
};

// The ports there are now: the folder's entries, or COM1..COM4 and every
// serial port the system lists (one that is a COM port's device shows as
// that COM port).
QList<PortTarget> PortsNow(const QString &portsFolder)
{
    QList<PortTarget> ports;
    if (!portsFolder.isEmpty()) {
        const QDir folder(portsFolder);
        const QFileInfoList entries =
            folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries)
            if (entry.exists() && !entry.isDir())
                ports << PortTarget{entry.fileName(), entry.absoluteFilePath(), 0};
        return ports;
    }
    for (int n = 1; n <= 4; ++n)
        ports << ComPort(n);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        const PortTarget target{info.portName(), info.portName(), 0};
#else
        const PortTarget target{info.portName(), info.systemLocation(), 0};
#endif
        bool known = false;
        for (const PortTarget &port : ports)
            known = known || port.name.compare(target.name, Qt::CaseInsensitive) == 0 || SameDevice(port, target);
        if (!known)
            ports << target;
    }
    return ports;
}
}  // namespace

QString DoneWord()
{
    return StationText::tr("完成");
}

QString FailedWord()
{
    return StationText::tr("失败");
}

Station::Station(const LineMaker &lines, QObject *parent) : QObject(parent), lines_(lines)
{
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &Station::Poll);
}

Station::~Station()
{
    poll_.stop();
    for (QThread *thread : std::as_const(threads_))
        thread->wait();
    qDeleteAll(threads_);
}

bool Station::LoadFile(const QString &path, QString *reason)
{
    KeptDialogs kept;
    ConfigurationSession session(kept);
    FileCommands files(session, kept);
    const OpenResult opened = files.OpenPath(path);
    if (!opened.opened) {
        if (reason)
            *reason = QStringLiteral("%1 (%2)").arg(kept.messages.join(QLatin1Char(' ')), OpenFailedReason(opened, path));
        return false;
    }
    // A file whose scan settings the write refuses reaches no radio.
    if (!WriteCommand::ScanSettingsSendable(session.Configuration())) {
        if (reason)
            *reason = OutcomeMessage(RadioCommandOutcome::ScanSettingsRejected);
        return false;
    }
    file_ = std::make_unique<SessionSnapshot>(session.Snapshot());
    filePath_ = QFileInfo(path).absoluteFilePath();
    fileSha256_ = FileSha256(path);
    return true;
}

QString Station::FileSummary() const
{
    if (!file_)
        return {};
    const RadioConfiguration &config = file_->configuration;
    int used = 0;
    for (int channel = 1; channel <= ChannelTable::kNormalCount; ++channel)
        used += config.Channels()[channel].IsEmpty() ? 0 : 1;
    return StationText::tr("%1，信道 %2/%3")
        .arg(ShownSettingText(TextSetting::Band, config.Band()))
        .arg(used)
        .arg(ChannelTable::kNormalCount);
}

void Station::SetAutomatic(bool automatic)
{
    automatic_ = automatic;
    for (Tile &tile : tiles_)
        tile.awaitingRemoval = false;
    if (automatic_ && poll_.isActive())
        Poll();
}

void Station::SetJournal(const QString &path)
{
    journalPath_ = path;
    todayDate_ = QDate::currentDate();
    today_ = path.isEmpty() ? QList<QStringList>() : Journal(path).LinesOf(todayDate_);
    emit TodayChanged();
}

bool Station::Ready() const
{
    return NotReadyText().isEmpty();
}

QString Station::NotReadyText() const
{
    if (job_ == StationJob::Read)
        return folder_.isEmpty() ? StationText::tr("请选择读频保存的文件夹") : QString();
    return file_ ? QString() : StationText::tr("请选择配置文件");
}

int Station::DoneToday() const
{
    int count = 0;
    for (const QStringList &cells : today_)
        count += cells.size() > 5 && cells.at(5).startsWith(DoneWord()) ? 1 : 0;
    return count;
}

int Station::FailedToday() const
{
    int count = 0;
    for (const QStringList &cells : today_)
        count += cells.size() > 5 && cells.at(5).startsWith(FailedWord()) ? 1 : 0;
    return count;
}

QString Station::KeyOf(const PortTarget &target)
{
    return target.number > 0 ? target.name : target.device;
}

int Station::IndexOf(const QString &key) const
{
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        if (KeyOf(tiles_.at(i).target) == key)
            return int(i);
    return -1;
}

void Station::RefreshPorts()
{
    const QList<PortTarget> ports = PortsNow(portsFolder_);
    bool changed = false;
    QStringList keys;
    for (const PortTarget &port : ports) {
        keys << KeyOf(port);
        const int index = IndexOf(KeyOf(port));
        const bool present = port.number == 0 || DeviceThere(port);
        if (index < 0) {
            Tile tile;
            tile.target = port;
            tile.present = present;
            tiles_ << tile;
            changed = true;
        } else if (tiles_[index].present != present) {
            SetPresent(index, present);
        }
    }
    // A port that went away: its tile goes, unless it works or shows a result.
    for (qsizetype i = tiles_.size() - 1; i >= 0; --i) {
        Tile &tile = tiles_[i];
        if (keys.contains(KeyOf(tile.target)))
            continue;
        if (tile.busy || !tile.result.isEmpty()) {
            if (tile.present)
                SetPresent(int(i), false);
        } else {
            tiles_.removeAt(i);
            changed = true;
        }
    }
    if (changed) {
        // COM1..COM4 first, then the other ports by name.
        std::stable_sort(tiles_.begin(), tiles_.end(), [](const Tile &a, const Tile &b) {
            const bool comA = a.target.number > 0;
            const bool comB = b.target.number > 0;
            if (comA != comB)
                return comA;
            return comA ? a.target.number < b.target.number : a.target.name < b.target.name;
        });
        emit TilesChanged();
    }
}

void Station::SetPresent(int index, bool present)
{
    Tile &tile = tiles_[index];
    tile.present = present;
    // A radio whose adapter went away has gone with it: the next one that
    // answers there is a new radio.
    if (!present)
        tile.awaitingRemoval = false;
    emit TileChanged(index);
}

void Station::Begin()
{
    RefreshPorts();
    poll_.start();
    if (automatic_)
        Poll();
}

void Station::Poll()
{
    RefreshPorts();
    if (!automatic_ || !Ready())
        return;
    for (qsizetype i = 0; i < tiles_.size(); ++i) {
        const Tile &tile = tiles_.at(i);
        if (tile.busy || !tile.present)
            continue;
        StartRun(int(i), tile.awaitingRemoval ? Run::Look : Run::Job, false);
    }
}

void Station::Start(int index)
{
    if (index < 0 || index >= tiles_.size() || tiles_.at(index).busy || !Ready())
        return;
    StartRun(index, Run::Job, true);
}

void Station::StartAll()
{
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        if (tiles_.at(i).present)
            Start(int(i));
}

void Station::StartRun(int index, Run run, bool manual)
{
    Tile &tile = tiles_[index];
    tile.busy = true;
    const QString key = KeyOf(tile.target);
    const PortTarget target = tile.target;
    const RadioJob job = run == Run::Look ? RadioJob(&AnswersHandshake)
                                          : StationRadioJob({job_, file_ ? *file_ : SessionSnapshot{}, folder_});
    QPointer<Station> self(this);
    auto observer = std::make_shared<StationObserver>(
        this, [self, key](const QString &step, int done, int total) {
            if (self)
                self->Progress(key, step, done, total);
        });
    auto report = std::make_shared<PortReport>();
    JobOptions options;
    options.explain = run == Run::Job;
    // The ports are looked at every 2 s: one that another program holds is
    // never opened, not even to find out why it refuses.
    options.openToDiagnose = false;
    const LineMaker &lines = lines_;
    QThread *thread = QThread::create([=, &lines] { *report = RunJob(target, lines, *observer, job, nullptr, options); });
    threads_ << thread;
    connect(thread, &QThread::finished, this, [this, thread, key, run, manual, report] {
        threads_.removeOne(thread);
        thread->deleteLater();
        Finished(key, run, manual, *report);
    });
    thread->start();
}

void Station::Progress(const QString &key, const QString &step, int done, int total)
{
    const int index = IndexOf(key);
    if (index < 0)
        return;
    Tile &tile = tiles_[index];
    // A block moved: a radio is there, and the tile shows its work from now on.
    tile.state = TileState::Working;
    tile.hint.clear();
    tile.step = step;
    tile.done = done;
    tile.total = total;
    emit TileChanged(index);
}

void Station::Finished(const QString &key, Run run, bool manual, const PortReport &report)
{
    const int index = IndexOf(key);
    if (index < 0)
        return;
    Tile &tile = tiles_[index];
    tile.busy = false;
    if (run == Run::Look) {
        // The radio that was done with is gone once it no longer answers.
        if (report.status != JobStatus::Done)
            tile.awaitingRemoval = false;
        emit TileChanged(index);
        return;
    }
    const bool answered = tile.state == TileState::Working || report.status != JobStatus::NoRadio;
    if (!manual && !answered) {
        // Nobody there yet: the tile keeps what it shows, and says why
        // when it is not only that no radio is on the cable.
        tile.hint = report.cause == JobCause::NoRadio ? QString() : CauseText(report.cause);
        emit TileChanged(index);
        return;
    }
    tile.hint.clear();
    tile.state = report.status == JobStatus::Done ? TileState::Done : TileState::Failed;
    tile.result = report.summary;
    tile.cause = report.cause;
    tile.reached = report.blocksDone;
    tile.blocks = report.blocks;
    tile.awaitingRemoval = automatic_;
    Record(tile, report);
    emit TileChanged(index);
}

void Station::Record(const Tile &tile, const PortReport &report)
{
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.port = tile.target.name;
    entry.job = job_;
    entry.done = report.status == JobStatus::Done;
    if (job_ == StationJob::Read) {
        if (entry.done && !report.results.isEmpty()) {
            entry.file = report.results.first();
            entry.sha256 = FileSha256(entry.file);
        }
    } else {
        entry.file = filePath_;
        entry.sha256 = fileSha256_;
        if (report.status == JobStatus::Done || report.status == JobStatus::Differences)
            entry.differences = int(report.results.size());
    }
    QString result = (entry.done ? DoneWord() : FailedWord()) + StationText::tr("：") + report.summary;
    if (report.cause != JobCause::None)
        result += StationText::tr("（%1）").arg(CauseText(report.cause));
    entry.result = result;
    entry.blocksDone = report.blocksDone;
    entry.blocks = report.blocks;
    entry.tries = report.tries;
    if (todayDate_ != entry.time.date()) {
        todayDate_ = entry.time.date();
        today_.clear();
    }
    today_ << JournalCells(entry);
    if (!journalPath_.isEmpty()) {
        QString reason;
        if (!Journal(journalPath_).Append(entry, &reason))
            emit JournalFailed(reason);
    }
    emit TodayChanged();
}
