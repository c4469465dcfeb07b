#include "radio/ReadCommand.h"

#include "config/ConfigText.h"
#include "config/ConfigurationSession.h"
#include "radio/MemoryCodec.h"
#include "radio/ProgrammingProtocol.h"

#include <utility>

namespace {

// Slots 0..32 make the progress count run from 0 to 33.
constexpr int kReadProgressMaximum = kLastChannelSlot + 1;

// The radio's own blocks after the band: read and acknowledged, never used.
constexpr quint16 kRadioDataBlocks[] = {kRadioDataAddress, kRadioDataAddress + 8, kRadioDataAddress + 16,
                                        kRadioDataAddress + 24};

ReadWaits WaitsFor(quint16 address)
{
    // Every address the read asks for has its row in the read table.
    return ReadWaitsFor(address).value_or(ReadWaits{});
}

}  // namespace

RadioCommandOutcome ReadCommand::Run()
{
    using namespace RadioCommandSteps;
    ConfigurationSession &session = parts_.session;
    ProgrammingProtocol &protocol = parts_.protocol;
    const SessionSnapshot before = session.Snapshot();

    session.SetMainWindowEnabled(false);
    TakeTheLine(parts_);
    // The rows stand for the normal records from here on; they are redrawn,
    // and the caption and view buttons follow, only once the radio's data is in.
    session.SetView(ChannelView::Normal);

    if (!protocol.Handshake()) {
        const RadioCommandOutcome outcome = FailedOrStopped(protocol, RadioCommandOutcome::NoRadio);
        ShowOutcome(parts_, outcome);
        // Nothing was read; the view goes back too, so that the list and the
        // view agree on which records the rows stand for.
        session.Restore(before);
        session.SetMainWindowEnabled(true);
        return outcome;
    }

    ShowProgress(parts_, kReadProgressMaximum, RadioCommandText::Reading());
    progress_ = 0;
    for (int slot = 0; slot <= kLastChannelSlot; ++slot) {
        if (!ReadSlot(slot))
            return ConnectionLost(before);
        const ReadWaits second = WaitsFor(SlotAddress(slot) + 8);
        // The last slot's trailing wait comes before its progress step, the
        // others' after it.
        if (slot == kLastChannelSlot)
            protocol.TrailingWait(second);
        ShowProgressCount();
        if (slot != kLastChannelSlot)
            protocol.TrailingWait(second);
    }

    CompleteNormalChannels();

    using Apply = std::function<void(const MemoryBlock &)>;
    const std::pair<quint16, Apply> settings[] = {
        {kScanSettingsAddress, [this](const MemoryBlock &data) { ApplyScanSettings(data); }},
        {kScanListAddress, [this](const MemoryBlock &data) { ApplyScanList(data); }},
        {kFunctionSettingsAddress, [this](const MemoryBlock &data) { ApplyFunctionSettings(data); }},
        {kBandAddress, [this](const MemoryBlock &data) { ApplyBand(data); }},
    };
    for (const auto &[address, apply] : settings)
        if (!ReadBlockAndApply(address, apply))
            return ConnectionLost(before);

    ShowNormalView();

    const Apply ignore = [](const MemoryBlock &) {};
    for (const quint16 address : kRadioDataBlocks) {
        if (!ReadBlockAndApply(address, ignore))
            return ConnectionLost(before);
        if (address == kRadioDataAddress + 8)
            HideProgress(parts_);
    }

    session.CloseEditor();
    session.SetMainWindowEnabled(true);
    if (session.Configuration().ChannelScan())
        session.SetScanControlsEnabled(true);  // the 15 scan-list boxes go with the other scan controls
    return RadioCommandOutcome::Completed;
}

bool ReadCommand::ReadSlot(int slot)
{
    ConfigurationSession &session = parts_.session;
    ProgrammingProtocol &protocol = parts_.protocol;
    const quint16 firstAddress = SlotAddress(slot);
    const quint16 secondAddress = firstAddress + 8;
    const ReadWaits firstWaits = WaitsFor(firstAddress);
    const ReadWaits secondWaits = WaitsFor(secondAddress);
    // Slot 0 belongs to no channel: only its bandwidth indication counts.
    const bool hasRecord = slot >= kFirstChannelSlot;

    const std::optional<MemoryBlock> firstData = ReadAndTell(firstAddress, firstWaits);
    if (!firstData)
        return false;
    const SlotFirstBlock first = DecodeSlotFirstBlock(*firstData);
    if (hasRecord) {
        ChannelRecord record = session.Configuration().Channels()[slot];
        first.ApplyTo(record);
        session.StoreRecord(slot, record);
    }
    if (!protocol.AcknowledgeBlock(firstWaits))
        return false;
    protocol.TrailingWait(firstWaits);

    const std::optional<MemoryBlock> secondData = ReadAndTell(secondAddress, secondWaits);
    if (!secondData)
        return false;
    const SlotSecondBlock second = DecodeSlotSecondBlock(slot, *secondData, first.state);
    if (hasRecord) {
        ChannelRecord record = session.Configuration().Channels()[slot];
        second.ApplyTo(record);
        session.StoreRecord(slot, record);
    }
    // Applied at once, slot by slot: the last slot that indicates decides.
    if (second.bandwidth)
        session.SetText(TextSetting::Bandwidth, *second.bandwidth, ChangeBy::Program);
    return protocol.AcknowledgeBlock(secondWaits);
}

