/*
 * Owns the radio configuration, the window's control state and a baseline copy that IsModified
 * compares against. Every Set method returns early when the value is already held, applies the
 * value, runs the rule for that setting, and then emits Changed. The rules call back into SetFlag
 * and SetScanListEntry with ChangeBy::Program, so one change can cascade, and the nested calls
 * emit their own Changed first. Questions go through Dialogs only for the user's own changes. When
 * the user cancels, the old state comes back through the same setters, or by writing config_
 * directly so that nothing asks again.
 */
#include "config/ConfigurationSession.h"

#include "config/Choices.h"
#include "base/Dialogs.h"

#include <algorithm>

namespace {
// Written into the priority channel whenever priority scanning can no longer use one.
const QString kOff = QStringLiteral("OFF");
} // namespace

ConfigurationSession::ConfigurationSession(Dialogs &dialogs, QObject *parent)
    : QObject(parent), dialogs_(dialogs), unmodified_(config_)
{
}

// ---------------------------------------------------------------- settings

void ConfigurationSession::SetText(TextSetting setting, const QString &text, ChangeBy by)
{
    // An unchanged text runs no rule and emits no Changed; for the band this compares against the
    // stored band text.
    if (config_.Text(setting) == text)
        return;
    switch (setting) {
    case TextSetting::Band:
        if (by == ChangeBy::User)
            BandPickedByUser(text);
        else
            SetBandByProgram(text);
        break;
    case TextSetting::RevertChannel:
        config_.SetText(setting, text);
        // Picking "Priority" as the revert channel implies priority scan.
        if (by == ChangeBy::User && text.trimmed() == QStringLiteral("Priority"))
            SetFlag(FlagSetting::PriorityScan, true, ChangeBy::Program);
        break;
    default:
        config_.SetText(setting, text);
        break;
    }
    Q_EMIT Changed();
}

void ConfigurationSession::SetFlag(FlagSetting setting, bool on, ChangeBy by)
{
    if (config_.Flag(setting) == on)
        return;
    // The flag is stored before its rule runs, so a rule can set the same flag back. For example,
    // when the user turns channel scan off and then cancels, SetFlag(true) finds false stored,
    // stores true again and runs ChannelScanTurnedOn.
    config_.SetFlag(setting, on);
    if (setting == FlagSetting::ChannelScan) {
        if (on)
            ChannelScanTurnedOn();
        else
            ChannelScanTurnedOff(by);
    } else if (setting == FlagSetting::PriorityScan) {
        PriorityScanChanged(on);
    }
    Q_EMIT Changed();
}

void ConfigurationSession::SetScanListEntry(int i, bool on, ChangeBy by, bool acceptEmptyChannel)
{
    Q_UNUSED(by);
    // An out-of-range index or an unchanged entry does nothing and emits no Changed.
    if (i < 0 || i >= kScanListSize || config_.ScanListEntry(i) == on)
        return;
    config_.SetScanListEntry(i, on);
    ScanListEntryChanged(i, on, acceptEmptyChannel);
    Q_EMIT Changed();
}

void ConfigurationSession::SetBandByProgram(const QString &band)
{
    // A text outside the band list is not stored, yet BandIndex can still follow it; Changed is
    // emitted even when neither is stored.
    if (BandChoices().contains(band))
        config_.SetText(TextSetting::Band, band);
    const int position = BandPosition(band);
    if (position >= 0)
        config_.SetBandIndex(position);
    Q_EMIT Changed();
}

void ConfigurationSession::ChannelScanTurnedOn()
{
    // The scan controls are enabled first so that PriorityScanChanged acts on the priority-scan
    // flag being cleared: it sets the priority channel to OFF and disables its box.
    controls_.scanControlsEnabled = true;
    SetFlag(FlagSetting::PriorityScan, false, ChangeBy::Program);
}

