#include "station/Station.h"

#include "base/Dialogs.h"
#include "base/OutputFile.h"
#include "config/Choices.h"
#include "files/FileCommands.h"
#include "files/WriteJudgement.h"
#include "radio/RadioLink.h"
#include "station/HeldPort.h"
#include "station/StationJobs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

namespace {
struct StationText {
    Q_DECLARE_TR_FUNCTIONS(Station)
};

// How many of the values that refuse a file the reason names.
constexpr int kRefusalsNamed = 3;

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

// Opens `path` into `session` as the window's Open opens it; nothing when it
// opened, else why not in the command line's words: the window's message
// and the reason ("对讲机文件打开失败! (不是 QX-914B 配置文件：...)").
std::optional<QString> OpenedWithReason(ConfigurationSession &session, KeptDialogs &kept, const QString &path)
{
    FileCommands files(session, kept);
    const OpenResult opened = files.OpenPath(path);
    if (opened.opened)
        return std::nullopt;
    return QStringLiteral("%1 (%2)").arg(kept.messages.join(QLatin1Char(' ')), OpenFailedReason(opened, path));
}

// Hands what the port's thread tells over to the station's thread, and
// remembers whether a block moved (a radio answered its handshake).
class StationObserver : public JobObserver {
public:
    StationObserver(QObject *station, std::function<void(QString, int, int)> progress)
        : station_(station), progress_(std::move(progress))
    {
    }
    std::unique_ptr<Dialogs> DialogsFor(const PortTarget &) override { return std::make_unique<KeptDialogs>(); }
    void Progress(const PortTarget &, const QString &what, int done, int total) override
    {
        moved = true;
        QMetaObject::invokeMethod(station_, [progress = progress_, what, done, total] { progress(what, done, total); },
                                  Qt::QueuedConnection);
    }
    void Note(const PortTarget &, const QString &) override {}
    void Retrying(const PortTarget &, int, int) override {}

    std::atomic<bool> moved{false};

private:
    QObject *station_;
    std::function<void(QString, int, int)> progress_;
};

// The ports there are now: the folder's entries, or COM1..COM4 and every
// serial port the system lists (one that is a COM port's device shows as
// that COM port). Ports are told apart by their device: of two entries that
// lead to one device only the first (by name) is a port, so no radio is
// seen twice.
QList<PortTarget> PortsNow(const QString &portsFolder)
{
    QList<PortTarget> ports;
    const auto add = [&](const PortTarget &target) {
        for (const PortTarget &port : std::as_const(ports))
            if (port.name.compare(target.name, Qt::CaseInsensitive) == 0 || SameDevice(port, target))
                return;
        ports << target;
    };
    if (!portsFolder.isEmpty()) {
        const QDir folder(portsFolder);
        const QFileInfoList entries =
            folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries)
            if (entry.exists() && !entry.isDir())
                add(PortTarget{entry.fileName(), entry.absoluteFilePath(), 0});
        return ports;
    }
    for (int n = 1; n <= 4; ++n)
        ports << ComPort(n);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        add(PortTarget{info.portName(), info.portName(), 0});
#else
        add(PortTarget{info.portName(), info.systemLocation(), 0});
#endif
    }
    return ports;
}

