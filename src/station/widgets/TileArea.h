#pragma once

#include <QList>
#include <QScrollArea>
#include <QSize>

class PortTile;

// Where the tiles lie: as many columns as the width allows, each tile at
// least its least size (PortTile::MinimumTileSize) and no more than a
// little over its preferred size. When every tile fits in view, the columns
// are chosen so that the tiles are as large as they can be; when they do
// not, the area scrolls down.
class TileArea : public QScrollArea {
    Q_OBJECT
public:
    explicit TileArea(QWidget *parent = nullptr);

    // The inner widget the tiles are children of.
    QWidget *Inner() const { return inner_; }
    // Places `tiles` (children of Inner()) again, in order.
    void SetTiles(const QList<PortTile *> &tiles);
    // The height in which every tile fits at its preferred size, for the
    // width the area has.
    int WantedHeight() const;

    // How the tiles lie in a room of `room` pixels: columns, rows and each
    // tile's size.
    struct Grid {
        int columns = 1;
        int rows = 0;
        QSize tile;
    };
    static Grid Arrange(int count, const QSize &room, const QSize &least, const QSize &preferred);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Place();

    QWidget *inner_;
    QList<PortTile *> tiles_;
};