void ConfigurationSession::ChannelScanTurnedOff(ChangeBy by)
{
    // Only the user is asked; a program change clears the scan data without a question.
    if (by == ChangeBy::User && !dialogs_.Confirm(tr("请确认"), tr("关闭信道扫描后，信道扫描数据将丢失？"))) {
        // Cancel: channel scan comes back on, through its rule (priority scan ends off).
        SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
        return;
    }
    // Each entry is cleared through SetScanListEntry, so each channel leaves the priority choices
    // and a priority channel naming it becomes OFF.
    for (int i = 0; i < kScanListSize; ++i)
        SetScanListEntry(i, false, ChangeBy::Program);
    controls_.scanControlsEnabled = false;
    controls_.priorityChannelEnabled = false;
    // Written straight into config_; the calling SetFlag emits Changed afterwards.
    config_.SetText(TextSetting::PriorityChannel, kOff);
}

void ConfigurationSession::PriorityScanChanged(bool on)
{
    // The rule acts only while the priority-scan box is enabled (channel scan on).
    if (!controls_.scanControlsEnabled)
        return;
    if (on) {
        controls_.priorityChannelEnabled = true;
    } else {
        config_.SetText(TextSetting::PriorityChannel, kOff);
        controls_.priorityChannelEnabled = false;
    }
}

void ConfigurationSession::ScanListEntryChanged(int i, bool on, bool acceptEmptyChannel)
{
    // Entry i stands for channel i + 1, and the channel records are indexed from 1.
    const int channel = i + 1;
    const QString name = ChannelName(channel);
    QStringList choices = config_.PriorityChannelChoices();
    if (on) {
        if (!acceptEmptyChannel && config_.Channels()[channel].IsEmpty()) {
            // An empty channel cannot be scanned: the box springs back.
            SetScanListEntry(i, false, ChangeBy::Program);
            return;
        }
        if (!choices.contains(name)) {
            choices << name;
            // The choices are sorted as text, so zero-padded names such as "CH02" and "CH10" keep
            // channel order.
            std::sort(choices.begin(), choices.end());
        }
    } else {
        if (!choices.contains(name))
            return;
        choices.removeAll(name);
        // The stored priority channel is trimmed before it is compared with the name.
        if (config_.PriorityChannel().trimmed() == name)
            config_.SetText(TextSetting::PriorityChannel, kOff);
    }
    config_.SetPriorityChannelChoices(choices);
}

void ConfigurationSession::BandPickedByUser(const QString &band)
{
    const int position = BandPosition(band);
    // An unknown band takes the program route: no question and no clearing.
    if (position < 0) {
        SetBandByProgram(band);
        return;
    }
    // The text is stored before the question, so another text for the current band position is
    // taken without asking.
    config_.SetText(TextSetting::Band, band);
    if (position == config_.BandIndex())
        return;
    if (!dialogs_.Confirm(tr("请确认"), tr("改变对讲机的频段将失去目前所有信道设置数据!"))) {
        // Cancel: the old band comes back, without asking again.
        config_.SetText(TextSetting::Band, BandTable()[static_cast<size_t>(config_.BandIndex())].text);
        return;
    }
    config_.SetBandIndex(position);
    // Clearing also redraws rows 1..16 from records 1..16, which is why the normal view can be set
    // without another redraw.
    ClearAllChannels();
    ShowNormalChannelsAfterReset();
    for (int i = 0; i < kScanListSize; ++i)
        SetScanListEntry(i, false, ChangeBy::Program);
    controls_.scanFrameEnabled = true;
    controls_.editorEnabled = false;
    // This is a program change, so ChannelScanTurnedOff asks nothing; if channel scan is already
    // off, SetFlag returns at once.
    SetFlag(FlagSetting::ChannelScan, false, ChangeBy::Program);
}