// Whether port `a` comes before port `b`: by name, with the numbers in
// them as numbers, so that ttyUSB2 comes before ttyUSB10.
bool PortNameBefore(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            // Without their leading zeros, a longer number is the larger.
            const QString numberA = a.mid(i, endA - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            const QString numberB = b.mid(j, endB - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA;
            j = endB;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j);
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j || (a.size() - i == b.size() - j && a < b);
}

// What became of each radio in `lines` (the journal's cells, in order):
// a line on the radio of the port's line before counts for that radio, with
// its result; a job on which no radio answered (it failed with no block
// reached) is no radio.
struct RadioTotals {
    int done = 0;
    int failed = 0;
};
RadioTotals TotalsOf(const QList<QStringList> &lines, const QString &doneWord, const QString &failedWord)
{
    QList<bool> radios;                // done, by radio
    QHash<QString, qsizetype> latest;  // a port's last radio
    for (const QStringList &cells : lines) {
        const QString &result = cells.at(Cell(JournalColumn::Result));
        const bool done = result.startsWith(doneWord);
        if (!done && !result.startsWith(failedWord))
            continue;
        const QString &port = cells.at(Cell(JournalColumn::Port));
        const bool same = !cells.at(Cell(JournalColumn::SameRadio)).isEmpty();
        if (same && latest.contains(port)) {
            radios[latest.value(port)] = done;
            continue;
        }
        if (!done && cells.at(Cell(JournalColumn::Reached)).isEmpty())
            continue;
        latest.insert(port, radios.size());
        radios << done;
    }
    RadioTotals totals;
    for (bool done : std::as_const(radios))
        (done ? totals.done : totals.failed) += 1;
    return totals;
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
    clock_.start();
    todayDate_ = QDate::currentDate();
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &Station::Poll);
}

Station::~Station()
{
    poll_.stop();
    stop_ = true;
    // Each waits for its port's thread, whose job stops at its next block.
    qDeleteAll(holders_);
    holders_.clear();
}

bool Station::LoadFile(const QString &path, QString *reason)
{
    KeptDialogs kept;
    ConfigurationSession session(kept);
    if (const std::optional<QString> unopened = OpenedWithReason(session, kept, path)) {
        if (reason)
            *reason = *unopened;
        return false;
    }
    file_ = std::make_shared<const SessionSnapshot>(session.Snapshot());
    filePath_ = QFileInfo(path).absoluteFilePath();
    fileSha256_ = FileSha256(path);
    Judge();
    emit SettingsChanged();
    if (!fileRefusal_.isEmpty()) {
        if (reason)
            *reason = fileRefusal_;
        return false;
    }
    return true;
}

