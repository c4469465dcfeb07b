/*
 * Builds the 8-byte blocks a write sends and the memory image a read yields, each block on its
 * own. WriteBlockData picks a block's source by address: slot 0's 0xFF fill, the channel slot
 * codec, the fixed number table or the settings block builders. For 16-byte sources it then cuts
 * out the half the address names. WrittenAddresses lists the addresses in send order and is built
 * once.
 */
#include "radio/MemoryImage.h"

#include "config/RadioConfiguration.h"
#include "radio/ChannelSlotCodec.h"
#include "radio/SettingsBlocks.h"

MemoryBlock BlockFromData(QByteArrayView data)
{
    MemoryBlock block;
    block.fill(0xFF);
    for (qsizetype i = 0; i < kBlockSize && i < data.size(); ++i)
        block[static_cast<size_t>(i)] = static_cast<quint8>(data[i]);
    return block;
}

SlotBytes SlotZero()
{
    SlotBytes slot;
    slot.fill(0xFF);
    return slot;
}

SlotBytes ChannelNumberBlock()
{
    SlotBytes numbers;
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<quint8>(i + 1);
    return numbers;
}

MemoryBlock ReservedBlock()
{
    MemoryBlock block;
    block.fill(0xFF);
    return block;
}

MemoryBlock SlotHalf(const SlotBytes &slot, int half)
{
    MemoryBlock block;
    const size_t from = half == 0 ? 0 : kBlockSize;
    std::copy(slot.begin() + from, slot.begin() + from + kBlockSize, block.begin());
    return block;
}

const std::vector<quint16> &WrittenAddresses()
{
    // Built on the first call and kept, so every call returns the same list.
    static const std::vector<quint16> addresses = [] {
        std::vector<quint16> list;
        for (quint16 a = SlotAddress(0); a < SlotAddress(kLastChannelSlot + 1); a += kBlockSize)
            list.push_back(a);
        list.insert(list.end(), {kChannelNumberAddress, static_cast<quint16>(kChannelNumberAddress + kBlockSize), kScanSettingsAddress,
                                 kScanListAddress, kFunctionSettingsAddress, kReservedAddress, kBandAddress});
        return list;
    }();
    return addresses;
}

std::optional<MemoryBlock> WriteBlockData(const RadioConfiguration &config, quint16 address)
{
    if (address % kBlockSize != 0)
        return std::nullopt;
    // Even block indices are a slot's first half: 0x0158 is block 43, so it is the second half of
    // slot 21.
    const int half = (address / kBlockSize) % 2;
    if (address < SlotAddress(kFirstChannelSlot))
        return SlotHalf(SlotZero(), half);
    if (address < SlotAddress(kLastChannelSlot + 1)) {
        const int slot = address / 16;
        return SlotHalf(ChannelSlot(config.Channels()[slot], config.Bandwidth()), half);
    }
    switch (address) {
    case kChannelNumberAddress:
    // 0x0280 is block 80 and 0x0288 is block 81, so the number table's two halves come out in
    // order.
    case kChannelNumberAddress + kBlockSize: return SlotHalf(ChannelNumberBlock(), half);
    case kScanSettingsAddress: return ScanSettingsBlock(config);
    case kScanListAddress: return ScanListBlock(config);
    case kFunctionSettingsAddress: return FunctionSettingsBlock(config);
    case kReservedAddress: return ReservedBlock();
    case kBandAddress: return BandBlock(config);
    default: return std::nullopt;
    }
}

QByteArray MemoryImageOf(const BlocksRead &blocks)
{
    // Bytes that no block covers stay 0xFF, and block bytes past 1024 are dropped.
    QByteArray image(kMemorySize, char(0xFF));
    for (const auto &[address, block] : blocks)
        for (int i = 0; i < kBlockSize && address + i < kMemorySize; ++i)
            image[address + i] = char(block[size_t(i)]);
    return image;
}
