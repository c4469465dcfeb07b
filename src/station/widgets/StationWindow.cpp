/*
 * Builds the station's window: a row for the file and the order, a row for the job, a row of
 * options, a notice and the file's notes, and a vertical splitter with the port tiles above the
 * journal list. The widgets write their changes straight into the Station, and the Station's
 * signals drive the views back. SettingsChanged calls ShowSettings, TilesChanged rebuilds the
 * PortTiles, TileChanged refreshes one tile, and TodayChanged refills the list. ShowSettings
 * blocks the controls' signals while it copies the station's state into them, so showing never
 * writes back. A close while radios work asks whether to wait or stop, then closes on the
 * station's Idle signal.
 */
#include "station/widgets/StationWindow.h"

#include "base/Dialogs.h"
#include "base/Language.h"
#include "shell/HelpFolder.h"
#include "shell/widgets/HelpWindow.h"
#include "station/widgets/PortTile.h"
#include "station/widgets/TileArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The journal's columns that the list shows, in its order.
const QList<JournalColumn> kListed = {JournalColumn::Time,   JournalColumn::Port,    JournalColumn::Job,
                                      JournalColumn::File,   JournalColumn::Order,   JournalColumn::Result,
                                      JournalColumn::Reached, JournalColumn::Differences, JournalColumn::Tries};
// The sheet choices, in the box's order.
enum SheetChoice { kNoSheets, kPrinterSheets, kFolderSheets };

// The system's bell: once for a radio done, twice for one that failed.
void Bell(bool done)
{
    // A radio that is done beeps once. A failed one beeps a second time 300 ms later, on a timer
    // owned by qApp, so it does not depend on this window.
    QApplication::beep();
    if (!done)
        QTimer::singleShot(300, qApp, [] { QApplication::beep(); });
}
}  // namespace