void Station::Judge()
{
    fileNotes_.clear();
    fileRefusal_.clear();
    if (!file_)
        return;
    const WriteVerdict verdict = JudgeWrite(file_->configuration, allowed_, strict_, false);
    for (const Finding &finding : verdict.warnings)
        fileNotes_ << FindingLine(finding);
    if (verdict.scanSettingsRefused) {
        fileRefusal_ = OutcomeMessage(RadioCommandOutcome::ScanSettingsRejected);
        return;
    }
    if (verdict.refused.isEmpty())
        return;
    QStringList named;
    for (qsizetype i = 0; i < verdict.refused.size() && i < kRefusalsNamed; ++i)
        named << FindingLine(verdict.refused.at(i));
    if (verdict.refused.size() > kRefusalsNamed)
        named << StationText::tr("……（共 %1 个）").arg(verdict.refused.size());
    fileRefusal_ = StationText::tr("文件中有 %1 个值不能写入对讲机: %2")
                       .arg(verdict.refused.size())
                       .arg(named.join(StationText::tr("；")));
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

void Station::SetStrict(bool strict)
{
    strict_ = strict;
    Judge();
    emit SettingsChanged();
}

bool Station::SetAllowList(const QString &path, QString *reason)
{
    if (path.isEmpty()) {
        allowPath_.clear();
        allowed_.reset();
    } else {
        QString why;
        std::optional<AllowList> list = LoadAllowList(path, why);
        if (!list) {
            if (reason)
                *reason = why;
            return false;
        }
        allowPath_ = QFileInfo(path).absoluteFilePath();
        allowed_ = std::move(list);
    }
    Judge();
    emit SettingsChanged();
    return true;
}

void Station::SetFolder(const QString &folder)
{
    folder_ = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    CheckFolders();
    emit SettingsChanged();
}

void Station::SetSheets(const SheetOutput &sheets)
{
    sheets_ = sheets;
    if (!sheets_.folder.isEmpty())
        sheets_.folder = QFileInfo(sheets_.folder).absoluteFilePath();
    CheckFolders();
    emit SettingsChanged();
}

void Station::CheckFolders()
{
    folderProblem_.clear();
    sheetsProblem_ = SheetOutputProblem(sheets_);
    if (folder_.isEmpty())
        return;
    // A file of the name a read would give, made and taken away again.
    const QString probe = QDir(folder_).filePath(ReadFileName(QStringLiteral("check"), QDateTime::currentDateTime()));
    if (const std::optional<OutputRefusal> refused = OutputRefused(probe, OutputMode::Replace))
        folderProblem_ = refused->reason;
}

void Station::SetAutomatic(bool automatic)
{
    automatic_ = automatic;
    // Radios on their cables stay as they are: done with what they got.
    if (automatic_ && poll_.isActive())
        Poll();
}

bool Station::SetJournal(const QString &path, QString *reason, bool keepRefused)
{
    if (path.isEmpty()) {
        journalPath_.clear();
        journalProblem_.clear();
        today_.clear();
        emit TodayChanged();
        emit SettingsChanged();
        return true;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString why;
    const bool usable = Journal(absolute).Check(&why);
    if (!usable) {
        if (reason)
            *reason = why;
        if (!keepRefused)
            return false;
    }
    journalPath_ = absolute;
    journalProblem_ = usable ? QString() : why;
    todayDate_ = QDate::currentDate();
    today_ = usable ? Journal(absolute).LinesOf(todayDate_) : QList<QStringList>();
    // Lines the journal in use did not take go into this one.
    if (usable)
        WriteWaitingLines();
    emit TodayChanged();
    emit SettingsChanged();
    return usable;
}

bool Station::Ready() const
{
    return NotReadyText().isEmpty();
}

QString Station::NotReadyText() const
{
    if (finishing_)
        return StationText::tr("正在结束，不再开始新的任务");
    if (!journalPath_.isEmpty() && !journalProblem_.isEmpty())
        return StationText::tr("记录文件写不进去，不开始任何任务: %1").arg(journalProblem_);
    if (!sheetsProblem_.isEmpty())
        return StationText::tr("每台对讲机的报表出不去，不开始任何任务: %1").arg(sheetsProblem_);
    if (job_ == StationJob::Read) {
        if (folder_.isEmpty())
            return StationText::tr("请选择读频保存的文件夹");
        if (!folderProblem_.isEmpty())
            return StationText::tr("读频保存的文件夹不能用: %1").arg(folderProblem_);
        return {};
    }
    if (!file_)
        return StationText::tr("请选择配置文件");
    if (!fileRefusal_.isEmpty())
        return StationText::tr("这个配置文件不写入任何对讲机: %1").arg(fileRefusal_);
    return {};
}

int Station::DoneToday() const
{
    return TotalsOf(today_, DoneWord(), FailedWord()).done;
}

int Station::FailedToday() const
{
    return TotalsOf(today_, DoneWord(), FailedWord()).failed;
}

QList<QStringList> Station::Lines(const std::optional<QDate> &day, const QString &search) const
{
    if (day && *day == todayDate_) {
        QList<QStringList> found;
        for (const QStringList &cells : today_)
            if (JournalLineFound(cells, search))
                found << cells;
        return found;
    }
    if (journalPath_.isEmpty())
        return {};
    return Journal(journalPath_).LinesOf(day, search);
}

int Station::RadiosOnCables() const
{
    int count = 0;
    for (const Tile &tile : tiles_)
        count += tile.RadioOn() || tile.life.State() == PortLife::Phase::Working ? 1 : 0;
    return count;
}

int Station::Working() const
{
    int count = 0;
    for (const Tile &tile : tiles_)
        count += tile.life.State() == PortLife::Phase::Working ? 1 : 0;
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
            tile.life.SeeAdapter(present);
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
        if (tile.Busy() || tile.holding || !tile.result.isEmpty()) {
            if (tile.present)
                SetPresent(int(i), false);
        } else {
            delete holders_.take(KeyOf(tile.target));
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
            return comA ? a.target.number < b.target.number : PortNameBefore(a.target.name, b.target.name);
        });
        emit TilesChanged();
    }
}

