#include "radio/RadioDifferences.h"

#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/Labels.h"
#include "config/RadioConfiguration.h"
#include "radio/MemoryCodec.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString kUnknown = QStringLiteral("?");
// The flags byte within a slot's second block, and its bandwidth bit.
constexpr size_t kFlagsByte = 4;
constexpr quint8 kNarrowBit = 0x04;
// The byte of the scan settings block that counts the scan-list entries.
constexpr size_t kScanCountByte = 5;

// Collects the differences of one block, so that a block whose bytes differ
// without any field showing it still gets a line.
class BlockComparison {
public:
    explicit BlockComparison(QList<Difference> &out) : out_(out), before_(out.size()) {}

    void Compare(const QString &field, const QString &first, const QString &second)
    {
        if (first != second)
            out_.append({field, first, second});
    }

    // A text setting: compared by the texts the radio's codes stand for, told
    // in the program's language ("Level 5" in English for "5级").
    void CompareSetting(TextSetting setting, const QString &first, const QString &second)
    {
        if (first != second)
            out_.append({SettingLabel(setting), ShownSettingText(setting, first), ShownSettingText(setting, second)});
    }

    // A line with the bytes of each differing block when no field line came.
    void Bytes(std::initializer_list<std::pair<quint16, std::pair<MemoryBlock, MemoryBlock>>> blocks)
    {
        if (out_.size() != before_)
            return;
        for (const auto &[address, pair] : blocks)
            if (pair.first != pair.second)
                out_.append({QStringLiteral("block 0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper(),
                             BlockHex(pair.first), BlockHex(pair.second)});
    }

private:
    QList<Difference> &out_;
    qsizetype before_;
};

QString Frequency(const DecodedText &text)
{
    if (!text)
        return kUnknown;
    return text->isEmpty() ? QString() : FixedFormOrAsStored(*text);
}

QString Tone(const DecodedText &text)
{
    return text ? NormaliseTone(*text).trimmed() : kUnknown;
}

QString Optional(const std::optional<QString> &text)
{
    return text ? *text : kUnknown;
}

QString OptionalFlag(const std::optional<bool> &on)
{
    return on ? DifferenceText::Flag(*on) : kUnknown;
}

// The bandwidth the read takes from slots 0..15: the last that indicates one.
std::optional<QString> IndicatedBandwidth(const std::array<std::optional<QString>, kLastBandwidthSlot + 1> &indications)
{
    std::optional<QString> bandwidth;
    for (const auto &indication : indications)
        if (indication)
            bandwidth = indication;
    return bandwidth;
}

}  // namespace

