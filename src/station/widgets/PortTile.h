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

    // `doneText` names a finished job: "写频并核对完成".
    void Show(const Tile &tile, bool startable, const QString &doneText);

signals:
    void StartClicked();

private:
    QLabel *name_;
    QLabel *state_;
    QProgressBar *progress_;
    QLabel *detail_;
    QPushButton *start_;
};

// The tile's background colour for a state.
QColor TileColour(TileState state, bool present);