void ConfigurationSession::New()
{
    // Each value goes through SetText as a program change, so the rules run but nothing is asked;
    // New does not change the band.
    SetText(TextSetting::Model, QStringLiteral("QX-914B"), ChangeBy::Program);
    SetText(TextSetting::SquelchLevel, QStringLiteral("5级"), ChangeBy::Program);
    SetText(TextSetting::TimeOutTimer, QStringLiteral("180秒"), ChangeBy::Program);
    // If channel scan was on, turning it off here clears the scan list and sets the priority
    // channel to OFF without asking.
    SetFlag(FlagSetting::ChannelScan, false, ChangeBy::Program);
    SetFlag(FlagSetting::BatterySave, true, ChangeBy::Program);
    SetFlag(FlagSetting::Beep, true, ChangeBy::Program);
    SetText(TextSetting::ScanMode, QStringLiteral("载波控制方式"), ChangeBy::Program);
    SetText(TextSetting::DwellTime, QStringLiteral("5.0秒"), ChangeBy::Program);
    SetText(TextSetting::RevertChannel, QStringLiteral("Last call"), ChangeBy::Program);
    SetText(TextSetting::BackScanTime, QStringLiteral("5.0秒"), ChangeBy::Program);
    // This is set after channel scan was turned off; PriorityScanChanged does not overwrite it
    // because the scan controls are now disabled.
    SetText(TextSetting::PriorityChannel, QStringLiteral("CH01"), ChangeBy::Program);
    SetText(TextSetting::MonitorKey, QStringLiteral("SQ off"), ChangeBy::Program);
    SetText(TextSetting::Bandwidth, QStringLiteral("Wide"), ChangeBy::Program);
    controls_.editorEnabled = false;
    ClearAllChannels();
    ShowNormalChannelsAfterReset();
    controls_.scanFrameEnabled = true;
    // A fresh start: nothing in it could be lost.
    MarkUnmodified();
    // The baseline is taken before Changed, so listeners already see IsModified as false.
    Q_EMIT Changed();
}

// Empties all 32 records (Name stays) and redraws rows 1..16 from records 1..16.
void ConfigurationSession::ClearAllChannels()
{
    for (int index = 1; index <= ChannelTable::kCount; ++index) {
        ClearChannel(config_.Channels()[index]);
        if (index <= ChannelTable::kNormalCount)
            ShowChannelRow(index, index);
    }
}

// The normal view after a band change or New: the rows were just redrawn.
void ConfigurationSession::ShowNormalChannelsAfterReset()
{
    controls_.view = ChannelView::Normal;
    controls_.captionView = ChannelView::Normal;
    // The rows are not redrawn here; ClearAllChannels has already drawn the normal records.
    controls_.scanListFrameVisible = true;
}

// ---------------------------------------------------------------- channels

void ConfigurationSession::StoreRecord(int index, const ChannelRecord &record)
{
    // The list row is not redrawn; a caller that shows this record calls ShowChannelRow itself.
    config_.Channels()[index] = record;
    Q_EMIT Changed();
}

void ConfigurationSession::ShowChannelRow(int row, int index)
{
    // std::array::at throws std::out_of_range for a row outside 1..16.
    controls_.rows.at(static_cast<size_t>(row - 1)) = ChannelRowTexts(config_.Channels()[index]);
    Q_EMIT Changed();
}

int ConfigurationSession::RecordOfRow(int row) const
{
    // In the test view, list row 1 stands for record 1 + kNormalCount.
    return controls_.view == ChannelView::Normal ? row : row + ChannelTable::kNormalCount;
}

void ConfigurationSession::ShowNormalView()
{
    controls_.scanFrameEnabled = true;
    controls_.view = ChannelView::Normal;
    controls_.captionView = ChannelView::Normal;
    controls_.scanListFrameVisible = true;
    for (int row = 1; row <= ChannelTable::kNormalCount; ++row) {
        // Tones are completed before the redraw, so a row shows "100.0" where "100" was stored;
        // IsModified does not count this as a change.
        NormaliseTones(config_.Channels()[row]);
        ShowChannelRow(row, row);
    }
    controls_.editorEnabled = false;
    Q_EMIT Changed();
}