StationWindow::StationWindow(Station &station, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), station_(station), dialogs_(dialogs), chime_(&Bell)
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
    // Ignored horizontally, so a long file name and summary do not widen the window.
    fileLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileRow->addWidget(fileButton);
    fileRow->addWidget(fileLabel_, 1);
    fileRow->addWidget(new QLabel(tr("订单/客户:"), central));
    order_ = new QLineEdit(central);
    order_->setObjectName(QStringLiteral("OrderText"));
    order_->setPlaceholderText(tr("写进每台的记录"));
    order_->setToolTip(tr("这之后的每台对讲机在记录文件中都带上这个订单号或客户名；已经做完的不变"));
    order_->setMinimumWidth(fontMetrics().averageCharWidth() * 22);
    order_->setFont(big);
    fileRow->addWidget(order_);
    layout->addLayout(fileRow);

    auto *jobRow = new QHBoxLayout;
    jobRow->addWidget(new QLabel(tr("任务:"), central));
    job_ = new QComboBox(central);
    job_->setObjectName(QStringLiteral("JobChoice"));
    // Each item holds the job's enum value as data, so ShowSettings finds the row with findData
    // whatever the order of the items.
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

    auto *optionRow = new QHBoxLayout;
    strict_ = new QCheckBox(tr("严格"), central);
    strict_->setObjectName(QStringLiteral("Strict"));
    strict_->setToolTip(tr("文件中有任何不寻常的值（check 列出的，包括注意）就不写入"));
    optionRow->addWidget(strict_);
    auto *allowButton = new QPushButton(tr("允许清单..."), central);
    allowButton->setObjectName(QStringLiteral("ChooseAllowList"));
    allowLabel_ = new QLabel(central);
    allowLabel_->setObjectName(QStringLiteral("AllowListLabel"));
    optionRow->addWidget(allowButton);
    optionRow->addWidget(allowLabel_);
    skipSame_ = new QCheckBox(tr("先读：已有这个文件的不写"), central);
    skipSame_->setObjectName(QStringLiteral("SkipSame"));
    skipSame_->setToolTip(tr("写频前先读对讲机；它已经是文件的配置就不再写"));
    optionRow->addWidget(skipSame_);
    optionRow->addWidget(new QLabel(tr("每台报表:"), central));
    sheets_ = new QComboBox(central);
    sheets_->setObjectName(QStringLiteral("SheetChoice"));
    sheets_->addItems({tr("不打印"), tr("默认打印机"), tr("PDF 存到文件夹...")});
    sheets_->setToolTip(tr("对讲机完成（变绿）时打印它的配置报表，和主窗口打印的一样"));
    sheetsLabel_ = new QLabel(central);
    sheetsLabel_->setObjectName(QStringLiteral("SheetsLabel"));
    optionRow->addWidget(sheets_);
    optionRow->addWidget(sheetsLabel_);
    sound_ = new QCheckBox(tr("提示音"), central);
    sound_->setObjectName(QStringLiteral("Sound"));
    sound_->setToolTip(tr("对讲机完成或失败（变绿或变红）时响一声"));
    sound_->setChecked(true);
    optionRow->addWidget(sound_);
    optionRow->addStretch(1);
    layout->addLayout(optionRow);

    notice_ = new QLabel(central);
    notice_->setObjectName(QStringLiteral("Notice"));
    notice_->setStyleSheet(QStringLiteral("color: #c62828; font-weight: bold;"));
    notice_->setWordWrap(true);
    layout->addWidget(notice_);
    // What the file is written with: the judgement's warnings.
    notes_ = new QLabel(central);
    notes_->setObjectName(QStringLiteral("FileNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(notes_);

    splitter_ = new QSplitter(Qt::Vertical, central);
    tileArea_ = new TileArea(splitter_);
    // Never shorter than one tile at its least size plus 20 pixels, so the splitter cannot squeeze
    // the tiles away.
    tileArea_->setMinimumHeight(PortTile::MinimumTileSize(font()).height() + 20);
    splitter_->addWidget(tileArea_);

    auto *todayBox = new QWidget(splitter_);
    auto *todayLayout = new QVBoxLayout(todayBox);
    todayLayout->setContentsMargins(0, 0, 0, 0);
    auto *findRow = new QHBoxLayout;
    totals_ = new QLabel(todayBox);
    totals_->setObjectName(QStringLiteral("Totals"));
    totals_->setFont(big);
    findRow->addWidget(totals_, 1);
    findRow->addWidget(new QLabel(tr("记录的日期:"), todayBox));
    day_ = new QDateEdit(QDate::currentDate(), todayBox);
    day_->setObjectName(QStringLiteral("JournalDay"));
    day_->setCalendarPopup(true);
    day_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    findRow->addWidget(day_);
    allDays_ = new QCheckBox(tr("所有日期"), todayBox);
    allDays_->setObjectName(QStringLiteral("AllDays"));
    findRow->addWidget(allDays_);
    search_ = new QLineEdit(todayBox);
    search_->setObjectName(QStringLiteral("JournalSearch"));
    search_->setPlaceholderText(tr("查找订单、文件、端口或结果"));
    search_->setClearButtonEnabled(true);
    search_->setMinimumWidth(fontMetrics().horizontalAdvance(search_->placeholderText()) + 40);
    findRow->addWidget(search_);
    today_ = new QTableWidget(todayBox);
    today_->setObjectName(QStringLiteral("TodayJobs"));
    today_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    today_->verticalHeader()->hide();
    // The journal's columns but the file's digest and the same-radio mark:
    // the file's name shows, its path and digest on hover.
    QStringList header;
    // Each heading is taken from JournalHeader at its column's cell, so the list's headings are
    // the CSV's.
    for (JournalColumn column : kListed)
        header << JournalHeader().at(Cell(column));
    today_->setColumnCount(int(header.size()));
    today_->setHorizontalHeaderLabels(header);
    today_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except Result, which takes the remaining width.
    today_->horizontalHeader()->setSectionResizeMode(int(kListed.indexOf(JournalColumn::Result)), QHeaderView::Stretch);
    today_->setWordWrap(false);
    todayLayout->addLayout(findRow);
    todayLayout->addWidget(today_);
    splitter_->addWidget(todayBox);
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 1);
    // Neither pane can be collapsed to nothing by dragging the divider.
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);
    resize(1100, 760);

    connect(fileButton, &QPushButton::clicked, this, &StationWindow::ChooseFile);
    connect(journalButton, &QPushButton::clicked, this, &StationWindow::ChooseJournal);
    connect(folderButton_, &QPushButton::clicked, this, &StationWindow::ChooseFolder);
    connect(helpButton, &QPushButton::clicked, this, &StationWindow::ShowHelp);
    connect(allowButton, &QPushButton::clicked, this, &StationWindow::ChooseAllowList);
    // A change of job while radios are still on cables is confirmed first. If it is declined, the
    // station keeps its job, and ShowSettings sets the box back to it with its signals blocked, so
    // this lambda is not run again.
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
    connect(skipSame_, &QCheckBox::toggled, this, [this](bool on) { station_.SetSkipSame(on); });
    // The order goes to the station on every keystroke. ShowSettings rewrites the field only when
    // its trimmed text differs from the station's order, so spaces being typed at an end are not
    // wiped and the cursor is not moved.
    connect(order_, &QLineEdit::textChanged, this, [this](const QString &text) { station_.SetOrder(text); });
    // activated is emitted only when a person picks an item. ShowSettings sets this box without
    // blocking its signals, and it cannot reopen the folder dialog.
    connect(sheets_, &QComboBox::activated, this, &StationWindow::ChooseSheets);
    connect(day_, &QDateEdit::dateChanged, this, &StationWindow::ShowToday);
    connect(allDays_, &QCheckBox::toggled, this, [this](bool on) {
        day_->setEnabled(!on);
        ShowToday();
    });
    connect(search_, &QLineEdit::textChanged, this, &StationWindow::ShowToday);
    // Once a person drags the divider, FitTiles no longer sets the panes' sizes.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { dividerMoved_ = true; });
    connect(&station_, &Station::SettingsChanged, this, &StationWindow::ShowSettings);
    // Idle closes the window only after a close has been asked for. closing_ then lets closeEvent
    // accept without asking again.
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
    connect(&station_, &Station::RadioEnded, this, [this](int, bool done) {
        if (sound_->isChecked() && chime_)
            chime_(done);
    });
    // The notice shows the failure at once; the next ShowSettings replaces it with its own list of
    // notices.
    connect(&station_, &Station::JournalFailed, this, [this](const QString &reason) {
        notice_->setText(tr("记录文件写不进去: %1").arg(reason));
        notice_->setVisible(true);
    });
    ShowSettings();
    ShowToday();
}

