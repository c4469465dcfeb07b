/*
 * Turns the configuration's setting texts into the scan settings, scan list, function settings and
 * band blocks, and turns such blocks back into texts. Encoders parse numbers with exact decimal
 * arithmetic through ScaledNumber and RoundHalfEven, so a time such as "2.5秒" scales without
 * floating-point error. Decoders map bytes to texts through the same tables the encoders use: band
 * codes, monitor key texts, and the scan mode and revert choices. 0xFF marks an absent value
 * throughout.
 */
#include "radio/SettingsBlocks.h"

#include "config/Choices.h"
#include "config/ConfigText.h"
#include "config/RadioConfiguration.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Stands for "none" in every block and fills the unused bytes.
constexpr quint8 kNone = 0xFF;

// The radio's band codes, in the order of the band list.
constexpr std::array<quint8, 7> kBandCodes = {0xF1, 0xF0, 0xF8, 0xF7, 0xF4, 0xF5, 0xF6};

// Monitor key texts by their code in the radio.
const std::array<QString, 4> &MonitorKeyByCode()
{
    // A text's index in this array is its code: "Monitor Lock" goes out as 2.
    static const std::array<QString, 4> texts = {QStringLiteral("off"), QStringLiteral("Monitor momentary"),
                                                 QStringLiteral("Monitor Lock"), QStringLiteral("SQ off")};
    return texts;
}

const QString &CarrierScanMode() { return ScanModeChoices().at(0); }  // "载波控制方式"
const QString &TimedScanMode() { return ScanModeChoices().at(1); }    // "时间控制方式"

// numerator / denominator (both >= 0, denominator > 0) to the nearest whole
// number, halves going to the even neighbour.
qint64 RoundHalfEven(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    // Comparing twice the remainder with the denominator avoids fractions: 25/10 gives quotient 2
    // and a tie (10 == 10) that stays at the even 2, while 35/10 goes up to 4.
    const qint64 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// The numeric value of a text times `factor` (at most 50), rounded halves to
// even, limited to what one byte holds. Exact on the text's decimal digits.
int ScaledNumber(const QString &text, qint64 factor)
{
    ExactDecimal value = LeadingDecimal(text);
    while (value.decimals > 17) {  // far below any resolution these settings have
        value.mantissa /= 10;
        --value.decimals;
    }
    // scale is 10 to the power of the decimals, at most 10^17 after the trimming above.
    qint64 scale = 1;
    for (int i = 0; i < value.decimals; ++i)
        scale *= 10;
    // A value of 1000 or more gives 255 before it is multiplied by factor.
    if (value.mantissa / scale >= 1000)
        return 255;
    // "3.0" times 50 gives mantissa 30 and scale 10, so RoundHalfEven(1500, 10) = 150.
    return static_cast<int>(std::min<qint64>(RoundHalfEven(value.mantissa * factor, scale), 255));
}

// Seconds with exactly one decimal and "秒": 50 tenths give "5.0秒".
QString TenthsOfSecondText(int tenths)
{
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + QStringLiteral("秒");
}

// "0.5秒" .. "25.0秒" with the unit dropped, times `factor`.
quint8 TimeByte(const QString &setting, qint64 factor)
{
    QString number = setting.trimmed();
    // Drops the final character, the unit "秒": "5.0秒" times 10 gives 50.
    number.chop(1);
    return static_cast<quint8>(ScaledNumber(number, factor));
}

quint8 PriorityChannelByte(const RadioConfiguration &config)
{
    const QString channel = config.PriorityChannel().trimmed();
    // Priority scan off, a blank channel or "OFF" all go out as 0xFF.
    if (!config.PriorityScan() || channel.isEmpty() || channel == QStringLiteral("OFF"))
        return kNone;
    // "CH05" gives 4; a channel number of 0 has no slot and counts as none.
    const int number = ScaledNumber(channel.right(2), 1);
    return number == 0 ? kNone : static_cast<quint8>(number - 1);
}

quint8 TimeOutByte(const QString &setting)
{
    // "30秒".."90秒" carry two digits, "120秒".."300秒" three.
    const QString number = setting.left(setting.size() <= 3 ? 2 : 3);
    const ExactDecimal value = LeadingDecimal(number);
    qint64 scale = 30;
    for (int i = 0; i < value.decimals; ++i)
        scale *= 10;
    // The value is divided by 30 s: "90秒" gives 3, "120秒" gives 4, and "45秒" (1.5) rounds to the
    // even 2.
    return static_cast<quint8>(std::min<qint64>(RoundHalfEven(value.mantissa, scale), 255));
}

} // namespace

MemoryBlock ScanSettingsBlock(const RadioConfiguration &config)
{
    quint8 control = kNone;
    if (config.ChannelScan()) {
        // A revert text missing from the choices (indexOf -1) counts as index 0. Revert index 2
        // with no priority scan and timed scanning gives 0x0C + 2 + 0x40 + 0x20 = 0x6E, with bit 7
        // clear, which the decoder reads as scanning on.
        const qsizetype revert = RevertChannelChoices().indexOf(config.RevertChannel().trimmed());
        control = static_cast<quint8>(0x0C + std::max<qsizetype>(revert, 0));
        if (!config.PriorityScan())
            control += 0x40;
        if (config.ScanMode().trimmed() == TimedScanMode())
            control += 0x20;
    }
    // Byte 5 holds how many entries are set, not the highest channel.
    int listed = 0;
    for (int i = 0; i < kScanListSize; ++i)
        listed += config.ScanListEntry(i) ? 1 : 0;
    return {control,
            0x05,
            TimeByte(config.DwellTime(), 10),
            TimeByte(config.BackScanTime(), 50),
            kNone,
            static_cast<quint8>(listed),
            PriorityChannelByte(config),
            kNone};
}

