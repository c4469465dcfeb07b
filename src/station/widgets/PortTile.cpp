#include "station/widgets/PortTile.h"

#include "station/widgets/FittedLabel.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The heading's sizes against the window's font.
constexpr double kNameScale = 1.2;
constexpr double kStateScale = 1.4;
constexpr int kMargin = 8;
constexpr int kSpacing = 4;

QFont Scaled(const QFont &font, double scale)
{
    QFont scaled = font;
    scaled.setBold(true);
    scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

// Lines of the result a tile shows at its least and at its preferred size.
constexpr int kLeastDetailLines = 2;
constexpr int kPreferredDetailLines = 4;

int TileHeight(const QFont &font, int detailLines)
{
    const int line = QFontMetrics(font).lineSpacing();
    const int name = QFontMetrics(Scaled(font, kNameScale)).lineSpacing();
    const int state = QFontMetrics(Scaled(font, kStateScale)).lineSpacing();
    const int bottom = QPushButton().sizeHint().height();
    // name, state, detail, file and order, next step (two lines), progress
    // or Start.
    return 2 * kMargin + 5 * kSpacing + name + state + line * (detailLines + 1 + 2) + bottom;
}
}  // namespace

QColor TileColour(TileState state, bool present)
{
    switch (state) {
    case TileState::Waiting: return present ? QColor(0xe0, 0xe0, 0xe0) : QColor(0x9e, 0x9e, 0x9e);
    case TileState::Working: return present ? QColor(0x15, 0x65, 0xc0) : QColor(0x9e, 0x9e, 0x9e);
    case TileState::Done: return QColor(0x1b, 0x8a, 0x2e);
    case TileState::Failed: return QColor(0xc6, 0x28, 0x28);
    }
    return {};
}

QSize PortTile::MinimumTileSize(const QFont &font)
{
    // Room for "写频 73/73" in the bar and a short heading on one line.
    const int width = QFontMetrics(font).averageCharWidth() * 24;
    return {qMax(width, 170), TileHeight(font, kLeastDetailLines)};
}

QSize PortTile::PreferredTileSize(const QFont &font)
{
    const QSize least = MinimumTileSize(font);
    return {least.width() * 3 / 2, TileHeight(font, kPreferredDetailLines)};
}

PortTile::PortTile(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    name_ = new FittedLabel(1, this);
    name_->setObjectName(QStringLiteral("TileName"));
    name_->setFont(Scaled(font(), kNameScale));
    state_ = new FittedLabel(2, this);
    state_->setObjectName(QStringLiteral("TileState"));
    state_->setFont(Scaled(font(), kStateScale));
    detail_ = new FittedLabel(0, this);
    detail_->setObjectName(QStringLiteral("TileDetail"));
    ran_ = new FittedLabel(1, this);
    ran_->setObjectName(QStringLiteral("TileRan"));
    next_ = new FittedLabel(2, this);
    next_->setObjectName(QStringLiteral("TileNext"));
    QFont nextFont = font();
    nextFont.setBold(true);
    next_->setFont(nextFont);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("TileProgress"));
    start_ = new QPushButton(tr("开始"), this);
    start_->setObjectName(QStringLiteral("TileStart"));
    layout->addWidget(name_);
    layout->addWidget(state_);
    layout->addWidget(detail_, 1);
    layout->addWidget(ran_);
    layout->addWidget(next_);
    layout->addWidget(progress_);
    layout->addWidget(start_);
    connect(start_, &QPushButton::clicked, this, &PortTile::StartClicked);
    setMinimumSize(MinimumTileSize(font()));
}

QString DoneText(StationJob job)
{
    switch (job) {
    case StationJob::WriteVerify: return PortTile::tr("写频完成，已核对");
    case StationJob::Verify: return PortTile::tr("核对完成");
    case StationJob::Read: return PortTile::tr("读频完成，已保存");
    }
    return {};
}