void StationWindow::SetSound(bool on)
{
    sound_->setChecked(on);
}

bool StationWindow::Sound() const
{
    return sound_->isChecked();
}

void StationWindow::ShowSettings()
{
    // The blockers keep the setters below from firing the connected lambdas, which would write the
    // same values back into the station and could ask for confirmation.
    const QSignalBlocker blockJob(job_);
    const QSignalBlocker blockAutomatic(automatic_);
    const QSignalBlocker blockStrict(strict_);
    const QSignalBlocker blockSkip(skipSame_);
    const QSignalBlocker blockOrder(order_);
    job_->setCurrentIndex(job_->findData(int(station_.Job())));
    automatic_->setChecked(station_.Automatic());
    strict_->setChecked(station_.Strict());
    skipSame_->setChecked(station_.SkipSame());
    // Skip-same applies only to write-verify. For the other jobs the box is disabled but still
    // shows the station's value.
    skipSame_->setEnabled(station_.Job() == StationJob::WriteVerify);
    if (order_->text().trimmed() != station_.Order())
        order_->setText(station_.Order());
    const SheetOutput &sheets = station_.Sheets();
    sheets_->setCurrentIndex(sheets.kind == SheetOutput::Kind::Printer  ? kPrinterSheets
                             : sheets.kind == SheetOutput::Kind::Folder ? kFolderSheets
                                                                         : kNoSheets);
    // The sheets folder is shown only when sheets go to a folder.
    sheetsLabel_->setText(sheets.kind == SheetOutput::Kind::Folder ? QDir::toNativeSeparators(sheets.folder) : QString());
    sheetsLabel_->setVisible(sheets.kind == SheetOutput::Kind::Folder);
    allowLabel_->setText(station_.AllowListPath().isEmpty() ? tr("（无）")
                                                            : QFileInfo(station_.AllowListPath()).fileName());
    allowLabel_->setToolTip(QDir::toNativeSeparators(station_.AllowListPath()));
    // The file's notes are hidden for a read, because a read writes nothing.
    notes_->setText(station_.FileNotes().isEmpty() || station_.Job() == StationJob::Read
                        ? QString()
                        : tr("写入时带有 %1 个提示: %2").arg(station_.FileNotes().size()).arg(station_.FileNotes().join(tr("；"))));
    notes_->setVisible(!notes_->text().isEmpty());
    const bool read = station_.Job() == StationJob::Read;
    folderButton_->setVisible(read);
    folderLabel_->setVisible(read);
    folderLabel_->setText(station_.Folder().isEmpty() ? tr("（未选择）") : QDir::toNativeSeparators(station_.Folder()));
    // Start all is disabled in automatic mode, where a radio that answers starts its own job.
    startAll_->setEnabled(!station_.Automatic());
    journalLabel_->setText(station_.JournalPath().isEmpty() ? tr("（不记录）")
                                                            : QFileInfo(station_.JournalPath()).fileName());
    journalLabel_->setToolTip(QDir::toNativeSeparators(station_.JournalPath()));
    QStringList notice;
    if (!station_.NotReadyText().isEmpty())
        notice << station_.NotReadyText();
    if (station_.LinesWaiting() > 0)
        notice << tr("%1 行还没有写进记录文件，记录文件能写时会补上").arg(station_.LinesWaiting());
    notice_->setText(notice.join(QLatin1Char('\n')));
    notice_->setVisible(!notice_->text().isEmpty());
    ShowFile();
    // Every tile is refreshed because whether it can be started depends on Ready and Automatic,
    // which may just have changed.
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
    fileLabel_->setToolTip(QDir::toNativeSeparators(station_.FilePath()));
}