void Station::SetPresent(int index, bool present)
{
    Tile &tile = tiles_[index];
    tile.present = present;
    // A radio whose adapter went away has gone with it: the next one that
    // answers there is a new radio. The port is free again meanwhile.
    tile.life.SeeAdapter(present);
    if (!present) {
        tile.held = false;
        if (HeldPort *holder = holders_.value(KeyOf(tile.target)))
            holder->Release();
    }
    emit TileChanged(index);
}

void Station::Begin()
{
    RefreshPorts();
    poll_.start();
    Poll();
}

void Station::Poll()
{
    RefreshPorts();
    if (!journalProblem_.isEmpty() || !waiting_.isEmpty())
        WriteWaitingLines();
    if (!folderProblem_.isEmpty() || !sheetsProblem_.isEmpty()) {
        CheckFolders();
        if (folderProblem_.isEmpty() && sheetsProblem_.isEmpty())
            emit SettingsChanged();
    }
    if (finishing_)
        return;
    for (qsizetype i = 0; i < tiles_.size(); ++i) {
        const Tile &tile = tiles_.at(i);
        if (!tile.present || tile.Busy() || tile.holding)
            continue;
        // A port is held before anything is sent through it.
        if (!tile.held) {
            Hold(int(i));
            continue;
        }
        switch (tile.life.Next(automatic_ && Ready())) {
        case PortLife::Due::Job: StartRun(int(i), Run::Job, false); break;
        case PortLife::Due::Look: StartRun(int(i), Run::Look, false); break;
        case PortLife::Due::Nothing: break;
        }
    }
}

void Station::Start(int index)
{
    if (index < 0 || index >= tiles_.size() || tiles_.at(index).Busy() || !Ready())
        return;
    StartRun(index, Run::Job, true);
}

void Station::StartAll()
{
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        if (tiles_.at(i).present)
            Start(int(i));
}

void Station::Finish(bool stop)
{
    finishing_ = true;
    poll_.stop();
    if (stop)
        stop_ = true;
    emit SettingsChanged();
    IdleWhenDone();
}

bool Station::Busy() const
{
    for (const Tile &tile : tiles_)
        if (tile.Busy() || tile.holding)
            return true;
    return false;
}

void Station::IdleWhenDone()
{
    if (finishing_ && !Busy())
        emit Idle();
}

HeldPort *Station::HolderOf(int index, QString *reason)
{
    const Tile &tile = tiles_.at(index);
    const QString key = KeyOf(tile.target);
    HeldPort *holder = holders_.value(key);
    if (!holder) {
        holder = new HeldPort(tile.target, lines_, this);
        holders_.insert(key, holder);
    }
    return holder->Start(reason) ? holder : nullptr;
}

void Station::Hold(int index)
{
    Tile &tile = tiles_[index];
    const QString key = KeyOf(tile.target);
    // Bytes go only to a serial line: anything else is never opened.
    const PortTrouble device = SerialDeviceTrouble(tile.target.device);
    if (device.problem != PortProblem::None) {
        Held(key, false, device);
        return;
    }
    QString reason;
    HeldPort *holder = HolderOf(index, &reason);
    if (!holder) {
        tile.hint = reason;
        emit TileChanged(index);
        return;
    }
    tile.holding = true;
    QPointer<Station> self(this);
    holder->Run({}, [self, key](const PortReport &, const HeldPort::Holding &holding) {
        if (!self)
            return;
        self->Held(key, holding.held, holding.trouble);
        self->IdleWhenDone();
        // Held now: what is due starts at once rather than a poll later.
        const int now = self->IndexOf(key);
        if (holding.held && now >= 0 && !self->finishing_) {
            const Tile &held = self->tiles_.at(now);
            if (!held.Busy() && held.life.Next(self->automatic_ && self->Ready()) == PortLife::Due::Job)
                self->StartRun(now, Run::Job, false);
        }
    });
}

