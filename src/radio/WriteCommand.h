#pragma once

#include "radio/RadioCommand.h"

#include <utility>

class RadioConfiguration;

// The write command: sends the whole configuration to the radio, all 32
// channels (whichever half the list shows), the scan settings and scan list,
// the function settings and the band, with the fixed blocks between them: 73
// blocks in ascending address order. It never changes the configuration.
//
// Two scan rules are checked first, while the window stays enabled; a failure
// shows "扫描信道设置错误 !" and sends nothing. Then the main window is
// disabled for the handshake and the blocks, every wait runs window events,
// and the first rejected judged answer ends the write with
// "连接错误,请重试!". The port stays open.
class WriteCommand {
public:
    explicit WriteCommand(const RadioCommandParts &parts) : parts_(parts) {}

    // How far a run got, counting the blocks from 1 in the order they go out.
    struct Reach {
        int blocks = 0;        // the blocks a whole write sends: 73
        int lastAccepted = 0;  // the last block whose answer the radio accepted (judged or not); 0: none
        // Whether the radio may now hold part of the configuration: the write
        // failed, or was stopped, after the radio had accepted a block.
        bool Partial(RadioCommandOutcome outcome) const
        {
            return (outcome == RadioCommandOutcome::ConnectionLost || outcome == RadioCommandOutcome::Stopped)
                   && lastAccepted > 0;
        }
        // The block the write stopped at: the first after the last accepted one.
        int StoppedAt() const { return lastAccepted + 1; }
    };

    RadioCommandOutcome Run();
    // How far the latest Run got.
    const Reach &Reached() const { return reach_; }

    // Tells `observer` of each block the radio has accepted (or, for a block
    // whose answer is not judged, that went out), with the data sent.
    void ObserveBlocks(BlockObserver observer) { observer_ = std::move(observer); }

    // The scan rules a configuration must meet before it is sent: channel
    // scan needs at least one scan-list entry, and priority scan a priority
    // channel other than exactly "OFF" (a blank one passes and goes out as
    // none). Only the first rule that fails counts.
    enum class ScanSettingsProblem { None, EmptyScanList, NoPriorityChannel };
    static ScanSettingsProblem ScanSettingsCheck(const RadioConfiguration &config);
    static bool ScanSettingsSendable(const RadioConfiguration &config)
    {
        return ScanSettingsCheck(config) == ScanSettingsProblem::None;
    }

private:
    RadioCommandParts parts_;
    BlockObserver observer_;
    Reach reach_;
};
