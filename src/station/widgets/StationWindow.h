#pragma once

#include "station/Station.h"

#include <QList>
#include <QMainWindow>

#include <functional>

class Dialogs;
class PortTile;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
class TileArea;

// The programming station's window: the configuration file, the order and
// the job at the top, one tile per port, and below the journal's lines of a
// day (today's at first) with a search box, and today's totals by radio.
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
    // A sound when a tile turns green or red (on at first).
    void SetSound(bool on);
    bool Sound() const;
    // What makes the sound: by default the system's bell, once for a radio
    // done and twice for one that failed; where there is no sound device
    // it makes none.
    void SetChime(std::function<void(bool done)> chime) { chime_ = std::move(chime); }

protected:
    // Asks first while radios are being worked on: wait for them, stop them
    // at their next block, or stay open.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ChooseFile();
    void ChooseAllowList();
    // Whether a change of the file or the job may go ahead: radios still on
    // their cables keep what they got, and the dealer is told so first.
    bool ChangeLeavesRadios(const QString &change);
    void ChooseJournal();
    void ChooseFolder();
    void ChooseSheets(int choice);
    void ShowTiles();
    void ShowTile(int index);
    void ShowToday();
    void ShowFile();
    void ShowHelp();
    // Gives the tiles the height they want, leaving the journal's list a
    // few lines, until the dealer moves the divider.
    void FitTiles();

    Station &station_;
    Dialogs &dialogs_;
    QLabel *fileLabel_;
    QComboBox *job_;
    QCheckBox *automatic_;
    QCheckBox *strict_;
    QCheckBox *skipSame_;
    QCheckBox *sound_;
    QComboBox *sheets_;
    QLabel *sheetsLabel_;
    QLineEdit *order_;
    QLabel *allowLabel_;
    QLabel *notes_;
    bool closeWhenIdle_ = false;
    bool closing_ = false;
    QPushButton *startAll_;
    QPushButton *folderButton_;
    QLabel *folderLabel_;
    QLabel *journalLabel_;
    QLabel *notice_;
    QSplitter *splitter_;
    TileArea *tileArea_;
    QList<PortTile *> tiles_;
    bool dividerMoved_ = false;
    QDateEdit *day_;
    QCheckBox *allDays_;
    QLineEdit *search_;
    QTableWidget *today_;
    QLabel *totals_;
    std::function<void(bool)> chime_;
};
