#pragma once

#include "radio/MemoryImage.h"

#include <QString>

#include <optional>

class ChannelRecord;

// Encoding and decoding of one channel slot: receive and transmit frequency,
// receive and transmit tone, the flags byte and the two 6.25 kHz step flags.

// ---- Encoding -------------------------------------------------------------

// A frequency text as four packed decimal bytes in units of 10 Hz, least
// significant first. The digits are taken by position from a text of the form
// "145.52500" (characters 1-3 and 5-9; anything but a digit counts as 0), so
// "145.525", "145.525  " and "145.52500" all give 00 25 55 14. A text whose
// numeric value is 0, blank included, gives FF FF FF FF (no frequency).
std::array<quint8, 4> FrequencyCode(const QString &frequency);

// A tone text as two bytes, low byte first: "OFF" or a text reading as 0 gives
// FF FF; "DabcN" gives 0x80+a, packed bc; "DabcI" gives 0xC0+a, packed bc;
// anything else is a CTCSS tone in tenths of a hertz as four packed decimal
// digits ("67.0" and "67" give 70 06). A CTCSS tone without a code of its own
// (see ToneEncodable) gives FF FF, no tone, rather than another tone's code.
std::array<quint8, 2> ToneCode(const QString &tone);

// Whether a tone text has a code of its own in the radio's memory, one that a
// read gives back as the same tone. "OFF", blank and DCS texts have one. A
// CTCSS tone has one when its tenths of a hertz fit four packed decimal digits
// whose first is not 8, the DCS marker: up to 799.9 Hz and from 900.0 to
// 999.9 Hz. Tones from 800.0 to 899.9 Hz would read back as DCS codes, and
// tones of 1000 Hz and more do not fit.
bool ToneEncodable(const QString &tone);

// The flags byte of a used channel: bit 0 set for busy lock "No ", bit 1 set
// for SHIFT "No ", bit 2 set for a "Narrow" configuration, bits 3..7 set.
// Only "Yes" clears a flag bit and only "Narrow" sets the bandwidth bit.
quint8 ChannelFlags(const QString &busyLock, const QString &shift, const QString &bandwidth);

// The 6.25 kHz step flag of a frequency text: 0x01 when the frequency, in
// 10 Hz units rounded halves-to-even, is a whole multiple of 625 units,
// 0x00 when it is not, 0xFF when the text is blank.
quint8 StepFlag(const QString &frequency);

// The 16 bytes of a channel slot for one record in a configuration of the
// given bandwidth. A record with a blank receive frequency gets flags 0xFF
// and step flag 0xFF; a fully blank record gives sixteen bytes of 0xFF.
SlotBytes ChannelSlot(const ChannelRecord &record, const QString &bandwidth);

// ---- Decoding -------------------------------------------------------------

// A decoded channel field: the new text (blank when the radio holds none) or
// nullopt when the bytes were garbled (a nibble above 9) and the field keeps
// the text it had before the read.
using DecodedText = std::optional<QString>;

// Four frequency bytes as the shortest decimal text in MHz ("145.525", "136");
// blank when byte 0 is 0xFF; nullopt when a nibble is above 9.
DecodedText DecodeFrequency(const std::array<quint8, 4> &bytes);

// Two tone bytes (low, high) as a tone text: "OFF" when the low byte is 0xFF;
// "D023N" / "D023I" for a high nibble of 8 / 0xC; otherwise the CTCSS tone in
// its shortest decimal form ("67", "69.3"). nullopt when a CTCSS byte or the
// low byte of a DCS code holds a nibble above 9.
DecodedText DecodeTone(quint8 low, quint8 high);

// What the first block of a slot says about the channel.
enum class SlotState {
    Empty,        // byte 0 is 0xFF: no receive frequency
    ReceiveOnly,  // byte 4 is 0xFF: no transmit frequency
    Both,
};

struct SlotFirstBlock {
    SlotState state = SlotState::Empty;
    DecodedText rxFrequency;  // blank for an empty slot
    DecodedText txFrequency;  // blank for an empty slot or a missing transmit frequency

    // Stores the frequencies into the record; a garbled field is left as it was.
    void ApplyTo(ChannelRecord &record) const;
};

// The first block of a slot (the 8 bytes at 16 x n).
SlotFirstBlock DecodeSlotFirstBlock(const MemoryBlock &bytes);

struct SlotSecondBlock {
    DecodedText rxTone;  // blank for an empty slot
    DecodedText txTone;  // blank for an empty slot or a missing transmit frequency
    QString busyLock;    // "Yes" / "No ", blank for an empty slot
    QString shift;       // "Yes" / "No ", blank for an empty slot
    // "Wide" or "Narrow" from slots 0..15 whose receive tone is not OFF; the
    // read applies these in slot order, so the last slot that indicates wins.
    std::optional<QString> bandwidth;

    // Stores the tones and flags into the record; a garbled tone is left as it was.
    void ApplyTo(ChannelRecord &record) const;
};

// The second block of slot `slot` (the 8 bytes at 16 x n + 8), with the state
// its first block gave.
SlotSecondBlock DecodeSlotSecondBlock(int slot, const MemoryBlock &bytes, SlotState state);