bool ReadCommand::ReadBlockAndApply(quint16 address, const std::function<void(const MemoryBlock &)> &apply)
{
    ProgrammingProtocol &protocol = parts_.protocol;
    const ReadWaits waits = WaitsFor(address);
    const std::optional<MemoryBlock> data = ReadAndTell(address, waits);
    if (!data)
        return false;
    apply(*data);
    if (!protocol.AcknowledgeBlock(waits))
        return false;
    protocol.TrailingWait(waits);
    return true;
}

std::optional<MemoryBlock> ReadCommand::ReadAndTell(quint16 address, const ReadWaits &waits)
{
    const std::optional<MemoryBlock> data = parts_.protocol.ReadBlock(address, waits);
    if (data && observer_)
        observer_(address, *data);
    return data;
}

void ReadCommand::ShowProgressCount()
{
    parts_.session.SetProgressValue(++progress_);
}

// Whole-number tones of the normal channels gain their ".0" and the 16 rows
// are redrawn; the test channels keep the texts as read until the test view
// shows them.
void ReadCommand::CompleteNormalChannels()
{
    ConfigurationSession &session = parts_.session;
    for (int index = 1; index <= ChannelTable::kNormalCount; ++index) {
        ChannelRecord record = session.Configuration().Channels()[index];
        NormaliseTones(record);
        session.StoreRecord(index, record);
        session.ShowChannelRow(index, index);
    }
}

void ReadCommand::ApplyScanSettings(const MemoryBlock &data)
{
    ConfigurationSession &session = parts_.session;
    const ScanSettingsValues values = DecodeScanSettingsBlock(data);
    constexpr ChangeBy program = ChangeBy::Program;

    if (!values.channelScan) {
        // Scanning off: the channel-scan rule runs when the value changes;
        // whatever it did, every scan control ends disabled and there is no
        // priority channel. Nothing else of the block is used.
        session.SetFlag(FlagSetting::ChannelScan, false, program);
        session.SetScanControlsEnabled(false);
        session.SetText(TextSetting::PriorityChannel, QStringLiteral("OFF"), program);
        session.SetPriorityChannelEnabled(false);
        return;
    }

    // Scanning on: the rule enables the scan controls and turns priority scan
    // off; the scan list starts empty and the scan list block fills it.
    session.SetFlag(FlagSetting::ChannelScan, true, program);
    session.SetScanListFrameVisible(true);
    for (int i = 0; i < kScanListSize; ++i)
        session.SetScanListEntry(i, false, program);

    const bool priorityScan = values.priorityScanBit.value_or(false);
    session.SetFlag(FlagSetting::PriorityScan, priorityScan, program);
    session.SetPriorityChannelEnabled(priorityScan);

    if (values.scanMode)
        session.SetText(TextSetting::ScanMode, *values.scanMode, program);
    if (values.revertChannel) {
        session.SetText(TextSetting::RevertChannel, *values.revertChannel, program);
        // Reverting to the priority channel needs priority scan.
        if (session.Configuration().RevertChannel().trimmed() == QStringLiteral("Priority"))
            session.SetFlag(FlagSetting::PriorityScan, true, program);
    }
    if (values.dwellTime)
        session.SetText(TextSetting::DwellTime, *values.dwellTime, program);
    if (values.backScanTime)
        session.SetText(TextSetting::BackScanTime, *values.backScanTime, program);
    // Taken as it is, whether or not it is among the priority channel choices.
    session.SetText(TextSetting::PriorityChannel, values.priorityChannel, program);
}

void ReadCommand::ApplyScanList(const MemoryBlock &data)
{
    // Each entry goes through the scan-list rule, which lets an entry for a
    // channel without a receive frequency spring back. Done whether scanning
    // is on or off.
    for (const int channel : DecodeScanListBlock(data))
        parts_.session.SetScanListEntry(channel - 1, true, ChangeBy::Program);
}

void ReadCommand::ApplyFunctionSettings(const MemoryBlock &data)
{
    ConfigurationSession &session = parts_.session;
    const FunctionSettingsValues values = DecodeFunctionSettingsBlock(data);
    constexpr ChangeBy program = ChangeBy::Program;
    if (values.batterySave)
        session.SetFlag(FlagSetting::BatterySave, *values.batterySave, program);
    if (values.beep)
        session.SetFlag(FlagSetting::Beep, *values.beep, program);
    session.SetText(TextSetting::SquelchLevel, values.squelchLevel, program);
    if (values.monitorKey)
        session.SetText(TextSetting::MonitorKey, *values.monitorKey, program);
    if (values.timeOutTimer)
        session.SetText(TextSetting::TimeOutTimer, *values.timeOutTimer, program);
}

void ReadCommand::ApplyBand(const MemoryBlock &data)
{
    // Set by the program: no question, and the channels just read stay.
    if (const std::optional<QString> band = DecodeBandBlock(data))
        parts_.session.SetBandByProgram(*band);
}

// The normal view's buttons and caption and the scan frame enabled. The scan
// list frame stays as the scan settings left it: they show it when the radio
// scans; after a read started in the test view from a radio that does not
// scan it stays hidden until the view buttons show the normal view again.
void ReadCommand::ShowNormalView()
{
    ConfigurationSession &session = parts_.session;
    session.ShowViewCaption(ChannelView::Normal);
    session.SetScanFrameEnabled(true);
}

RadioCommandOutcome ReadCommand::ConnectionLost(const SessionSnapshot &before)
{
    const RadioCommandOutcome outcome = FailedOrStopped(parts_.protocol, RadioCommandOutcome::ConnectionLost);
    RadioCommandSteps::ShowOutcome(parts_, outcome);
    // Back to exactly what the window held before the read.
    parts_.session.Restore(before);
    RadioCommandSteps::HideProgress(parts_);
    parts_.session.SetMainWindowEnabled(true);
    return outcome;
}