void StationWindow::ChooseFile()
{
    const std::optional<QString> path = dialogs_.OpenFileName(
        {tr("选择配置文件"), tr("对讲机文件(*.zlt)"), QStringLiteral("*.zlt"), station_.FilePath()});
    if (!path)
        return;
    // The confirmation comes only after a file has been picked; cancelling the file dialog asks
    // nothing.
    if (!ChangeLeavesRadios(tr("换成配置文件 %1").arg(QFileInfo(*path).fileName())))
        return;
    QString reason;
    // A file that cannot be used is reported, and ShowSettings still runs, so the labels show
    // whatever file the station holds after the attempt.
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
    // With no radio on a cable, a change needs no confirmation.
    const int radios = station_.RadiosOnCables();
    if (radios == 0)
        return true;
    // The message gives the count of radios and the change, and returns the person's answer. A
    // declined change leaves the station as it was.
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
    // An empty result means the dialog was cancelled, and the folder stays as it was.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("读频保存到"), station_.Folder());
    if (folder.isEmpty())
        return;
    station_.SetFolder(folder);
    ShowSettings();
}

void StationWindow::ChooseSheets(int choice)
{
    SheetOutput sheets;
    if (choice == kPrinterSheets) {
        sheets.kind = SheetOutput::Kind::Printer;
    } else if (choice == kFolderSheets) {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("每台的报表存到"), station_.Sheets().folder);
        // The box already shows the folder entry. On a cancel, ShowSettings sets it back to the
        // station's current sheets setting.
        if (folder.isEmpty()) {
            ShowSettings();
            return;
        }
        sheets = {SheetOutput::Kind::Folder, folder};
    }
    // Choosing no sheets passes a default SheetOutput, whose kind is None.
    station_.SetSheets(sheets);
    ShowSettings();
}

void StationWindow::ShowTiles()
{
    // The tiles are deleted and rebuilt on each TilesChanged. Each StartClicked connection
    // captures its index i, which stays right because the tiles are rebuilt whenever the station's
    // list changes.
    qDeleteAll(tiles_);
    tiles_.clear();
    const QList<Tile> &tiles = station_.Tiles();
    for (int i = 0; i < tiles.size(); ++i) {
        auto *tile = new PortTile(tileArea_->Inner());
        tile->setObjectName(QStringLiteral("Tile%1").arg(i + 1));
        connect(tile, &PortTile::StartClicked, this, [this, i] { station_.Start(i); });
        tiles_ << tile;
        tile->show();
    }
    tileArea_->SetTiles(tiles_);
    for (int i = 0; i < tiles_.size(); ++i)
        ShowTile(i);
    FitTiles();
}

