#pragma once

#include "config/ConfigText.h"
#include "config/RadioConfiguration.h"

#include <QObject>

#include <array>

class Dialogs;

// Which half of the channel table the list shows.
enum class ChannelView { Normal, Test };

// Who changes a setting: the questions meant for the user are asked only for
// the user's own changes; the read, Open and start-up change settings as the
// program.
enum class ChangeBy { User, Program };

// The texts and check states of the editor frame's boxes.
struct EditorBoxes {
    QString rxFrequency = QStringLiteral("400.00000");  // Combo15
    QString rxTone = QStringLiteral("OFF");              // Combo10
    QString txFrequency = QStringLiteral("400.00000");  // Combo16
    QString txTone = QStringLiteral("OFF");              // Combo11
    bool busyLock = false;                               // Check6
    bool shift = false;                                  // Check7

    bool operator==(const EditorBoxes &other) const = default;
};

// The state of the main window's controls that the settings rules, the
// channel editor and the radio commands drive. The window mirrors it.
struct ControlState {
    ChannelView view = ChannelView::Normal;  // which records the list rows stand for
    // The view that the channel frame's caption and the view buttons
    // Command3/Command4 announce (the button of the other view is enabled).
    // It goes with `view`, except inside a read: the read turns to the normal
    // records first and shows the normal view's caption and buttons only once
    // the settings are in.
    ChannelView captionView = ChannelView::Normal;
    bool scanFrameEnabled = true;        // frame "扫描设置" (disabled in the test view)
    bool scanControlsEnabled = false;    // scan mode, dwell, back-scan, revert channel, priority scan,
                                         // FIX and the 15 scan-list boxes, with their labels
    bool priorityChannelEnabled = false; // Combo9 and its label
    bool scanListFrameVisible = true;    // frame "选扫描信道" (hidden in the test view)
    bool editorEnabled = false;          // the editor frame and everything in it
    EditorBoxes editor;
    std::array<RowTexts, 16> rows{};     // the six data columns of rows CH01..CH16 as drawn

    // Status area and the main window itself, driven by the read and write commands.
    bool mainWindowEnabled = true;
    bool progressVisible = false;
    int progressMinimum = 0;
    int progressMaximum = 100;
    int progressValue = 0;
    QString statusText;                  // Label35

    bool operator==(const ControlState &other) const = default;
};

// A whole configuration with the window state that goes with it.
struct SessionSnapshot {
    RadioConfiguration configuration;
    ControlState controls;
};

// The one owner of the RadioConfiguration and of the control state. Every
// change of a setting passes through here, so the settings rules run for the
// user's edits, New, a read, Open and start-up alike. Setting the value already
// held runs nothing.
class ConfigurationSession : public QObject {
    Q_OBJECT
public:
    explicit ConfigurationSession(Dialogs &dialogs, QObject *parent = nullptr);

    const RadioConfiguration &Configuration() const { return config_; }
    const ControlState &Controls() const { return controls_; }

    // --- settings (with their rules) ---
    void SetText(TextSetting setting, const QString &text, ChangeBy by);
    void SetFlag(FlagSetting setting, bool on, ChangeBy by);
    // Scan-list entry i (0..14). `acceptEmptyChannel` is set while Open loads
    // the scan list: the channels are loaded only afterwards.
    void SetScanListEntry(int i, bool on, ChangeBy by, bool acceptEmptyChannel = false);
    // Sets the band without the band-change rule (start-up, read, Open): the band
    // text is taken when it is one of the band list; BandIndex follows the text
    // with its blanks removed when that names a band.
    void SetBandByProgram(const QString &band);
    // New: the start values of most settings and empty channels.
    void New();

    // --- channels and the list ---
    void StoreRecord(int index, const ChannelRecord &record);
    // Redraws list row `row` (1..16) from record `index` (1..32).
    void ShowChannelRow(int row, int index);
    // The record that list row `row` stands for in the current view.
    int RecordOfRow(int row) const;
    void ShowNormalView();  // button "信道参数"
    void ShowTestView();    // button "测试信道参数"

    // --- editor frame ---
    void SetEditorBoxes(const EditorBoxes &boxes);
    void OpenEditor();
    void DisableEditorFrame();
    // Disables the editor and clears both of its check boxes; the boxes keep their texts.
    void CloseEditor();

    // --- status area and main window, for the radio commands ---
    void SetMainWindowEnabled(bool enabled);
    void SetProgressRange(int minimum, int maximum);
    void SetProgressValue(int value);
    void SetProgressVisible(bool visible);
    void SetStatusText(const QString &text);
    void SetScanControlsEnabled(bool enabled);
    void SetPriorityChannelEnabled(bool enabled);
    void SetScanFrameEnabled(bool enabled);
    void SetScanListFrameVisible(bool visible);
    // The records the list rows stand for; caption and view buttons stay.
    void SetView(ChannelView view);
    // The channel frame's caption and the view buttons for `view`.
    void ShowViewCaption(ChannelView view);

    // --- unsaved changes ---
    // Whether the configuration differs from the one last read, opened,
    // saved, written to the radio or started with (start-up and New). Every
    // setting and every channel field counts, Name and FIX included, each by
    // what it means (SameConfiguration): a frequency by its value on the
    // 10 Hz grid, so "400.075" stored again as "400.07500" by the editor's OK
    // is no change; a tone by the tone it names, so "100" completed to
    // "100.0" when a view shows its channel is none either; busy lock and
    // SHIFT by their check box.
    bool IsModified() const;
    // The configuration as it stands becomes the one nothing differs from:
    // after a successful read, Open, Save or Save As, a successful write, at
    // start-up and after New.
    void MarkUnmodified();

    // --- whole state, for a command that must be able to undo itself ---
    SessionSnapshot Snapshot() const { return {config_, controls_}; }
    void Restore(const SessionSnapshot &snapshot);

Q_SIGNALS:
    // Emitted after every change; the window redraws what differs.
    void Changed();

private:
    void ChannelScanTurnedOn();
    void ChannelScanTurnedOff(ChangeBy by);
    void PriorityScanChanged(bool on);
    void ScanListEntryChanged(int i, bool on, bool acceptEmptyChannel);
    void BandPickedByUser(const QString &band);
    void ShowNormalChannelsAfterReset();
    void ClearAllChannels();

    Dialogs &dialogs_;
    RadioConfiguration config_;
    ControlState controls_;
    RadioConfiguration unmodified_;  // what IsModified compares against
};