void Station::Held(const QString &key, bool held, const PortTrouble &trouble)
{
    const int index = IndexOf(key);
    if (index < 0)
        return;
    Tile &tile = tiles_[index];
    tile.holding = false;
    const bool changed = tile.held != held || tile.trouble != trouble;
    tile.held = held;
    tile.trouble = held ? PortTrouble{} : trouble;
    if (!held && trouble.problem != PortProblem::None)
        tile.hint = PortTroubleText(trouble);
    else if (held && changed)
        tile.hint.clear();
    if (changed)
        emit TileChanged(index);
}

Station::Ran Station::RanNow(const Tile &tile) const
{
    Ran ran;
    ran.job = job_;
    if (job_ != StationJob::Read) {
        ran.file = filePath_;
        ran.sha256 = fileSha256_;
        ran.configuration = file_;
    }
    ran.order = order_;
    // The radio the port's last line was about has not gone.
    ran.sameRadio = tile.RadioOn() && !tile.result.isEmpty();
    return ran;
}

void Station::StartRun(int index, Run run, bool manual)
{
    Tile &tile = tiles_[index];
    const QString key = KeyOf(tile.target);
    const Ran ran = RanNow(tile);
    QString reason;
    HeldPort *holder = HolderOf(index, &reason);
    if (!holder) {
        // No thread for the port (too many open files): the job fails with
        // that reason, and the station goes on with the other ports.
        if (run == Run::Job && manual)
            Ended(index, ran, PortReport{JobStatus::NoRadio, {}, reason});
        tile.hint = reason;
        emit TileChanged(index);
        return;
    }
    const PortTarget target = tile.target;
    RadioJob job;
    if (run == Run::Look) {
        tile.life.LookStarted();
        job = &AnswersHandshake;
    } else {
        tile.life.JobStarted();
        job = StationRadioJob({job_, file_ ? *file_ : SessionSnapshot{}, folder_, skipSame_});
    }
    QPointer<Station> self(this);
    auto observer = std::make_shared<StationObserver>(this, [self, key](const QString &step, int done, int total) {
        if (self)
            self->Progress(key, step, done, total);
    });
    JobOptions options;
    // A look that is not answered listens a little longer: an answer that
    // comes late still says the radio is there.
    options.explain = true;
    // A port that does not open is never opened again just to learn why.
    options.openToDiagnose = false;
    options.patientHandshake = true;
    options.stop = &stop_;
    holder->Run(
        [target, observer, job, options](RadioLink &line, const PortTrouble &trouble) {
            return RunJobOnLine(target, line, trouble, *observer, job, nullptr, options);
        },
        [self, key, run, manual, ran, observer](const PortReport &report, const HeldPort::Holding &holding) {
            if (!self)
                return;
            self->Held(key, holding.held, holding.trouble);
            self->Finished(key, run, manual, ran, report, observer->moved);
            self->IdleWhenDone();
        });
    emit TileChanged(index);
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

void Station::Finished(const QString &key, Run run, bool manual, const Ran &ran, const PortReport &report,
                       bool sawBlocks)
{
    const int index = IndexOf(key);
    if (index < 0)
        return;
    Tile &tile = tiles_[index];
    if (run == Run::Look) {
        // The radio that was done with is gone only after several looks in
        // a row have missed it, or with its adapter. A look answered late,
        // or with other bytes than the handshake accepts, still heard it.
        const bool heard = report.status == JobStatus::Done || report.cause == JobCause::AnswersTooLate
                           || report.cause == JobCause::WrongAnswer;
        tile.life.LookEnded(heard, NowMs());
        emit TileChanged(index);
        return;
    }
    // A radio answered its handshake: a block moved, or the job ended for
    // a reason that only a radio that answered can give.
    const bool answered =
        sawBlocks || (report.status != JobStatus::NoRadio && report.status != JobStatus::Stopped);
    tile.life.JobEnded(answered, NowMs());
    if (!manual && !answered) {
        // Nobody there yet: the tile keeps what it shows of its last radio,
        // and says why when it is not only that no radio is on the cable.
        if (tile.state == TileState::Working)
            tile.state = tile.result.isEmpty() ? TileState::Waiting : tile.state;
        tile.hint = report.cause == JobCause::NoRadio ? QString() : CauseText(report.cause);
        emit TileChanged(index);
        return;
    }
    Ended(index, ran, report);
}

void Station::Ended(int index, const Ran &ran, const PortReport &report)
{
    Tile &tile = tiles_[index];
    // The tile tells what was done to this radio, with the job, file and
    // order it started with, whatever is chosen now.
    tile.job = ran.job;
    tile.file = ran.file;
    tile.sha256 = ran.sha256;
    tile.order = ran.order;
    tile.hint.clear();
    tile.state = report.status == JobStatus::Done ? TileState::Done : TileState::Failed;
    tile.result = report.summary;
    tile.cause = report.cause;
    tile.reached = report.blocksDone;
    tile.blocks = report.blocks;
    tile.alreadyHeld = report.alreadyHeld;
    tile.differences = tile.job == StationJob::Read ? QStringList() : report.results;
    tile.sheet.clear();
    if (tile.job == StationJob::Read && !report.results.isEmpty()) {
        tile.file = report.results.first();
        tile.sha256 = report.status == JobStatus::Done ? FileSha256(tile.file) : QString();
    }
    Record(tile, ran, report);
    if (tile.state == TileState::Done)
        PrintSheet(tile, ran);
    emit TileChanged(index);
    emit RadioEnded(index, tile.state == TileState::Done);
}

void Station::PrintSheet(Tile &tile, const Ran &ran)
{
    if (sheets_.kind == SheetOutput::Kind::None)
        return;
    if (ran.configuration) {
        tile.sheet = PutSheet(sheets_, ran.configuration->configuration, tile.target.name);
        return;
    }
    // A read: the configuration the radio holds, from the file it was saved to.
    KeptDialogs kept;
    ConfigurationSession session(kept);
    if (const std::optional<QString> unopened = OpenedWithReason(session, kept, tile.file))
        tile.sheet = StationText::tr("报表没有打印: %1").arg(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(tile.file), *unopened));
    else
        tile.sheet = PutSheet(sheets_, session.Configuration(), tile.target.name);
}

