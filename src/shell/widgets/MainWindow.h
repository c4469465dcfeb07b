#pragma once

#include "alignment/AlignmentFlags.h"
#include "config/ChannelEditor.h"
#include "config/ConfigurationSession.h"
#include "files/FileCommands.h"
#include "radio/Clock.h"
#include "radio/PortSelection.h"
#include "radio/ProgrammingProtocol.h"
#include "radio/RadioLink.h"
#include "radio/WireTrace.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class ChannelFrames;
class Dialogs;
class QAction;
class QLabel;
class QProgressBar;
class QToolBar;
class SettingsFrames;

// Where the main window finds what lies outside it.
struct MainWindowOptions {
    QString helpFolder;                 // empty: the program's own (HelpFolder())
    std::function<void()> exitProgram;  // empty: end the application's event loop
    // The line to the radio and the clock that paces it; null: the serial
    // port and the system clock. Tests lend an emulated radio and a virtual
    // clock; they must outlive the window.
    RadioLink *link = nullptr;
    Clock *clock = nullptr;
    // A wire trace (--trace FILE) that every exchange with the radio goes
    // through; null: none. It must outlive the window. A trace that cannot
    // be written is reported after the command during which it failed.
    WireTrace *trace = nullptr;
    // Whether New, Open, a read, Exit and closing the window first ask
    // "配置已修改，是否保存？" when the configuration holds changes not yet
    // kept. Off by default: these commands drop the configuration at once.
    bool askBeforeDiscard = false;
};

// The main window Form1. It owns, for the whole run, the one configuration
// session (settings, channels and the state of the controls), the channel
// editor, the status area and the menus and toolbar that start every command.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Dialogs &dialogs, MainWindowOptions options = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loading the main window: clears the alignment flags, sets the start band,
    // loads the stored port choice and opens the port.
    void Load();

    ConfigurationSession &Session() { return session_; }
    AlignmentFlags &Alignment() { return alignment_; }

    // The one line to the radio, its port choice, the clock of every wait
    // (Delay) and the programming protocol with its PerByteDelay, for the
    // read, write and alignment commands.
    RadioLink &Link() { return *link_; }
    PortSelection &Ports() { return *ports_; }
    Clock &Timing() { return *clock_; }
    void Delay(qint32 ms) { clock_->Delay(ms); }
    ProgrammingProtocol &Protocol() { return *protocol_; }

    // The commands of the menus and the toolbar.
    void New();
    void Open();
    // Open of a file named on the command line, without the dialog.
    void OpenFile(const QString &path);
    void Save();
    void SaveAs();
    void Print();
    void Exit();
    void Read();
    void Write();
    void AlignmentMode();
    void ChoosePort(int number);
    void Help();
    void About();
    // A toolbar click: runs the command of the key "A1".."A6"; any other key does nothing.
    void ToolbarButtonClick(const QString &key);

    // No menu on a right click over the toolbar or the menu bar: the window
    // has no menu that hides its toolbar.
    QMenu *createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Whether a command may drop the configuration: always, unless the user
    // chose to be asked and then cancelled.
    bool MayDropConfiguration();
    void BuildMenus();
    void BuildToolbar();
    void BuildCentralArea();
    void RefreshStatus();
    void ShowPortTick(int port);
    // Says that the wire trace could not be written: "跟踪文件写入失败: PATH".
    void ReportTraceFailure();
    QAction *AddCommand(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                        void (MainWindow::*command)());

    Dialogs &dialogs_;
    MainWindowOptions options_;
    ConfigurationSession session_;
    ChannelEditor editor_;
    FileCommands files_;
    AlignmentFlags alignment_;
    std::unique_ptr<RadioLink> ownLink_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<TracedLine> tracedLine_;
    RadioLink *link_ = nullptr;
    Clock *clock_ = nullptr;
    std::unique_ptr<PortSelection> ports_;
    std::unique_ptr<ProgrammingProtocol> protocol_;
    SettingsFrames *settingsFrames_ = nullptr;
    ChannelFrames *channelFrames_ = nullptr;
    QToolBar *toolbar_ = nullptr;
    QProgressBar *progressBar_ = nullptr;  // ProgressBar1
    QLabel *statusLabel_ = nullptr;        // Label35
    std::array<QAction *, 4> portItems_{}; // vv1..vv4
    QList<QAction *> commands_;
    bool traceFailureShown_ = false;
};
