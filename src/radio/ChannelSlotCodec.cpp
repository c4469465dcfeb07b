#include "radio/ChannelSlotCodec.h"

#include "config/ChannelRecord.h"
#include "config/ConfigText.h"

#include <algorithm>
#include <optional>

namespace {

constexpr quint8 kNone = 0xFF;

// The value of a digit character, 0 for anything else (a blank in particular).
int DigitAt(const QString &text, qsizetype position)
{
    if (position < 0 || position >= text.size())
        return 0;
    const char16_t c = text.at(position).unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

quint8 Packed(int high, int low)
{
    return static_cast<quint8>(16 * high + low);
}

bool HasNibbleAboveNine(quint8 byte)
{
    return (byte >> 4) > 9 || (byte & 0x0F) > 9;
}

// The two decimal digits of a packed byte as a number: 0x25 gives 25.
int PackedValue(quint8 byte)
{
    return 10 * (byte >> 4) + (byte & 0x0F);
}

// "OFF", or a text whose numeric value is 0 (blank and DCS texts included).
bool ReadsAsNoTone(const QString &tone)
{
    return tone.trimmed() == QStringLiteral("OFF") || LeadingNumber(tone) == 0.0;
}

// The polarity letter of a DCS text: its fifth character, "N" or "I".
std::optional<QChar> DcsPolarity(const QString &tone)
{
    const QChar polarity = tone.size() >= 5 ? tone.at(4) : QChar();
    if (polarity == QLatin1Char('I') || polarity == QLatin1Char('N'))
        return polarity;
    return std::nullopt;
}

// A CTCSS tone in tenths of a hertz, whole part. Read exactly from the decimal
// digits so 146.2 gives 1462, not 1461.
qint64 ToneTenths(const QString &tone)
{
    const ExactDecimal value = LeadingDecimal(tone);
    qint64 tenths = value.mantissa;
    if (value.decimals == 0) {
        tenths *= 10;
    } else {
        for (int i = 1; i < value.decimals; ++i)
            tenths /= 10;
    }
    return tenths;
}

// Four packed decimal digits hold the tenths, and their first digit is not
// the DCS marker 8.
bool CtcssCodeExists(qint64 tenths)
{
    return tenths < 10000 && tenths / 1000 != 8;
}

} // namespace

std::array<quint8, 4> FrequencyCode(const QString &frequency)
{
    if (LeadingNumber(frequency) == 0.0)
        return {kNone, kNone, kNone, kNone};
    // Character positions 1..9 of "145.52500" are string indexes 0..8; index 3 is the point.
    const auto d = [&frequency](int position) { return DigitAt(frequency, position - 1); };
    return {Packed(d(8), d(9)), Packed(d(6), d(7)), Packed(d(3), d(5)), Packed(d(1), d(2))};
}

std::array<quint8, 2> ToneCode(const QString &tone)
{
    // The steps run in order, a later one overwriting an earlier one: a DCS
    // text reads as 0 and so first gives FF FF, then its own code.
    std::array<quint8, 2> code{};
    bool applied = false;
    if (ReadsAsNoTone(tone)) {
        code = {kNone, kNone};
        applied = true;
    }
    if (const std::optional<QChar> polarity = DcsPolarity(tone)) {
        const quint8 marker = *polarity == QLatin1Char('I') ? 0xC0 : 0x80;
        code = {Packed(DigitAt(tone, 2), DigitAt(tone, 3)), static_cast<quint8>(marker + DigitAt(tone, 1))};
        applied = true;
    }
    if (applied)
        return code;

    // CTCSS: the tone in tenths of a hertz as four packed decimal digits. A
    // tone that has no such code would reach the radio as another tone or as
    // a DCS code; it goes as no tone instead.
    const qint64 tenths = ToneTenths(tone);
    if (!CtcssCodeExists(tenths))
        return {kNone, kNone};
    const int digits = static_cast<int>(tenths);
    return {Packed(digits / 10 % 10, digits % 10), Packed(digits / 1000, digits / 100 % 10)};
}

bool ToneEncodable(const QString &tone)
{
    return ReadsAsNoTone(tone) || DcsPolarity(tone) || CtcssCodeExists(ToneTenths(tone));
}

quint8 ChannelFlags(const QString &busyLock, const QString &shift, const QString &bandwidth)
{
    quint8 flags = 0xF8;
    if (busyLock.trimmed() != QStringLiteral("Yes"))
        flags |= 0x01;
    if (shift.trimmed() != QStringLiteral("Yes"))
        flags |= 0x02;
    if (bandwidth.trimmed() == QStringLiteral("Narrow"))
        flags |= 0x04;
    return flags;
}

quint8 StepFlag(const QString &frequency)
{
    if (frequency.trimmed().isEmpty())
        return kNone;
    return FrequencyUnits(frequency) % 625 == 0 ? 0x01 : 0x00;
}

SlotBytes ChannelSlot(const ChannelRecord &record, const QString &bandwidth)
{
    SlotBytes slot{};
    const auto rx = FrequencyCode(record.RxFrequency());
    const auto tx = FrequencyCode(record.TxFrequency());
    const auto rxTone = ToneCode(record.RxTone());
    const auto txTone = ToneCode(record.TxTone());
    std::copy(rx.begin(), rx.end(), slot.begin());
    std::copy(tx.begin(), tx.end(), slot.begin() + 4);
    std::copy(rxTone.begin(), rxTone.end(), slot.begin() + 8);
    std::copy(txTone.begin(), txTone.end(), slot.begin() + 10);
    slot[12] = ChannelFlags(record.BusyLock(), record.Shift(), bandwidth);
    slot[13] = StepFlag(record.RxFrequency());
    if (slot[13] == kNone)
        slot[12] = kNone;  // an empty channel carries no flags
    slot[14] = StepFlag(record.TxFrequency());
    slot[15] = kNone;
    return slot;
}

DecodedText DecodeFrequency(const std::array<quint8, 4> &bytes)
{
    if (bytes[0] == kNone)
        return QString();
    qint64 units = 0;  // 10 Hz units
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        if (HasNibbleAboveNine(*it))
            return std::nullopt;
        units = units * 100 + PackedValue(*it);
    }
    return ShortestDecimalText(units, 5);
}

