#include "station/widgets/StationWindow.h"

#include "base/Dialogs.h"
#include "base/Language.h"
#include "shell/HelpFolder.h"
#include "shell/widgets/HelpWindow.h"
#include "station/widgets/PortTile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTileColumns = 4;
constexpr int kTileHeight = 230;
// The journal's columns of the configuration file and its SHA-256.
constexpr int kFileColumn = 3;
constexpr int kShaColumn = 4;
// The result's column in today's list, which leaves out those two.
constexpr int kResultColumn = 3;
}  // namespace

StationWindow::StationWindow(Station &station, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), station_(station), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("StationWindow"));
    setWindowTitle(tr("QX-914B 编程站"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *fileRow = new QHBoxLayout;
    auto *fileButton = new QPushButton(tr("配置文件..."), central);
    fileButton->setObjectName(QStringLiteral("ChooseFile"));
    fileLabel_ = new QLabel(central);
    fileLabel_->setObjectName(QStringLiteral("FileLabel"));
    QFont big = fileLabel_->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    fileLabel_->setFont(big);
    fileRow->addWidget(fileButton);
    fileRow->addWidget(fileLabel_, 1);
    layout->addLayout(fileRow);

    auto *jobRow = new QHBoxLayout;
    jobRow->addWidget(new QLabel(tr("任务:"), central));
    job_ = new QComboBox(central);
    job_->setObjectName(QStringLiteral("JobChoice"));
    for (StationJob job : {StationJob::WriteVerify, StationJob::Verify, StationJob::Read})
        job_->addItem(StationJobText(job), int(job));
    jobRow->addWidget(job_);
    folderButton_ = new QPushButton(tr("保存到..."), central);
    folderButton_->setObjectName(QStringLiteral("ChooseFolder"));
    folderLabel_ = new QLabel(central);
    jobRow->addWidget(folderButton_);
    jobRow->addWidget(folderLabel_);
    automatic_ = new QCheckBox(tr("自动：接上对讲机就开始"), central);
    automatic_->setObjectName(QStringLiteral("Automatic"));
    jobRow->addWidget(automatic_);
    strict_ = new QCheckBox(tr("严格"), central);
    strict_->setObjectName(QStringLiteral("Strict"));
    strict_->setToolTip(tr("文件中有任何不寻常的值（check 列出的，包括注意）就不写入"));
    jobRow->addWidget(strict_);
    auto *allowButton = new QPushButton(tr("允许清单..."), central);
    allowButton->setObjectName(QStringLiteral("ChooseAllowList"));
    allowLabel_ = new QLabel(central);
    allowLabel_->setObjectName(QStringLiteral("AllowListLabel"));
    jobRow->addWidget(allowButton);
    jobRow->addWidget(allowLabel_);
    startAll_ = new QPushButton(tr("全部开始"), central);
    startAll_->setObjectName(QStringLiteral("StartAll"));
    jobRow->addWidget(startAll_);
    jobRow->addStretch(1);
    auto *journalButton = new QPushButton(tr("记录文件..."), central);
    journalButton->setObjectName(QStringLiteral("ChooseJournal"));
    journalLabel_ = new QLabel(central);
    journalLabel_->setObjectName(QStringLiteral("JournalLabel"));
    jobRow->addWidget(journalButton);
    jobRow->addWidget(journalLabel_);
    auto *helpButton = new QPushButton(tr("帮助"), central);
    jobRow->addWidget(helpButton);
    layout->addLayout(jobRow);

    notice_ = new QLabel(central);
    notice_->setObjectName(QStringLiteral("Notice"));
    notice_->setStyleSheet(QStringLiteral("color: #c62828; font-weight: bold;"));
    layout->addWidget(notice_);
    // What the file is written with: the judgement's warnings.
    notes_ = new QLabel(central);
    notes_->setObjectName(QStringLiteral("FileNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(notes_);

    auto *splitter = new QSplitter(Qt::Vertical, central);
    auto *scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    tileArea_ = new QWidget(scroll);
    tileGrid_ = new QGridLayout(tileArea_);
    tileGrid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(tileArea_);
    splitter->addWidget(scroll);

    auto *todayBox = new QWidget(splitter);
    auto *todayLayout = new QVBoxLayout(todayBox);
    todayLayout->setContentsMargins(0, 0, 0, 0);
    totals_ = new QLabel(todayBox);
    totals_->setObjectName(QStringLiteral("Totals"));
    totals_->setFont(big);
    today_ = new QTableWidget(todayBox);
    today_->setObjectName(QStringLiteral("TodayJobs"));
    today_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    today_->verticalHeader()->hide();
    // The journal's columns but the file and its digest, which the top of
    // the window shows.
    QStringList header = JournalHeader();
    for (int column : {kShaColumn, kFileColumn})
        header.removeAt(column);
    today_->setColumnCount(int(header.size()));
    today_->setHorizontalHeaderLabels(header);
    today_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    today_->horizontalHeader()->setSectionResizeMode(kResultColumn, QHeaderView::Stretch);
    today_->setWordWrap(false);
    todayLayout->addWidget(totals_);
    todayLayout->addWidget(today_);
    splitter->addWidget(todayBox);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTileHeight + 40, 300});
    // At least one whole row of tiles stays in view.
    scroll->setMinimumHeight(kTileHeight + 30);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    resize(1100, 760);

    connect(fileButton, &QPushButton::clicked, this, &StationWindow::ChooseFile);
    connect(journalButton, &QPushButton::clicked, this, &StationWindow::ChooseJournal);
    connect(folderButton_, &QPushButton::clicked, this, &StationWindow::ChooseFolder);
    connect(helpButton, &QPushButton::clicked, this, &StationWindow::ShowHelp);
    connect(allowButton, &QPushButton::clicked, this, &StationWindow::ChooseAllowList);
    connect(job_, &QComboBox::currentIndexChanged, this, [this] {
        const auto job = StationJob(job_->currentData().toInt());
        if (job != station_.Job() && ChangeLeavesRadios(tr("换成“%1”").arg(StationJobText(job))))
            station_.SetJob(job);
        ShowSettings();
    });
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        station_.SetAutomatic(on);
        ShowSettings();
    });
    connect(strict_, &QCheckBox::toggled, this, [this](bool on) {
        station_.SetStrict(on);
        ShowSettings();
    });
    connect(&station_, &Station::SettingsChanged, this, &StationWindow::ShowSettings);
    connect(&station_, &Station::Idle, this, [this] {
        if (!closeWhenIdle_)
            return;
        closing_ = true;
        close();
    });
    connect(startAll_, &QPushButton::clicked, &station_, &Station::StartAll);
    connect(&station_, &Station::TilesChanged, this, &StationWindow::ShowTiles);
    connect(&station_, &Station::TileChanged, this, &StationWindow::ShowTile);
    connect(&station_, &Station::TodayChanged, this, &StationWindow::ShowToday);
    connect(&station_, &Station::JournalFailed, this, [this](const QString &reason) {
        notice_->setText(tr("记录文件写不进去: %1").arg(reason));
        notice_->setVisible(true);
    });
    ShowSettings();
    ShowToday();
}