void Station::Record(const Tile &tile, const Ran &ran, const PortReport &report)
{
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.port = tile.target.name;
    entry.job = tile.job;
    entry.done = report.status == JobStatus::Done;
    // As the system writes paths: "C:\shop\fleet.zlt" on Windows.
    entry.file = QDir::toNativeSeparators(tile.file);
    entry.sha256 = tile.sha256;
    if (tile.job != StationJob::Read && (report.status == JobStatus::Done || report.status == JobStatus::Differences))
        entry.differences = int(report.results.size());
    QString result = (entry.done ? DoneWord() : FailedWord()) + StationText::tr("：") + report.summary;
    if (report.cause != JobCause::None)
        result += StationText::tr("（%1）").arg(CauseText(report.cause));
    entry.result = result;
    entry.blocksDone = report.blocksDone;
    entry.blocks = report.blocks;
    entry.tries = report.tries;
    entry.order = ran.order;
    entry.sameRadio = ran.sameRadio;
    if (todayDate_ != entry.time.date()) {
        todayDate_ = entry.time.date();
        today_.clear();
    }
    today_ << JournalCells(entry);
    if (!journalPath_.isEmpty()) {
        waiting_ << entry;
        WriteWaitingLines();
    }
    emit TodayChanged();
}

void Station::WriteWaitingLines()
{
    if (journalPath_.isEmpty())
        return;
    const Journal journal(journalPath_);
    QString reason;
    if (waiting_.isEmpty()) {
        if (journalProblem_.isEmpty() || !journal.Check(&reason))
            return;
    }
    // In their order; the first one refused keeps itself and those after it.
    while (!waiting_.isEmpty()) {
        if (!journal.Append(waiting_.first(), &reason)) {
            const bool news = journalProblem_ != reason;
            journalProblem_ = reason;
            if (news) {
                emit JournalFailed(reason);
                emit SettingsChanged();
            }
            return;
        }
        waiting_.removeFirst();
    }
    if (!journalProblem_.isEmpty()) {
        journalProblem_.clear();
        emit SettingsChanged();
    }
}
