#pragma once

#include "station/Station.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

// One port's tile: its name, its state in a colour that is seen from across
// the bench, the progress by block, the last radio's result and a Start
// button.
class PortTile : public QFrame {
    Q_OBJECT
public:
    explicit PortTile(QWidget *parent = nullptr);

    // The tile's port and its last radio, with the job that radio got (not
    // the one chosen now); `startable`: a person may start the job here.
    void Show(const Tile &tile, bool startable);

signals:
    void StartClicked();

private:
    QLabel *name_;
    QLabel *state_;
    QProgressBar *progress_;
    QLabel *detail_;
    QPushButton *start_;
};

// A finished job as the tile's heading: "写频完成，已核对".
QString DoneText(StationJob job);

// The tile's background colour for a state.
QColor TileColour(TileState state, bool present);
