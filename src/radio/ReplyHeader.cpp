/*
 * Learns, reply by reply, what each of the four header bytes can be, and checks later headers
 * against it. Learn narrows each byte's three possibilities, Byte::Fits compares only bytes that
 * keep one, and Clear starts over.
 */
#include "radio/ReplyHeader.h"

namespace {

quint8 High(quint16 address)
{
    return static_cast<quint8>(address >> 8);
}

quint8 Low(quint16 address)
{
    return static_cast<quint8>(address & 0xFF);
}

}  // namespace

void ReplyHeader::Clear()
{
    bytes_ = {};
    replies_ = 0;
}

bool ReplyHeader::Byte::Fits(quint8 byte, quint16 address) const
{
    // A byte that has been none of the three is not compared.
    if (!fixed && !high && !low)
        return true;
    return (fixed && byte == value) || (high && byte == High(address)) || (low && byte == Low(address));
}

void ReplyHeader::Learn(QByteArrayView header, quint16 address)
{
    const qsizetype size = qMin<qsizetype>(header.size(), kSize);
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<quint8>(header.at(i));
        Byte &known = bytes_[size_t(i)];
        // The first reply allows every possibility its byte matches; later replies only clear
        // flags, never set them.
        if (replies_ == 0) {
            known.value = byte;
            known.fixed = true;
            known.high = byte == High(address);
            known.low = byte == Low(address);
        } else {
            // For example, 0x03 for address 0x03B8 is fixed and high; 0x04 next for 0x0400 clears
            // fixed but keeps high.
            known.fixed = known.fixed && byte == known.value;
            known.high = known.high && byte == High(address);
            known.low = known.low && byte == Low(address);
        }
    }
    ++replies_;
}

bool ReplyHeader::Fits(QByteArrayView header, quint16 address) const
{
    if (!Learnt())
        return true;
    // A reply cut short is checked only on the bytes it has.
    const qsizetype size = qMin<qsizetype>(header.size(), kSize);
    for (qsizetype i = 0; i < size; ++i)
        if (!bytes_[size_t(i)].Fits(static_cast<quint8>(header.at(i)), address))
            return false;
    return true;
}
