#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

// What a read has learnt about the four header bytes of the radio's read
// replies. The radio's documentation says nothing of them, so nothing is
// assumed: the read learns them from its own replies, starting with the
// first one after the handshake, when nothing else can be on the line.
//
// Each header byte may be a fixed byte (the same in every reply), the high
// or the low byte of the address asked for, or several of these while the
// replies so far cannot tell them apart (at 0x0000 a byte 00 is all three).
// Every reply taken narrows that down; a byte that has shown itself to be
// none of them (a counter, a sum) is never compared.
//
// The header is compared only where the position of a reply is in doubt: a
// late answer to an acknowledgement may stand in front of it, and only the
// header can tell the reply from the same bytes one place on.
class ReplyHeader {
public:
    static constexpr int kSize = 4;

    // Forgets everything: a new handshake begins a new exchange.
    void Clear();
    bool Learnt() const { return replies_ > 0; }

    // Learns from the header of a reply taken for `address`.
    void Learn(QByteArrayView header, quint16 address);

    // Whether `header` (up to four bytes; a reply cut short has fewer) can be
    // the header of the reply for `address`: every byte keeps to what the
    // replies so far have shown it to be. Before anything is learnt,
    // anything fits.
    bool Fits(QByteArrayView header, quint16 address) const;

private:
    // What one byte of the header can still be.
    struct Byte {
        quint8 value = 0;   // its value in the first reply
        bool fixed = true;  // the same in every reply
        bool high = true;   // the address's high byte in every reply
        bool low = true;    // the address's low byte in every reply

        bool Fits(quint8 byte, quint16 address) const;
    };

    std::array<Byte, kSize> bytes_{};
    int replies_ = 0;
};
