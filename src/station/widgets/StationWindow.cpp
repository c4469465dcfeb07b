#include "station/widgets/StationWindow.h"

#include "base/Dialogs.h"
#include "base/Language.h"
#include "shell/HelpFolder.h"
#include "shell/widgets/HelpWindow.h"
#include "station/widgets/PortTile.h"

#include <QCheckBox>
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
    connect(job_, &QComboBox::currentIndexChanged, this, [this] {
        station_.SetJob(StationJob(job_->currentData().toInt()));
        ShowSettings();
    });
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        station_.SetAutomatic(on);
        ShowSettings();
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

QString StationWindow::DoneText() const
{
    switch (station_.Job()) {
    case StationJob::WriteVerify: return tr("写频完成，已核对");
    case StationJob::Verify: return tr("核对完成");
    case StationJob::Read: return tr("读频完成，已保存");
    }
    return {};
}

void StationWindow::ShowSettings()
{
    const QSignalBlocker blockJob(job_);
    const QSignalBlocker blockAutomatic(automatic_);
    job_->setCurrentIndex(job_->findData(int(station_.Job())));
    automatic_->setChecked(station_.Automatic());
    const bool read = station_.Job() == StationJob::Read;
    folderButton_->setVisible(read);
    folderLabel_->setVisible(read);
    folderLabel_->setText(station_.Folder().isEmpty() ? tr("（未选择）") : station_.Folder());
    startAll_->setEnabled(!station_.Automatic());
    journalLabel_->setText(station_.JournalPath().isEmpty() ? tr("（不记录）")
                                                            : QFileInfo(station_.JournalPath()).fileName());
    notice_->setText(station_.NotReadyText());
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
    QString reason;
    if (!station_.LoadFile(*path, &reason))
        dialogs_.Message(tr("系统信息"), tr("这个配置文件不能用: %1").arg(reason), MessageIcon::Warning);
    ShowSettings();
}

void StationWindow::ChooseJournal()
{
    const std::optional<QString> path = dialogs_.SaveFileName(
        {tr("选择记录文件"), tr("记录文件(*.csv)"), QStringLiteral("*.csv"), station_.JournalPath()});
    if (!path)
        return;
    station_.SetJournal(*path);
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
    tiles_.at(index)->Show(station_.Tiles().at(index), !station_.Automatic() && station_.Ready(), DoneText());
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
