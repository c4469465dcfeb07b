#include "radio/WriteCommand.h"

#include "config/ConfigurationSession.h"
#include "radio/MemoryCodec.h"
#include "radio/ProgrammingProtocol.h"

#include <optional>

namespace {

// The progress count runs from 0 to 34: one step per channel slot 1..32,
// then the scan list and the function settings.
constexpr int kWriteProgressMaximum = kLastChannelSlot + 2;

// The progress count once the block at `address` is accepted, for the blocks
// that raise it: the second block of each channel slot gives the slot's
// number, the scan list 33 and the function settings 34.
std::optional<int> ProgressAfter(quint16 address)
{
    const int slot = address / 16;
    if (slot >= kFirstChannelSlot && slot <= kLastChannelSlot && address % 16 == 8)
        return slot;
    if (address == kScanListAddress)
        return kLastChannelSlot + 1;
    if (address == kFunctionSettingsAddress)
        return kLastChannelSlot + 2;
    return std::nullopt;
}

}  // namespace

WriteCommand::ScanSettingsProblem WriteCommand::ScanSettingsCheck(const RadioConfiguration &config)
{
    if (config.ChannelScan()) {
        bool anyEntry = false;
        for (int i = 0; i < kScanListSize; ++i)
            anyEntry = anyEntry || config.ScanListEntry(i);
        if (!anyEntry)
            return ScanSettingsProblem::EmptyScanList;
    }
    if (config.PriorityScan() && config.PriorityChannel() == QStringLiteral("OFF"))
        return ScanSettingsProblem::NoPriorityChannel;
    return ScanSettingsProblem::None;
}

RadioCommandOutcome WriteCommand::Run()
{
    using namespace RadioCommandSteps;
    ConfigurationSession &session = parts_.session;
    ProgrammingProtocol &protocol = parts_.protocol;

    reach_ = {int(WrittenAddresses().size()), 0};
    if (!ScanSettingsSendable(session.Configuration())) {
        ShowOutcome(parts_, RadioCommandOutcome::ScanSettingsRejected);
        return RadioCommandOutcome::ScanSettingsRejected;
    }

    session.SetMainWindowEnabled(false);
    TakeTheLine(parts_);
    if (!protocol.Handshake()) {
        const RadioCommandOutcome outcome = FailedOrStopped(protocol, RadioCommandOutcome::NoRadio);
        ShowOutcome(parts_, outcome);
        session.SetMainWindowEnabled(true);
        return outcome;
    }

    ShowProgress(parts_, kWriteProgressMaximum, RadioCommandText::Writing());
    // The blocks are built from one copy: nothing can change the configuration
    // while the window is disabled, and the radio gets one consistent whole.
    const RadioConfiguration sent = session.Configuration();
    int number = 0;
    for (const quint16 address : WrittenAddresses()) {
        ++number;
        const std::optional<MemoryBlock> data = WriteBlockData(sent, address);
        const std::optional<WriteWaits> waits = WriteWaitsFor(address);
        const MemoryBlock bytes = data.value_or(MemoryBlock{});
        const bool goesOn = protocol.WriteBlock(address, bytes, waits.value_or(WriteWaits{}));
        if (protocol.AnswerAccepted())
            reach_.lastAccepted = number;
        if (!goesOn) {
            const RadioCommandOutcome outcome = FailedOrStopped(protocol, RadioCommandOutcome::ConnectionLost);
            ShowOutcome(parts_, outcome);
            HideProgress(parts_);
            session.SetMainWindowEnabled(true);
            return outcome;
        }
        if (observer_)
            observer_(address, bytes);
        if (const std::optional<int> count = ProgressAfter(address))
            session.SetProgressValue(*count);
    }

    HideProgress(parts_);
    session.SetMainWindowEnabled(true);
    return RadioCommandOutcome::Completed;
}