void ConfigurationSession::ShowTestView()
{
    // The test view hides the scan-list frame and disables the scan frame; ShowNormalView turns
    // both back.
    controls_.scanListFrameVisible = false;
    controls_.scanFrameEnabled = false;
    controls_.view = ChannelView::Test;
    controls_.captionView = ChannelView::Test;
    for (int row = 1; row <= ChannelTable::kNormalCount; ++row) {
        const int index = row + ChannelTable::kNormalCount;
        NormaliseTones(config_.Channels()[index]);
        ShowChannelRow(row, index);
    }
    controls_.editorEnabled = false;
    Q_EMIT Changed();
}

// ---------------------------------------------------------------- editor frame

void ConfigurationSession::SetEditorBoxes(const EditorBoxes &boxes)
{
    // Equal boxes emit no Changed.
    if (controls_.editor == boxes)
        return;
    controls_.editor = boxes;
    Q_EMIT Changed();
}

void ConfigurationSession::OpenEditor()
{
    controls_.editorEnabled = true;
    Q_EMIT Changed();
}

void ConfigurationSession::DisableEditorFrame()
{
    controls_.editorEnabled = false;
    Q_EMIT Changed();
}

void ConfigurationSession::CloseEditor()
{
    controls_.editorEnabled = false;
    // Unlike DisableEditorFrame, this also clears both check boxes.
    controls_.editor.busyLock = false;
    controls_.editor.shift = false;
    Q_EMIT Changed();
}

// ---------------------------------------------------------------- status area

void ConfigurationSession::SetMainWindowEnabled(bool enabled)
{
    // This setter and the ones below store the value and emit Changed even when the value is
    // unchanged.
    controls_.mainWindowEnabled = enabled;
    Q_EMIT Changed();
}

void ConfigurationSession::SetProgressRange(int minimum, int maximum)
{
    controls_.progressMinimum = minimum;
    controls_.progressMaximum = maximum;
    Q_EMIT Changed();
}

void ConfigurationSession::SetProgressValue(int value)
{
    controls_.progressValue = value;
    Q_EMIT Changed();
}

void ConfigurationSession::SetProgressVisible(bool visible)
{
    controls_.progressVisible = visible;
    Q_EMIT Changed();
}

void ConfigurationSession::SetStatusText(const QString &text)
{
    controls_.statusText = text;
    Q_EMIT Changed();
}

void ConfigurationSession::SetScanControlsEnabled(bool enabled)
{
    controls_.scanControlsEnabled = enabled;
    Q_EMIT Changed();
}

void ConfigurationSession::SetPriorityChannelEnabled(bool enabled)
{
    controls_.priorityChannelEnabled = enabled;
    Q_EMIT Changed();
}

void ConfigurationSession::SetScanFrameEnabled(bool enabled)
{
    controls_.scanFrameEnabled = enabled;
    Q_EMIT Changed();
}

void ConfigurationSession::SetScanListFrameVisible(bool visible)
{
    controls_.scanListFrameVisible = visible;
    Q_EMIT Changed();
}

void ConfigurationSession::SetView(ChannelView view)
{
    // Only the records the rows stand for change, so a read can switch to the normal records
    // before ShowViewCaption announces them.
    controls_.view = view;
    Q_EMIT Changed();
}

bool ConfigurationSession::IsModified() const
{
    // Compares by meaning, so a frequency stored again in fixed form does not count as a change.
    return !SameConfiguration(config_, unmodified_);
}

void ConfigurationSession::MarkUnmodified()
{
    // No Changed is emitted; a caller that shows the modified state must redraw it itself.
    unmodified_ = config_;
}

void ConfigurationSession::ShowViewCaption(ChannelView view)
{
    controls_.captionView = view;
    Q_EMIT Changed();
}

void ConfigurationSession::Restore(const SessionSnapshot &snapshot)
{
    // The baseline is not part of the snapshot, so after Restore IsModified still compares against
    // the last marked configuration.
    config_ = snapshot.configuration;
    controls_ = snapshot.controls;
    Q_EMIT Changed();
}
