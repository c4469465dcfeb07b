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

// A value as the window shows it: a text setting's (and a channel's
// bandwidth) in the program's language, every other value as it is.
QString Shown(const ConfigField &field, const QString &value)
{
    if (field.kind == ConfigField::Kind::Text)
        return ShownSettingText(field.text, value);
    if (field.kind == ConfigField::Kind::ChannelBandwidth)
        return ShownSettingText(TextSetting::Bandwidth, value);
    return value;
}

// Collects the differences of one block, so that a block whose bytes differ
// without any field showing it still gets a line.
class BlockComparison {
public:
    explicit BlockComparison(QList<FieldDifference> &out) : out_(out), before_(out.size()) {}

    // Values compare as the configuration and the radio hold them; a text
    // setting's are told as the window shows them ("Level 5" in English for
    // "5级").
    void Compare(const ConfigField &field, const QString &first, const QString &second)
    {
        if (first != second)
            out_.append({field, {field.Name(), Shown(field, first), Shown(field, second)}});
    }

    // A line with the bytes of each differing block when no field line came.
    void Bytes(std::initializer_list<std::pair<quint16, std::pair<MemoryBlock, MemoryBlock>>> blocks)
    {
        if (out_.size() != before_)
            return;
        for (const auto &[address, pair] : blocks)
            if (pair.first != pair.second) {
                const ConfigField field = ConfigField::Block(address);
                out_.append({field, {field.Name(), BlockHex(pair.first), BlockHex(pair.second)}});
            }
    }

private:
    QList<FieldDifference> &out_;
    qsizetype before_;
};

QString Frequency(const DecodedText &text)
{
    return text ? ShownFrequency(*text) : kUnknown;
}

QString Tone(const DecodedText &text)
{
    return text ? ShownTone(*text) : kUnknown;
}

QString Optional(const std::optional<QString> &text)
{
    return text ? *text : kUnknown;
}

QString OptionalFlag(const std::optional<bool> &on)
{
    return on ? DifferenceText::Flag(*on) : kUnknown;
}

QString Width(quint8 flags)
{
    return flags & kNarrowBit ? QStringLiteral("Narrow") : QStringLiteral("Wide");
}

// The six texts of a record as the window shows them.
std::array<QString, ChannelColumn::Count> ShownRecord(const ChannelRecord &record)
{
    return {ShownFrequency(record.RxFrequency()), ShownFrequency(record.TxFrequency()), ShownTone(record.RxTone()),
            ShownTone(record.TxTone()),           record.BusyLock().trimmed(),         record.Shift().trimmed()};
}

}  // namespace

QString ShownFrequency(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || (ReadsAsNumber(trimmed) && trimmed.toDouble() == 0.0))
        return {};
    return ReadsAsNumber(trimmed) ? FixedFrequencyText(trimmed.toDouble()) : trimmed;
}

QString ShownTone(const QString &text)
{
    // A CTCSS tone compares by its value: "88.50" is the 88.5 the radio
    // gives back, "66.0" its 66.
    const QString trimmed = text.trimmed();
    if (ReadsAsNumber(trimmed) && (trimmed.front().isDigit() || trimmed.front() == QLatin1Char('.'))) {
        const ExactDecimal value = LeadingDecimal(trimmed);
        return NormaliseTone(ShortestDecimalText(value.mantissa, value.decimals));
    }
    return NormaliseTone(trimmed).trimmed();
}