MemoryBlock ScanListBlock(const RadioConfiguration &config)
{
    MemoryBlock block;
    block.fill(kNone);
    if (!config.ChannelScan())
        return block;
    // Each even nibble starts a new byte with its low half set to 0xF, so an odd count leaves one
    // filler nibble: entries 0, 2 and 5 give 0x02 0x5F, then 0xFF.
    int nibble = 0;
    for (int i = 0; i < kScanListSize; ++i) {
        if (!config.ScanListEntry(i))
            continue;
        quint8 &byte = block[static_cast<size_t>(nibble / 2)];
        byte = nibble % 2 == 0 ? static_cast<quint8>((i << 4) | 0x0F) : static_cast<quint8>((byte & 0xF0) | i);
        ++nibble;
    }
    return block;
}

MemoryBlock FunctionSettingsBlock(const RadioConfiguration &config)
{
    // Bits 2..7 stay set because the decoder reads the two switch bits only from bytes of 0xFC up.
    quint8 switches = 0xFC;
    if (config.Beep())
        switches |= 0x01;
    if (config.BatterySave())
        switches |= 0x02;
    // Only the first character of the squelch text is read: "5级" gives 5.
    const QString &squelch = config.SquelchLevel();
    const auto &monitorTexts = MonitorKeyByCode();
    // The monitor code is the text's position in MonitorKeyByCode; an unknown text goes out as
    // 0xFF.
    const auto monitor = std::find(monitorTexts.begin(), monitorTexts.end(), config.MonitorKey().trimmed());
    return {switches,
            static_cast<quint8>(LeadingNumber(squelch.left(1))),
            monitor == monitorTexts.end() ? kNone : static_cast<quint8>(monitor - monitorTexts.begin()),
            TimeOutByte(config.TimeOutTimer()),
            kNone,
            kNone,
            kNone,
            kNone};
}

MemoryBlock BandBlock(const RadioConfiguration &config)
{
    const int position = BandPosition(config.Band());
    // A band text outside the band list gives a negative position and the code 0xFF.
    const quint8 code = position < 0 ? kNone : kBandCodes[static_cast<size_t>(position)];
    return {0x00, 0x00, code, 0x37, 0x30, 0x31, 0x33, 0x50};
}

ScanSettingsValues DecodeScanSettingsBlock(const MemoryBlock &bytes)
{
    ScanSettingsValues values;
    const quint8 control = bytes[0];
    if (control & 0x80) {
        values.channelScan = false;
        values.priorityChannel = QStringLiteral("OFF");
        return values;
    }
    values.channelScan = true;
    // Bit 6 is inverted: when it is clear, priority scan is on.
    values.priorityScanBit = (control & 0x40) == 0;
    values.scanMode = (control & 0x20) ? TimedScanMode() : CarrierScanMode();
    // Only the low two bits hold the revert index, because the encoder adds it to 0x0C, whose low
    // two bits are zero.
    const int revert = control & 0x03;
    values.revertChannel = RevertChannelChoices().at(revert);
    values.priorityScan = revert == 3 ? true : *values.priorityScanBit;  // revert to "Priority" needs priority scan
    values.dwellTime = TenthsOfSecondText(bytes[2]);
    // A byte of 150 gives (300 + 5) / 10 = 30 tenths, that is "3.0秒".
    values.backScanTime = TenthsOfSecondText((2 * bytes[3] + 5) / 10);  // byte / 50 s, never a tie
    // A byte of 4 becomes ChannelName(5), the reverse of the encoder's number - 1.
    values.priorityChannel = bytes[6] == kNone ? QStringLiteral("OFF") : ChannelName(bytes[6] + 1);
    return values;
}

std::vector<int> DecodeScanListBlock(const MemoryBlock &bytes)
{
    std::vector<int> channels;
    for (quint8 byte : bytes) {
        // High nibble first: 0x02 0x5F decodes to channels 1, 3 and 6, and the 0xF nibble is
        // skipped.
        for (int nibble : {byte >> 4, byte & 0x0F}) {
            if (nibble < 15)
                channels.push_back(nibble + 1);
        }
    }
    return channels;
}

FunctionSettingsValues DecodeFunctionSettingsBlock(const MemoryBlock &bytes)
{
    FunctionSettingsValues values;
    if (bytes[0] >= 0xFC) {
        values.beep = (bytes[0] & 0x01) != 0;
        values.batterySave = (bytes[0] & 0x02) != 0;
    }
    values.squelchLevel = QString::number(bytes[1]) + QStringLiteral("级");
    // Codes of 4 and above leave the monitor key unset.
    if (bytes[2] < MonitorKeyByCode().size())
        values.monitorKey = MonitorKeyByCode()[bytes[2]];
    if (bytes[3] >= 1 && bytes[3] <= 10)
        values.timeOutTimer = QString::number(30 * bytes[3]) + QStringLiteral("秒");
    return values;
}

std::optional<QString> DecodeBandBlock(const MemoryBlock &bytes)
{
    // The code's position in kBandCodes selects the BandTable entry.
    const auto code = std::find(kBandCodes.begin(), kBandCodes.end(), bytes[2]);
    if (code == kBandCodes.end())
        return std::nullopt;
    return BandTable()[static_cast<size_t>(code - kBandCodes.begin())].text;
}
