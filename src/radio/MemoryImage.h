#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <QByteArray>

#include <array>
#include <map>
#include <optional>
#include <vector>

class RadioConfiguration;

// The radio's memory as the programming protocol moves it: 16-bit addresses,
// 8-byte blocks that start at multiples of 8. Nothing keeps a full copy of the
// memory; each block is built or decoded on its own.

using MemoryBlock = std::array<quint8, 8>;  // one frame's data bytes
using SlotBytes = std::array<quint8, 16>;   // one channel slot: two blocks

inline constexpr int kBlockSize = 8;

// Channel slot n (0..32) lies at 16 x n; slot n holds channel record n, and
// slot 0 belongs to no channel. Its first block is at 16 x n, the second 8 bytes on.
inline constexpr int kFirstChannelSlot = 1;
inline constexpr int kLastChannelSlot = 32;
// Slots 0..15 carry the bandwidth indication on reading; the rest never do.
inline constexpr int kLastBandwidthSlot = 15;
constexpr quint16 SlotAddress(int slot) { return static_cast<quint16>(16 * slot); }

inline constexpr quint16 kChannelNumberAddress = 0x0280;   // 16 bytes, two blocks
inline constexpr quint16 kScanSettingsAddress = 0x03B0;
inline constexpr quint16 kScanListAddress = 0x03B8;
inline constexpr quint16 kFunctionSettingsAddress = 0x03C0;
inline constexpr quint16 kReservedAddress = 0x03C8;        // always written as 0xFF
inline constexpr quint16 kBandAddress = 0x03D0;
inline constexpr quint16 kRadioDataAddress = 0x03E0;       // 4 blocks read, never written or used

// The radio's whole memory: 1 KiB.
inline constexpr int kMemorySize = 1024;

// Blocks by address, as a read took them.
using BlocksRead = std::map<quint16, MemoryBlock>;

// The 1024 bytes of memory with each block at its address and 0xFF wherever
// no block was read.
QByteArray MemoryImageOf(const BlocksRead &blocks);

// The 8 data bytes of a read reply as a block. A reply that carries fewer
// than 8 data bytes counts its missing bytes as 0xFF; bytes past 8 are ignored.
MemoryBlock BlockFromData(QByteArrayView data);

// Slot 0 as the program writes it: 16 bytes of 0xFF.
SlotBytes SlotZero();
// The channel number table at 0x0280: the bytes 0x01, 0x02, .., 0x10.
SlotBytes ChannelNumberBlock();
// The block at 0x03C8: eight bytes of 0xFF.
MemoryBlock ReservedBlock();

// The first (half 0) or second (half 1) 8-byte block of a slot's 16 bytes.
MemoryBlock SlotHalf(const SlotBytes &slot, int half);

// Every address the write sends, in ascending order, which is also the order
// the write sends them in: slot 0 to slot 32 (0x0000..0x0208), the channel
// number table, then 0x03B0, 0x03B8, 0x03C0, 0x03C8 and 0x03D0.
const std::vector<quint16> &WrittenAddresses();

// The 8 bytes the write sends to `address`, built from the configuration;
// nullopt for an address the write never sends.
std::optional<MemoryBlock> WriteBlockData(const RadioConfiguration &config, quint16 address);