void StationWindow::ShowSettings()
{
    const QSignalBlocker blockJob(job_);
    const QSignalBlocker blockAutomatic(automatic_);
    const QSignalBlocker blockStrict(strict_);
    job_->setCurrentIndex(job_->findData(int(station_.Job())));
    automatic_->setChecked(station_.Automatic());
    strict_->setChecked(station_.Strict());
    allowLabel_->setText(station_.AllowListPath().isEmpty() ? tr("（无）")
                                                            : QFileInfo(station_.AllowListPath()).fileName());
    allowLabel_->setToolTip(QDir::toNativeSeparators(station_.AllowListPath()));
    notes_->setText(station_.FileNotes().isEmpty() || station_.Job() == StationJob::Read
                        ? QString()
                        : tr("写入时带有 %1 个提示: %2").arg(station_.FileNotes().size()).arg(station_.FileNotes().join(tr("；"))));
    notes_->setVisible(!notes_->text().isEmpty());
    const bool read = station_.Job() == StationJob::Read;
    folderButton_->setVisible(read);
    folderLabel_->setVisible(read);
    folderLabel_->setText(station_.Folder().isEmpty() ? tr("（未选择）") : station_.Folder());
    startAll_->setEnabled(!station_.Automatic());
    journalLabel_->setText(station_.JournalPath().isEmpty() ? tr("（不记录）")
                                                            : QFileInfo(station_.JournalPath()).fileName());
    QStringList notice;
    if (!station_.NotReadyText().isEmpty())
        notice << station_.NotReadyText();
    if (station_.LinesWaiting() > 0)
        notice << tr("%1 行还没有写进记录文件，记录文件能写时会补上").arg(station_.LinesWaiting());
    notice_->setText(notice.join(QLatin1Char('\n')));
    notice_->setVisible(!notice_->text().isEmpty());
    ShowFile();
    for (int i = 0; i < tiles_.size(); ++i)
        ShowTile(i);
}

void StationWindow::ShowFile()
{
    if (station_.FilePath().isEmpty())
        fileLabel_->setText(tr("没有配置文件"));
    else
        fileLabel_->setText(QStringLiteral("%1    %2").arg(QFileInfo(station_.FilePath()).fileName(),
                                                         station_.FileSummary()));
}

void StationWindow::ChooseFile()
{
    const std::optional<QString> path = dialogs_.OpenFileName(
        {tr("选择配置文件"), tr("对讲机文件(*.zlt)"), QStringLiteral("*.zlt"), station_.FilePath()});
    if (!path)
        return;
    if (!ChangeLeavesRadios(tr("换成配置文件 %1").arg(QFileInfo(*path).fileName())))
        return;
    QString reason;
    if (!station_.LoadFile(*path, &reason))
        dialogs_.Message(tr("系统信息"), tr("这个配置文件不能用: %1").arg(reason), MessageIcon::Warning);
    ShowSettings();
}