void StationWindow::FitTiles()
{
    if (dividerMoved_ || splitter_->height() <= 0)
        return;
    // With a splitter 700 high, a 6-pixel handle and 18-pixel lines, total is 694 and the list
    // asks for 162. The tiles get WantedHeight clamped between their least height and 532, so a
    // wanted height of 400 leaves 294 for the list.
    const int total = splitter_->height() - splitter_->handleWidth();
    // The list keeps its search row and a few lines.
    const int list = fontMetrics().lineSpacing() * 9;
    const int tiles = qBound(tileArea_->minimumHeight(), tileArea_->WantedHeight(), qMax(tileArea_->minimumHeight(), total - list));
    splitter_->setSizes({tiles, total - tiles});
}

void StationWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FitTiles();
}

void StationWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FitTiles();
}

void StationWindow::ShowTile(int index)
{
    // An index the window has not built yet, or one beyond the station's list, is ignored.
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
    // With all dates checked, no date is passed, and the list filters only by the search text.
    const std::optional<QDate> day = allDays_->isChecked() ? std::nullopt : std::optional<QDate>(day_->date());
    const QList<QStringList> lines = station_.Lines(day, search_->text());
    today_->setRowCount(int(lines.size()));
    // The newest job first.
    for (int row = 0; row < lines.size(); ++row) {
        const QStringList &cells = lines.at(lines.size() - 1 - row);
        for (int column = 0; column < kListed.size(); ++column) {
            const qsizetype cell = Cell(kListed.at(column));
            // A line with fewer cells than the column needs shows an empty cell instead of reading
            // past its end.
            QString text = cell < cells.size() ? cells.at(cell) : QString();
            auto *item = new QTableWidgetItem;
            if (kListed.at(column) == JournalColumn::File && !text.isEmpty()) {
                // cells.value gives an empty digest when the line has no SHA-256 cell.
                item->setToolTip(QStringLiteral("%1\nSHA-256: %2").arg(QDir::toNativeSeparators(text),
                                                                       cells.value(Cell(JournalColumn::Sha256))));
                text = QFileInfo(text).fileName();
            } else if (kListed.at(column) == JournalColumn::Result) {
                item->setToolTip(text);
            }
            item->setText(text);
            today_->setItem(row, column, item);
        }
    }
    totals_->setText(tr("今天: 完成 %1 台，失败 %2 台").arg(station_.DoneToday()).arg(station_.FailedToday()));
}

void StationWindow::ShowHelp()
{
    const QString folder = HelpPagesFolder(HelpFolder());
    const QString topic = QStringLiteral("编程站.htm");
    // A help page that cannot be read is reported with its full native path, and no help window
    // opens.
    if (!QFileInfo(folder + QLatin1Char('/') + topic).isReadable()) {
        dialogs_.Message(tr("系统信息"), tr("找不到帮助文件：") + QDir::toNativeSeparators(folder + QLatin1Char('/') + topic),
                         MessageIcon::Warning);
        return;
    }
    // Parented to this window and deleted on close, so each click on Help opens a new window that
    // is freed when it is closed.
    auto *window = new HelpWindow(folder, topic, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void StationWindow::closeEvent(QCloseEvent *event)
{
    // With no radio working, or once the close has been decided, the window closes at once.
    if (closing_ || station_.Working() == 0) {
        event->accept();
        return;
    }
    // The close is ignored for now. The window closes later, from the Idle handler, after the
    // station has finished.
    event->ignore();
    switch (dialogs_.AskWhileBusy(tr("请确认"),
                                  tr("%1 台对讲机正在工作。等它们完成再关闭，还是让它们在下一块停下？"
                                     "停下的对讲机只有部分新配置，记录文件会写明停在哪一块。")
                                      .arg(station_.Working()))) {
    case BusyAnswer::Wait:
        closeWhenIdle_ = true;
        // Wait lets the working radios complete their jobs; Stop, below, has each one stop at its
        // next block.
        station_.Finish(false);
        break;
    case BusyAnswer::Stop:
        closeWhenIdle_ = true;
        station_.Finish(true);
        break;
    // Cancel leaves closeWhenIdle_ as it was, and the window stays open.
    case BusyAnswer::Cancel: break;
    }
}

void StationWindow::StopAndClose()
{
    // Asks no question: the station is told to stop every radio at its next block, and the Idle
    // handler closes the window.
    closeWhenIdle_ = true;
    station_.Finish(true);
}
