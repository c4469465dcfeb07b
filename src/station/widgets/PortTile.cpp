#include "station/widgets/PortTile.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

QColor TileColour(TileState state, bool present)
{
    if (!present)
        return QColor(0x9e, 0x9e, 0x9e);
    switch (state) {
    case TileState::Waiting: return QColor(0xe0, 0xe0, 0xe0);
    case TileState::Working: return QColor(0x15, 0x65, 0xc0);
    case TileState::Done: return QColor(0x1b, 0x8a, 0x2e);
    case TileState::Failed: return QColor(0xc6, 0x28, 0x28);
    }
    return {};
}

PortTile::PortTile(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(250, 230);
    auto *layout = new QVBoxLayout(this);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("TileName"));
    QFont nameFont = name_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    name_->setFont(nameFont);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("TileState"));
    QFont stateFont = state_->font();
    stateFont.setBold(true);
    stateFont.setPointSizeF(stateFont.pointSizeF() * 1.6);
    state_->setFont(stateFont);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("TileProgress"));
    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("TileDetail"));
    detail_->setWordWrap(true);
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    start_ = new QPushButton(tr("开始"), this);
    start_->setObjectName(QStringLiteral("TileStart"));
    layout->addWidget(name_);
    layout->addWidget(state_);
    layout->addWidget(progress_);
    layout->addWidget(detail_, 1);
    layout->addWidget(start_);
    connect(start_, &QPushButton::clicked, this, &PortTile::StartClicked);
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
    name_->setText(tile.target.Label());
    QString state;
    switch (tile.state) {
    case TileState::Waiting: state = tr("等待对讲机"); break;
    case TileState::Working: state = tr("正在工作"); break;
    case TileState::Done: state = DoneText(tile.job); break;
    case TileState::Failed: state = tr("失败"); break;
    }
    if (!tile.present)
        state = tr("端口不在");
    state_->setText(state);
    const QColor colour = TileColour(tile.state, tile.present);
    const bool dark = colour.lightness() < 140;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    setPalette(palette);
    name_->setPalette(palette);
    state_->setPalette(palette);
    detail_->setPalette(palette);

    progress_->setVisible(tile.state == TileState::Working);
    if (tile.state == TileState::Working) {
        progress_->setRange(0, qMax(1, tile.total));
        progress_->setValue(tile.done);
        progress_->setFormat(QStringLiteral("%1 %2/%3").arg(tile.step).arg(tile.done).arg(tile.total));
    }
    QStringList detail;
    if (tile.state != TileState::Working && !tile.result.isEmpty()) {
        detail << tile.result;
        if (tile.state == TileState::Failed && tile.blocks > 0)
            detail << tr("到达第 %1 块（共 %2 块）").arg(tile.reached).arg(tile.blocks);
        if (tile.cause != JobCause::None)
            detail << CauseLine(tile.cause);
    }
    // Whether the dealer may plug in the next radio: only once the last one
    // is seen to have gone; one plugged in before that is not written.
    if (tile.RadioOn())
        detail << tr("请取下这台对讲机，再接下一台");
    else if (tile.state == TileState::Done || tile.state == TileState::Failed)
        detail << tr("等待下一台对讲机");
    if (!tile.hint.isEmpty())
        detail << tile.hint;
    detail_->setText(detail.join(QLatin1Char('\n')));
    // Only where a person starts the jobs: in automatic mode the radios start them.
    start_->setVisible(startable);
    start_->setEnabled(!tile.Busy() && tile.present);
}