void StationWindow::ChooseAllowList()
{
    const std::optional<QString> path = dialogs_.OpenFileName(
        {tr("选择允许清单"), tr("允许清单(*.txt *.allow)"), QStringLiteral("*.txt *.allow"), station_.AllowListPath()});
    if (!path)
        return;
    QString reason;
    if (!station_.SetAllowList(*path, &reason))
        dialogs_.Message(tr("系统信息"), tr("这个允许清单不能用: %1").arg(reason), MessageIcon::Warning);
    ShowSettings();
}

bool StationWindow::ChangeLeavesRadios(const QString &change)
{
    const int radios = station_.RadiosOnCables();
    if (radios == 0)
        return true;
    return dialogs_.Confirm(tr("请确认"),
                            tr("%1 台对讲机还接在写频线上。%2 只对之后接上的对讲机有效："
                               "线上的这 %1 台保留它们已经得到的配置，不会再写。要继续吗？")
                                .arg(radios)
                                .arg(change));
}

void StationWindow::ChooseJournal()
{
    const std::optional<QString> path = dialogs_.SaveFileName(
        {tr("选择记录文件"), tr("记录文件(*.csv)"), QStringLiteral("*.csv"), station_.JournalPath()});
    if (!path)
        return;
    QString reason;
    if (!station_.SetJournal(*path, &reason, false))
        dialogs_.Message(tr("系统信息"), tr("这个记录文件不能用: %1").arg(reason), MessageIcon::Warning);
    ShowSettings();
}

void StationWindow::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("读频保存到"), station_.Folder());
    if (folder.isEmpty())
        return;
    station_.SetFolder(folder);
    ShowSettings();
}

void StationWindow::ShowTiles()
{
    qDeleteAll(tiles_);
    tiles_.clear();
    const QList<Tile> &tiles = station_.Tiles();
    for (int i = 0; i < tiles.size(); ++i) {
        auto *tile = new PortTile(tileArea_);
        tile->setObjectName(QStringLiteral("Tile%1").arg(i + 1));
        tileGrid_->addWidget(tile, i / kTileColumns, i % kTileColumns);
        connect(tile, &PortTile::StartClicked, this, [this, i] { station_.Start(i); });
        tiles_ << tile;
        ShowTile(i);
    }
}

void StationWindow::ShowTile(int index)
{
    if (index < 0 || index >= tiles_.size() || index >= station_.Tiles().size())
        return;
    const Tile &tile = station_.Tiles().at(index);
    // By hand where a person starts the jobs; in automatic mode only again
    // on a radio that failed and is still on its cable.
    const bool startable = station_.Ready()
                           && (!station_.Automatic() || (tile.RadioOn() && tile.state == TileState::Failed));
    tiles_.at(index)->Show(tile, startable);
}

void StationWindow::ShowToday()
{
    const QList<QStringList> &lines = station_.Today();
    today_->setRowCount(int(lines.size()));
    // The newest job first.
    for (int row = 0; row < lines.size(); ++row) {
        QStringList cells = lines.at(lines.size() - 1 - row);
        for (int column : {kShaColumn, kFileColumn})
            if (column < cells.size())
                cells.removeAt(column);
        for (int column = 0; column < today_->columnCount(); ++column)
            today_->setItem(row, column, new QTableWidgetItem(column < cells.size() ? cells.at(column) : QString()));
    }
    totals_->setText(tr("今天: 完成 %1 台，失败 %2 台").arg(station_.DoneToday()).arg(station_.FailedToday()));
}

void StationWindow::ShowHelp()
{
    const QString folder = HelpPagesFolder(HelpFolder());
    const QString topic = QStringLiteral("编程站.htm");
    if (!QFileInfo(folder + QLatin1Char('/') + topic).isReadable()) {
        dialogs_.Message(tr("系统信息"), tr("找不到帮助文件：") + QDir::toNativeSeparators(folder + QLatin1Char('/') + topic),
                         MessageIcon::Warning);
        return;
    }
    auto *window = new HelpWindow(folder, topic, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void StationWindow::closeEvent(QCloseEvent *event)
{
    if (closing_ || station_.Working() == 0) {
        event->accept();
        return;
    }
    event->ignore();
    switch (dialogs_.AskWhileBusy(tr("请确认"),
                                  tr("%1 台对讲机正在工作。等它们完成再关闭，还是让它们在下一块停下？"
                                     "停下的对讲机只有部分新配置，记录文件会写明停在哪一块。")
                                      .arg(station_.Working()))) {
    case BusyAnswer::Wait:
        closeWhenIdle_ = true;
        station_.Finish(false);
        break;
    case BusyAnswer::Stop:
        closeWhenIdle_ = true;
        station_.Finish(true);
        break;
    case BusyAnswer::Cancel: break;
    }
}

void StationWindow::StopAndClose()
{
    closeWhenIdle_ = true;
    station_.Finish(true);
}