DecodedText DecodeTone(quint8 low, quint8 high)
{
    if (low == kNone)
        return QStringLiteral("OFF");
    const int marker = high >> 4;
    if (marker == 0x8 || marker == 0xC) {
        if (HasNibbleAboveNine(low))
            return std::nullopt;
        const int code = PackedValue(low) + 100 * (high & 0x0F);
        return (code < 100 ? QStringLiteral("D0") : QStringLiteral("D")) + QString::number(code)
               + (marker == 0x8 ? QLatin1Char('N') : QLatin1Char('I'));
    }
    if (HasNibbleAboveNine(low) || HasNibbleAboveNine(high))
        return std::nullopt;
    return ShortestDecimalText(100 * PackedValue(high) + PackedValue(low), 1);
}

void SlotFirstBlock::ApplyTo(ChannelRecord &record) const
{
    if (rxFrequency)
        record.SetRxFrequency(*rxFrequency);
    if (txFrequency)
        record.SetTxFrequency(*txFrequency);
}

SlotFirstBlock DecodeSlotFirstBlock(const MemoryBlock &bytes)
{
    SlotFirstBlock result;
    if (bytes[0] == kNone) {
        result.state = SlotState::Empty;
        result.rxFrequency = QString();
        result.txFrequency = QString();
        return result;
    }
    result.rxFrequency = DecodeFrequency({bytes[0], bytes[1], bytes[2], bytes[3]});
    if (bytes[4] == kNone) {
        result.state = SlotState::ReceiveOnly;
        result.txFrequency = QString();
    } else {
        result.state = SlotState::Both;
        result.txFrequency = DecodeFrequency({bytes[4], bytes[5], bytes[6], bytes[7]});
    }
    return result;
}

void SlotSecondBlock::ApplyTo(ChannelRecord &record) const
{
    if (rxTone)
        record.SetRxTone(*rxTone);
    if (txTone)
        record.SetTxTone(*txTone);
    record.SetBusyLock(busyLock);
    record.SetShift(shift);
}

SlotSecondBlock DecodeSlotSecondBlock(int slot, const MemoryBlock &bytes, SlotState state)
{
    SlotSecondBlock result;
    const quint8 flags = bytes[4];
    if (state == SlotState::Empty) {
        result.rxTone = QString();
        result.txTone = QString();
    } else {
        result.rxTone = DecodeTone(bytes[0], bytes[1]);
        result.txTone = state == SlotState::Both ? DecodeTone(bytes[2], bytes[3]) : DecodedText(QString());
        result.busyLock = (flags & 0x01) ? QStringLiteral("No ") : QStringLiteral("Yes");
        result.shift = (flags & 0x02) ? QStringLiteral("No ") : QStringLiteral("Yes");
    }
    // The indication looks only at the receive tone's low byte and the flags,
    // not at whether the slot is used: slot 0, which the program writes empty,
    // still counts when the radio holds a tone there.
    if (slot >= 0 && slot <= kLastBandwidthSlot && bytes[0] != kNone)
        result.bandwidth = flags <= 0xFB ? QStringLiteral("Wide") : QStringLiteral("Narrow");
    return result;
}
