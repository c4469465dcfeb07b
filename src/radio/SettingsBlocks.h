#pragma once

#include "radio/MemoryImage.h"

#include <QString>

#include <optional>
#include <vector>

class RadioConfiguration;

// Encoding and decoding of the settings blocks at 0x03B0 (scan settings),
// 0x03B8 (scan list), 0x03C0 (function settings) and 0x03D0 (band). The
// encoders read the configuration's texts; the decoders return the texts the
// radio's bytes stand for and leave applying them to the read.

// ---- Encoding -------------------------------------------------------------

// Scan control (0xFF with channel scan off, else 0x0C + revert channel index,
// +0x40 without priority scan, +0x20 for time-controlled scanning), 0x05,
// dwell time x 10, back-scan time x 50, 0xFF, number of scan-list entries,
// priority channel number - 1 (0xFF without one), 0xFF.
MemoryBlock ScanSettingsBlock(const RadioConfiguration &config);

// The zero-based numbers of the scanned channels, one per nibble, high nibble
// first, in ascending order and filled up with 0xF; all 0xFF with channel scan off.
MemoryBlock ScanListBlock(const RadioConfiguration &config);

// Battery save and beep bits, squelch level, monitor key code, time-out in
// units of 30 s, then four bytes of 0xFF.
MemoryBlock FunctionSettingsBlock(const RadioConfiguration &config);

// 00 00, the band code (0xFF for a text outside the band list), 37 30 31 33 50.
MemoryBlock BandBlock(const RadioConfiguration &config);

// ---- Decoding -------------------------------------------------------------

// What the scan settings block says. A nullopt leaves its setting as it was.
struct ScanSettingsValues {
    // Scanning is off when bit 7 of byte 0 is set; nothing else of the block
    // is then looked at. When it is on, the read empties the scan list before
    // the scan list block fills it again.
    bool channelScan = false;
    // "OFF" with scanning off; otherwise from byte 6 ("CH01".., "OFF" for 0xFF).
    QString priorityChannel;
    // Priority scan as bit 6 alone gives it (bit clear: on). The read sets this
    // first and only then the revert channel.
    std::optional<bool> priorityScanBit;
    // The block's final word on priority scan: on whenever the revert channel
    // is "Priority", whatever bit 6 says; otherwise as bit 6.
    std::optional<bool> priorityScan;
    std::optional<QString> scanMode;       // "载波控制方式" / "时间控制方式"
    std::optional<QString> revertChannel;  // "Last call", "Last used", "First add channel", "Priority"
    std::optional<QString> dwellTime;      // byte 2 / 10 with one decimal: "5.0秒"
    std::optional<QString> backScanTime;   // byte 3 / 50 with one decimal: "3.0秒"
};
ScanSettingsValues DecodeScanSettingsBlock(const MemoryBlock &bytes);

// The channels (1..15) the scan list block names, in nibble order; a nibble of
// 0xF names none. The read adds each one through the scan-list rule.
std::vector<int> DecodeScanListBlock(const MemoryBlock &bytes);

// What the function settings block says; a nullopt (an unknown code) leaves
// its setting as it was.
struct FunctionSettingsValues {
    std::optional<bool> batterySave;      // from byte 0, only for FF, FE, FD, FC
    std::optional<bool> beep;             // likewise
    QString squelchLevel;                 // always: byte 1 in decimal and "级"
    std::optional<QString> monitorKey;    // byte 2 of 0..3
    std::optional<QString> timeOutTimer;  // byte 3 of 1..10: "30秒".."300秒"
};
FunctionSettingsValues DecodeFunctionSettingsBlock(const MemoryBlock &bytes);

// The band text for the band code in byte 2; nullopt for any other code
// (0xF2 and 0xF3 included). Only byte 2 is looked at.
std::optional<QString> DecodeBandBlock(const MemoryBlock &bytes);