QString BlockHex(const MemoryBlock &block)
{
    QStringList bytes;
    for (const quint8 byte : block)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

QList<Difference> RadioDifferences(const RadioConfiguration &config, const BlocksRead &read)
{
    QList<Difference> out;
    const auto sent = [&](quint16 address) { return WriteBlockData(config, address).value_or(MemoryBlock{}); };
    const auto taken = [&](quint16 address) -> std::optional<MemoryBlock> {
        const auto it = read.find(address);
        return it == read.end() ? std::nullopt : std::optional<MemoryBlock>(it->second);
    };

    std::array<std::optional<QString>, kLastBandwidthSlot + 1> sentBandwidth;
    std::array<std::optional<QString>, kLastBandwidthSlot + 1> readBandwidth;
    QList<Difference> channels;
    struct SlotFlags {
        int slot;
        quint8 sent;
        quint8 read;
    };
    std::vector<SlotFlags> bandwidthOnly;
    for (int slot = 0; slot <= kLastChannelSlot; ++slot) {
        const quint16 address = SlotAddress(slot);
        const std::optional<MemoryBlock> readFirst = taken(address);
        const std::optional<MemoryBlock> readSecond = taken(address + 8);
        if (!readFirst || !readSecond)
            continue;
        const MemoryBlock sentFirst = sent(address);
        const MemoryBlock sentSecond = sent(address + 8);
        const SlotFirstBlock a1 = DecodeSlotFirstBlock(sentFirst);
        const SlotFirstBlock r1 = DecodeSlotFirstBlock(*readFirst);
        const SlotSecondBlock a2 = DecodeSlotSecondBlock(slot, sentSecond, a1.state);
        const SlotSecondBlock r2 = DecodeSlotSecondBlock(slot, *readSecond, r1.state);
        if (slot <= kLastBandwidthSlot) {
            sentBandwidth[size_t(slot)] = a2.bandwidth;
            readBandwidth[size_t(slot)] = r2.bandwidth;
        }
        BlockComparison block(channels);
        if (slot >= kFirstChannelSlot) {
            const auto field = [slot](int column) { return DifferenceText::ChannelField(slot, column); };
            block.Compare(field(0), Frequency(a1.rxFrequency), Frequency(r1.rxFrequency));
            block.Compare(field(1), Frequency(a1.txFrequency), Frequency(r1.txFrequency));
            block.Compare(field(2), Tone(a2.rxTone), Tone(r2.rxTone));
            block.Compare(field(3), Tone(a2.txTone), Tone(r2.txTone));
            block.Compare(field(4), a2.busyLock.trimmed(), r2.busyLock.trimmed());
            block.Compare(field(5), a2.shift.trimmed(), r2.shift.trimmed());
        }
        // The flags byte also carries the bandwidth (bit 2 for narrow): a
        // slot that differs in that bit alone is told below, once for the
        // radio when its bandwidth differs, else channel by channel.
        MemoryBlock sentRest = sentSecond;
        MemoryBlock readRest = *readSecond;
        sentRest[kFlagsByte] = readRest[kFlagsByte] = 0;
        if (slot >= kFirstChannelSlot && sentFirst == *readFirst && sentRest == readRest
            && (sentSecond[kFlagsByte] ^ (*readSecond)[kFlagsByte]) == kNarrowBit) {
            bandwidthOnly.push_back({slot, sentSecond[kFlagsByte], (*readSecond)[kFlagsByte]});
            continue;
        }
        block.Bytes({{address, {sentFirst, *readFirst}}, {quint16(address + 8), {sentSecond, *readSecond}}});
    }
    const std::optional<QString> sentWidth = IndicatedBandwidth(sentBandwidth);
    const std::optional<QString> readWidth = IndicatedBandwidth(readBandwidth);
    // A radio whose channels indicate no bandwidth keeps whatever the read had
    // before; there is nothing to compare for the whole radio then.
    if (sentWidth && readWidth && *sentWidth != *readWidth) {
        out.append({SettingLabel(TextSetting::Bandwidth), ShownSettingText(TextSetting::Bandwidth, *sentWidth),
                    ShownSettingText(TextSetting::Bandwidth, *readWidth)});
    } else {
        const auto width = [](quint8 flags) {
            return ShownSettingText(TextSetting::Bandwidth,
                                    flags & kNarrowBit ? QStringLiteral("Narrow") : QStringLiteral("Wide"));
        };
        for (const SlotFlags &flags : bandwidthOnly)
            channels.append({ChannelName(flags.slot) + QLatin1Char(' ') + SettingLabel(TextSetting::Bandwidth),
                             width(flags.sent), width(flags.read)});
    }
    out += channels;

    // The scan list first: the scan settings block counts its entries, and a
    // count that differs with the list is told by the list's own lines.
    bool scanListDiffers = false;
    QList<Difference> scanList;
    if (const auto readBlock = taken(kScanListAddress)) {
        const MemoryBlock sentBlock = sent(kScanListAddress);
        const std::vector<int> a = DecodeScanListBlock(sentBlock);
        const std::vector<int> r = DecodeScanListBlock(*readBlock);
        BlockComparison block(scanList);
        for (int channel = 1; channel <= kScanListSize; ++channel) {
            const bool inA = std::find(a.begin(), a.end(), channel) != a.end();
            const bool inR = std::find(r.begin(), r.end(), channel) != r.end();
            block.Compare(ChannelName(channel) + QLatin1Char(' ') + ScanColumnTitle(), DifferenceText::ScanEntry(inA),
                          DifferenceText::ScanEntry(inR));
        }
        scanListDiffers = !scanList.isEmpty();
        block.Bytes({{kScanListAddress, {sentBlock, *readBlock}}});
    }
    if (const auto readBlock = taken(kScanSettingsAddress)) {
        MemoryBlock sentBlock = sent(kScanSettingsAddress);
        MemoryBlock readScan = *readBlock;
        const ScanSettingsValues a = DecodeScanSettingsBlock(sentBlock);
        const ScanSettingsValues r = DecodeScanSettingsBlock(readScan);
        BlockComparison block(out);
        block.Compare(SettingLabel(FlagSetting::ChannelScan), DifferenceText::Flag(a.channelScan),
                      DifferenceText::Flag(r.channelScan));
        if (a.channelScan && r.channelScan) {
            block.Compare(SettingLabel(FlagSetting::PriorityScan), OptionalFlag(a.priorityScan), OptionalFlag(r.priorityScan));
            block.CompareSetting(TextSetting::ScanMode, Optional(a.scanMode), Optional(r.scanMode));
            block.CompareSetting(TextSetting::PriorityChannel, a.priorityChannel, r.priorityChannel);
            block.CompareSetting(TextSetting::DwellTime, Optional(a.dwellTime), Optional(r.dwellTime));
            block.CompareSetting(TextSetting::BackScanTime, Optional(a.backScanTime), Optional(r.backScanTime));
            block.CompareSetting(TextSetting::RevertChannel, Optional(a.revertChannel), Optional(r.revertChannel));
            if (scanListDiffers)
                sentBlock[kScanCountByte] = readScan[kScanCountByte];
            block.Bytes({{kScanSettingsAddress, {sentBlock, readScan}}});
        }
    }
    out += scanList;
    if (const auto readBlock = taken(kFunctionSettingsAddress)) {
        const MemoryBlock sentBlock = sent(kFunctionSettingsAddress);
        const FunctionSettingsValues a = DecodeFunctionSettingsBlock(sentBlock);
        const FunctionSettingsValues r = DecodeFunctionSettingsBlock(*readBlock);
        BlockComparison block(out);
        block.CompareSetting(TextSetting::SquelchLevel, a.squelchLevel, r.squelchLevel);
        block.CompareSetting(TextSetting::TimeOutTimer, Optional(a.timeOutTimer), Optional(r.timeOutTimer));
        block.CompareSetting(TextSetting::MonitorKey, Optional(a.monitorKey), Optional(r.monitorKey));
        block.Compare(SettingLabel(FlagSetting::BatterySave), OptionalFlag(a.batterySave), OptionalFlag(r.batterySave));
        block.Compare(SettingLabel(FlagSetting::Beep), OptionalFlag(a.beep), OptionalFlag(r.beep));
        block.Bytes({{kFunctionSettingsAddress, {sentBlock, *readBlock}}});
    }
    if (const auto readBlock = taken(kBandAddress)) {
        const MemoryBlock sentBlock = sent(kBandAddress);
        BlockComparison block(out);
        block.CompareSetting(TextSetting::Band, Optional(DecodeBandBlock(sentBlock)),
                      Optional(DecodeBandBlock(*readBlock)));
        block.Bytes({{kBandAddress, {sentBlock, *readBlock}}});
    }
    return out;
}
