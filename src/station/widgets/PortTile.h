#pragma once

#include "station/Station.h"

#include <QFrame>

class FittedLabel;
class QProgressBar;
class QPushButton;

// One port's tile: its name, its state in a colour that is seen from across
// the bench, the last radio's result with what to do, the job's file and
// order, whether to take the radio off, and at the bottom the progress by
// block while it works or a Start button. Every text wraps inside the tile
// and never runs past it; a text cut short is whole in its tool tip. The
// tile takes the size its TileArea gives it.
class PortTile : public QFrame {
    Q_OBJECT
public:
    explicit PortTile(QWidget *parent = nullptr);

    // The tile's port and its last radio, with the job, file and order that
    // radio got (not the ones chosen now); `startable`: a person may start
    // the job here.
    void Show(const Tile &tile, bool startable);

    // The least size at which a tile shows its heading, a few lines of its
    // result and its Start button or progress, and the size it looks best
    // at, in the window's font.
    static QSize MinimumTileSize(const QFont &font);
    static QSize PreferredTileSize(const QFont &font);

signals:
    void StartClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitProgressText();

    FittedLabel *name_;
    FittedLabel *state_;
    FittedLabel *detail_;
    FittedLabel *ran_;
    FittedLabel *next_;
    QProgressBar *progress_;
    QPushButton *start_;
    QString step_;
};

// A finished job as the tile's heading: "写频完成，已核对".
QString DoneText(StationJob job);

// The tile's background colour: the last radio's result stays when its port
// goes away; a port without a result is grey then.
QColor TileColour(TileState state, bool present);

// How many differing fields a tile names before "……".
inline constexpr int kDifferencesShown = 3;
