#pragma once

#include "radio/MemoryImage.h"
#include "radio/RadioCommand.h"

#include <functional>
#include <optional>
#include <utility>

struct ReadWaits;
struct SessionSnapshot;

// The read command: fetches the radio's whole configuration into the session.
// It reads the 33 channel slots (slot 0 gives only its bandwidth indication),
// completes the normal channels' tones and redraws the list, applies the scan
// settings, scan list, function settings and band as settings set by the
// program (the rules run, their questions are not asked, a band empties no
// channel), reads the radio's last four blocks without using them and ends in
// the normal view with the editor closed.
//
// The main window is disabled for the whole run and every wait runs window
// events, so the window keeps painting while nothing else can start. The
// port stays open. When the radio does not answer the handshake, or later a
// judged answer is rejected or a reply is short or cannot be told from a
// shifted one, the configuration, the window's settings and the list rows
// are put back exactly as they were before the read: a half-read
// configuration would mix two radios, and a list could show other values than
// the records hold.
class ReadCommand {
public:
    explicit ReadCommand(const RadioCommandParts &parts) : parts_(parts) {}

    // The blocks a complete read reads: two for each of the 33 channel slots,
    // the four settings blocks and the radio's own four.
    static constexpr int kBlockCount = 2 * (kLastChannelSlot + 1) + 8;

    RadioCommandOutcome Run();

    // Tells `observer` of each block read, with its data bytes as taken from
    // the reply, right after the block is read.
    void ObserveBlocks(BlockObserver observer) { observer_ = std::move(observer); }

private:
    // Both blocks of slot `slot` with their acknowledgements; false when a
    // reply is not found (see ProgrammingProtocol::ReadBlock) or the judged
    // answer after the second block is rejected.
    bool ReadSlot(int slot);
    // One block after the channel slots: read, `apply` to its data,
    // acknowledge, trailing wait; false when the reply is not found or a
    // judged answer is rejected.
    bool ReadBlockAndApply(quint16 address, const std::function<void(const MemoryBlock &)> &apply);
    // Reads one block and tells the observer of it; nothing, and nothing
    // told, when the reply is not found.
    std::optional<MemoryBlock> ReadAndTell(quint16 address, const ReadWaits &waits);
    void ShowProgressCount();
    void CompleteNormalChannels();
    void ApplyScanSettings(const MemoryBlock &data);
    void ApplyScanList(const MemoryBlock &data);
    void ApplyFunctionSettings(const MemoryBlock &data);
    void ApplyBand(const MemoryBlock &data);
    void ShowNormalView();
    RadioCommandOutcome ConnectionLost(const SessionSnapshot &before);

    RadioCommandParts parts_;
    BlockObserver observer_;
    int progress_ = 0;
};