QString BlockHex(const MemoryBlock &block)
{
    QStringList bytes;
    for (const quint8 byte : block)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

BlocksRead WrittenBlocks(const RadioConfiguration &config)
{
    BlocksRead blocks;
    for (const quint16 address : WrittenAddresses())
        blocks[address] = WriteBlockData(config, address).value_or(MemoryBlock{});
    return blocks;
}

QList<Difference> RadioDifferences(const RadioConfiguration &config, const BlocksRead &read)
{
    QList<Difference> out;
    for (const FieldDifference &difference : RadioFieldDifferences(config, read))
        out << difference.difference;
    return out;
}

QList<FieldDifference> RadioFieldDifferences(const RadioConfiguration &config, const BlocksRead &read)
{
    QList<FieldDifference> out;
    const auto sent = [&](quint16 address) { return WriteBlockData(config, address).value_or(MemoryBlock{}); };
    const auto taken = [&](quint16 address) -> std::optional<MemoryBlock> {
        const auto it = read.find(address);
        return it == read.end() ? std::nullopt : std::optional<MemoryBlock>(it->second);
    };

    // The bandwidth the radio holds: what a read takes from slots 0..15 (the
    // last that indicates one), else what the flags of its used channels say.
    std::optional<QString> indicated;
    std::optional<QString> flagged;
    QList<FieldDifference> channels;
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
        const SlotFirstBlock r1 = DecodeSlotFirstBlock(*readFirst);
        const SlotSecondBlock r2 = DecodeSlotSecondBlock(slot, *readSecond, r1.state);
        if (r2.bandwidth)
            indicated = r2.bandwidth;
        if (slot >= kFirstChannelSlot && r1.state != SlotState::Empty)
            flagged = Width((*readSecond)[kFlagsByte]);
        BlockComparison block(channels);
        if (slot >= kFirstChannelSlot) {
            const auto file = ShownRecord(config.Channels()[slot]);
            const std::array<QString, ChannelColumn::Count> radio{
                Frequency(r1.rxFrequency), Frequency(r1.txFrequency), Tone(r2.rxTone),
                Tone(r2.txTone),           r2.busyLock.trimmed(),     r2.shift.trimmed()};
            for (int column = 0; column < ChannelColumn::Count; ++column)
                block.Compare(ConfigField::Column(slot, column), file[size_t(column)], radio[size_t(column)]);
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
    // A radio without a used channel holds no bandwidth at all.
    const std::optional<QString> radioWidth = indicated ? indicated : flagged;
    if (radioWidth && config.Bandwidth() != *radioWidth) {
        const ConfigField field = ConfigField::Of(TextSetting::Bandwidth);
        out.append({field, {field.Name(), Shown(field, config.Bandwidth()), Shown(field, *radioWidth)}});
    } else {
        for (const SlotFlags &flags : bandwidthOnly) {
            const ConfigField field = ConfigField::BandwidthOf(flags.slot);
            channels.append({field, {field.Name(), Shown(field, Width(flags.sent)), Shown(field, Width(flags.read))}});
        }
    }
    out += channels;

    // The scan list first: the scan settings block counts its entries, and a
    // count that differs with the list is told by the list's own lines. A
    // configuration that does not scan has no scan list, as the rules clear
    // it when scanning is turned off (and a write sends none).
    std::optional<ScanSettingsValues> radioScan;
    if (const auto readBlock = taken(kScanSettingsAddress))
        radioScan = DecodeScanSettingsBlock(*readBlock);
    const bool bothScan = config.ChannelScan() && radioScan && radioScan->channelScan;
    bool scanListDiffers = false;
    QList<FieldDifference> scanList;
    if (const auto readBlock = taken(kScanListAddress)) {
        const MemoryBlock sentBlock = sent(kScanListAddress);
        const std::vector<int> r = DecodeScanListBlock(*readBlock);
        BlockComparison block(scanList);
        for (int channel = 1; channel <= kScanListSize; ++channel) {
            const bool inFile = config.ChannelScan() && config.ScanListEntry(channel - 1);
            const bool inRadio = std::find(r.begin(), r.end(), channel) != r.end();
            block.Compare(ConfigField::ScanEntry(channel), DifferenceText::ScanEntry(inFile),
                          DifferenceText::ScanEntry(inRadio));
        }
        scanListDiffers = !scanList.isEmpty();
        block.Bytes({{kScanListAddress, {sentBlock, *readBlock}}});
    }
    if (radioScan) {
        const ScanSettingsValues &r = *radioScan;
        MemoryBlock sentBlock = sent(kScanSettingsAddress);
        MemoryBlock readScan = *taken(kScanSettingsAddress);
        BlockComparison block(out);
        block.Compare(ConfigField::Of(FlagSetting::ChannelScan), DifferenceText::Flag(config.ChannelScan()),
                      DifferenceText::Flag(r.channelScan));
        if (bothScan) {
            // Priority scan as the radio holds it (bit 6), not as a read
            // turns it on for the revert channel "Priority".
            block.Compare(ConfigField::Of(FlagSetting::PriorityScan), DifferenceText::Flag(config.PriorityScan()),
                          OptionalFlag(r.priorityScanBit));
            block.Compare(ConfigField::Of(TextSetting::ScanMode), config.ScanMode(), Optional(r.scanMode));
            // Without priority scan the rules make the priority channel
            // "OFF", and a write sends none; a blank one goes out as none too.
            const QString priority = !config.PriorityScan() || config.PriorityChannel().isEmpty()
                                         ? QStringLiteral("OFF")
                                         : config.PriorityChannel();
            block.Compare(ConfigField::Of(TextSetting::PriorityChannel), priority, r.priorityChannel);
            block.Compare(ConfigField::Of(TextSetting::DwellTime), config.DwellTime(), Optional(r.dwellTime));
            block.Compare(ConfigField::Of(TextSetting::BackScanTime), config.BackScanTime(), Optional(r.backScanTime));
            block.Compare(ConfigField::Of(TextSetting::RevertChannel), config.RevertChannel(), Optional(r.revertChannel));
            if (scanListDiffers)
                sentBlock[kScanCountByte] = readScan[kScanCountByte];
            block.Bytes({{kScanSettingsAddress, {sentBlock, readScan}}});
        }
    }
    out += scanList;
    if (const auto readBlock = taken(kFunctionSettingsAddress)) {
        const MemoryBlock sentBlock = sent(kFunctionSettingsAddress);
        const FunctionSettingsValues r = DecodeFunctionSettingsBlock(*readBlock);
        BlockComparison block(out);
        block.Compare(ConfigField::Of(TextSetting::SquelchLevel), config.SquelchLevel(), r.squelchLevel);
        block.Compare(ConfigField::Of(TextSetting::TimeOutTimer), config.TimeOutTimer(), Optional(r.timeOutTimer));
        block.Compare(ConfigField::Of(TextSetting::MonitorKey), config.MonitorKey(), Optional(r.monitorKey));
        block.Compare(ConfigField::Of(FlagSetting::BatterySave), DifferenceText::Flag(config.BatterySave()),
                      OptionalFlag(r.batterySave));
        block.Compare(ConfigField::Of(FlagSetting::Beep), DifferenceText::Flag(config.Beep()), OptionalFlag(r.beep));
        block.Bytes({{kFunctionSettingsAddress, {sentBlock, *readBlock}}});
    }
    if (const auto readBlock = taken(kBandAddress)) {
        const MemoryBlock sentBlock = sent(kBandAddress);
        BlockComparison block(out);
        block.Compare(ConfigField::Of(TextSetting::Band), config.Band(), Optional(DecodeBandBlock(*readBlock)));
        block.Bytes({{kBandAddress, {sentBlock, *readBlock}}});
    }
    return out;
}
