#pragma once

#include "station/Station.h"

#include <QList>
#include <QMainWindow>

class Dialogs;
class PortTile;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

// The programming station's window: the configuration file and the job at
// the top, one tile per port, and today's jobs with their totals below.
class StationWindow : public QMainWindow {
    Q_OBJECT
public:
    StationWindow(Station &station, Dialogs &dialogs, QWidget *parent = nullptr);

    // Shows what the station holds (file, job, mode, journal) after it was
    // set up from the command line.
    void ShowSettings();

private:
    void ChooseFile();
    void ChooseJournal();
    void ChooseFolder();
    void ShowTiles();
    void ShowTile(int index);
    void ShowToday();
    void ShowFile();
    void ShowHelp();
    QString DoneText() const;

    Station &station_;
    Dialogs &dialogs_;
    QLabel *fileLabel_;
    QComboBox *job_;
    QCheckBox *automatic_;
    QPushButton *startAll_;
    QPushButton *folderButton_;
    QLabel *folderLabel_;
    QLabel *journalLabel_;
    QLabel *notice_;
    QWidget *tileArea_;
    QGridLayout *tileGrid_;
    QList<PortTile *> tiles_;
    QTableWidget *today_;
    QLabel *totals_;
};