void PortTile::Show(const Tile &tile, bool startable)
{
    name_->SetText(tile.target.Label());
    QString state;
    switch (tile.state) {
    case TileState::Waiting: state = tr("等待对讲机"); break;
    case TileState::Working: state = tr("正在工作"); break;
    case TileState::Done: state = tile.alreadyHeld ? tr("已有这个文件") : DoneText(tile.job); break;
    case TileState::Failed: state = tr("失败"); break;
    }
    const bool result = tile.state == TileState::Done || tile.state == TileState::Failed;
    // A port that went away: a radio's result stays on its tile.
    if (!tile.present && !result)
        state = tr("端口不在");
    state_->SetText(state);
    const QColor colour = TileColour(tile.state, tile.present);
    const bool dark = colour.lightness() < 140;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    setPalette(palette);
    for (QWidget *label : {static_cast<QWidget *>(name_), static_cast<QWidget *>(state_), static_cast<QWidget *>(detail_),
                           static_cast<QWidget *>(ran_), static_cast<QWidget *>(next_)})
        label->setPalette(palette);

    const bool working = tile.state == TileState::Working;
    progress_->setVisible(working);
    if (working) {
        step_ = tile.step;
        progress_->setRange(0, qMax(1, tile.total));
        progress_->setValue(tile.done);
        FitProgressText();
    }
    QStringList detail;
    if (!working && !tile.result.isEmpty()) {
        detail << tile.result;
        // How far a job that broke off got (a verify that read the radio
        // whole and found differences got to the end).
        if (tile.state == TileState::Failed && tile.blocks > 0 && tile.differences.isEmpty())
            detail << tr("到达第 %1 块（共 %2 块）").arg(tile.reached).arg(tile.blocks);
        if (tile.cause != JobCause::None)
            detail << CauseLine(tile.cause);
        // Where the radio differs from the file, as verify words it, and
        // what to do about it.
        if (!tile.differences.isEmpty()) {
            detail << tile.differences.mid(0, kDifferencesShown);
            if (tile.differences.size() > kDifferencesShown)
                detail << tr("……（共 %1 处）").arg(tile.differences.size());
            detail << (tile.job == StationJob::Verify
                           ? tr("这台对讲机不是文件的配置：要它用这个文件，请用“写频并核对”写入")
                           : tr("请再写一次；仍然不同时，用 qx914b-cli check 查看文件中对讲机不能照原样保存的值"));
        }
        if (!tile.sheet.isEmpty())
            detail << tile.sheet;
    }
    detail_->SetText(detail.join(QLatin1Char('\n')));

    // What the last radio got: its file (a read: the file it was saved to)
    // and its order.
    QStringList ran;
    if (result && !tile.file.isEmpty())
        ran << QFileInfo(tile.file).fileName();
    if (result && !tile.order.isEmpty())
        ran << tr("订单: %1").arg(tile.order);
    ran_->SetText(ran.join(QStringLiteral(" · ")));

    // Whether the dealer may plug in the next radio: only once the last one
    // is seen to have gone; one plugged in before that is not written.
    QStringList next;
    if (!tile.present && result)
        next << tr("端口不在");
    else if (tile.RadioOn())
        next << tr("请取下这台对讲机，再接下一台");
    else if (result)
        next << tr("等待下一台对讲机");
    // Why nothing answers, while the port is there.
    if (!tile.hint.isEmpty() && tile.present)
        next << tile.hint;
    next_->SetText(next.join(QLatin1Char('\n')));
    // Only where a person starts the jobs: in automatic mode the radios start them.
    start_->setVisible(startable && !working);
    start_->setEnabled(!tile.Busy() && tile.present);
}

void PortTile::FitProgressText()
{
    // The step and the blocks, or the blocks alone where the bar is narrow.
    const QString full = QStringLiteral("%1 %2/%3").arg(step_).arg(progress_->value()).arg(progress_->maximum());
    const QString blocks = QStringLiteral("%1/%2").arg(progress_->value()).arg(progress_->maximum());
    const int room = progress_->contentsRect().width() - 2 * QFontMetrics(progress_->font()).averageCharWidth();
    progress_->setFormat(QFontMetrics(progress_->font()).horizontalAdvance(full) <= room ? full : blocks);
}

void PortTile::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (progress_->isVisible())
        FitProgressText();
}
