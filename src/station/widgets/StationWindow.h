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
    // Stops every radio's exchange at its next block, then closes once each
    // has its journal line (a signal asked the program to end).
    void StopAndClose();

protected:
    // Asks first while radios are being worked on: wait for them, stop them
    // at their next block, or stay open.
    void closeEvent(QCloseEvent *event) override;

private:
    void ChooseFile();
    void ChooseAllowList();
    // Whether a change of the file or the job may go ahead: radios still on
    // their cables keep what they got, and the dealer is told so first.
    bool ChangeLeavesRadios(const QString &change);
    void ChooseJournal();
    void ChooseFolder();
    void ShowTiles();
    void ShowTile(int index);
    void ShowToday();
    void ShowFile();
    void ShowHelp();


    Station &station_;
    Dialogs &dialogs_;
    QLabel *fileLabel_;
    QComboBox *job_;
    QCheckBox *automatic_;
    QCheckBox *strict_;
    QLabel *allowLabel_;
    QLabel *notes_;
    bool closeWhenIdle_ = false;
    bool closing_ = false;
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
