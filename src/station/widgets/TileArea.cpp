/*
 * Places port tiles in a grid on a scroll area's inner widget, which it sizes itself. Place runs
 * on every SetTiles and resize: it asks Arrange for a grid in the viewport room less an 8-pixel
 * margin all round, and asks again without the scroll bar's width when the rows are taller than
 * that room. Arrange picks a column count at which every tile is whole in view, else a scrolling
 * grid at the preferred height. WantedHeight only estimates a height and places nothing.
 */
#include "station/widgets/TileArea.h"

#include "station/widgets/PortTile.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace {
constexpr int kSpacing = 8;

// Length of `count` tiles with spacing between them; count 3, size 100 gives 300 + 2 * 8 = 316.
int Across(int count, int size)
{
    return count * size + (count - 1) * kSpacing;
}
}  // namespace

TileArea::TileArea(QWidget *parent) : QScrollArea(parent), inner_(new QWidget)
{
    setObjectName(QStringLiteral("TileArea"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setWidget(inner_);
}

void TileArea::SetTiles(const QList<PortTile *> &tiles)
{
    tiles_ = tiles;
    Place();
}

TileArea::Grid TileArea::Arrange(int count, const QSize &room, const QSize &least, const QSize &preferred)
{
    Grid grid;
    if (count <= 0)
        return grid;
    // Upper bound on a tile; preferred 200x120 and least 150x80 give 300x140.
    const QSize most(preferred.width() * 3 / 2, preferred.height() + (preferred.height() - least.height()) / 2);
    // Of the columns at which every tile is whole in view, the one that
    // leaves the tiles the most room against their least size.
    double best = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const int width = (room.width() - (columns - 1) * kSpacing) / columns;
        // More columns only make tiles narrower, so no later count can pass.
        if (width < least.width())
            break;
        const int rows = (count + columns - 1) / columns;
        const int height = (room.height() - (rows - 1) * kSpacing) / rows;
        // More columns mean fewer rows, so a later count may still fit in height.
        if (height < least.height())
            continue;
        const double fit = qMin(double(qMin(width, most.width())) / least.width(),
                                double(qMin(height, most.height())) / least.height());
        // Only a strictly better fit replaces, so ties keep the fewer columns.
        if (fit > best) {
            best = fit;
            grid = {columns, rows, {qMin(width, most.width()), qMin(height, most.height())}};
        }
    }
    if (best > 0)
        return grid;
    // Not all in view: as many columns as fit, at the preferred height, and
    // the area scrolls.
    grid.columns = qBound(1, (room.width() + kSpacing) / (least.width() + kSpacing), count);
    grid.rows = (count + grid.columns - 1) / grid.columns;
    const int width = (room.width() - (grid.columns - 1) * kSpacing) / grid.columns;
    grid.tile = {qBound(least.width(), width, most.width()), preferred.height()};
    return grid;
}

int TileArea::WantedHeight() const
{
    const QSize preferred = PortTile::PreferredTileSize(font());
    const int count = int(tiles_.size());
    if (count == 0)
        return PortTile::MinimumTileSize(font()).height();
    // As many columns as fit at the preferred width.
    const int width = viewport()->width();
    const int columns = qBound(1, (width + kSpacing) / (preferred.width() + kSpacing), count);
    const int rows = (count + columns - 1) / columns;
    // Frame and both margins are added so all rows show without scrolling.
    return Across(rows, preferred.height()) + 2 * frameWidth() + 2 * kSpacing;
}

void TileArea::Place()
{
    const QSize least = PortTile::MinimumTileSize(font());
    const QSize preferred = PortTile::PreferredTileSize(font());
    // The room without the scroll bar first; with it when the tiles need it.
    QSize room = maximumViewportSize() - QSize(2 * kSpacing, 2 * kSpacing);
    Grid grid = Arrange(int(tiles_.size()), room, least, preferred);
    // A second pass with narrower room can change both columns and rows.
    if (Across(grid.rows, grid.tile.height()) > room.height()) {
        room.setWidth(room.width() - verticalScrollBar()->sizeHint().width());
        grid = Arrange(int(tiles_.size()), room, least, preferred);
    }
    for (int i = 0; i < tiles_.size(); ++i) {
        const int row = i / grid.columns;
        const int column = i % grid.columns;
        tiles_.at(i)->setGeometry(kSpacing + column * (grid.tile.width() + kSpacing),
                                  kSpacing + row * (grid.tile.height() + kSpacing), grid.tile.width(),
                                  grid.tile.height());
    }
    // Width is pinned to the room, so nothing scrolls sideways; an empty list gets height 0
    // because Across(0, …) is negative.
    inner_->resize(room.width() + 2 * kSpacing,
                   tiles_.isEmpty() ? 0 : Across(grid.rows, grid.tile.height()) + 2 * kSpacing);
}

void TileArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    Place();
}
