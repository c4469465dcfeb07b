#pragma once

#include <QByteArray>
#include <QPoint>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// The alignment test commands and their exchanges with the radio.
//
// A test command is four bytes, each in its own send: 't', the parameter, the
// action and '4'. Every exchange is a fixed script of sends, waits and takes;
// the radio's answer is judged in the bytes of the last take.

// What a command adjusts: the letter the radio knows it by.
enum class AlignmentParameter : quint8 {
    Frequency = 'f',  // transmit frequency (trimmed on the radio itself)
    Power = 'a',
    Battery = 'b',
    Squelch = 'c',
};

// What a command does with the parameter: the digit the radio knows it by.
enum class AlignmentAction : quint8 {
    Enter = '1',     // enter the step; the radio reports the value
    Increase = '2',
    Decrease = '3',
    Store = '4',     // the radio keeps the value
};

// One step of an exchange script.
struct ExchangeStep {
    enum class Kind : quint8 { Send, Wait, Take };
    Kind kind;
    int value = 0;  // the byte sent, or the wait in milliseconds
};

// How the last take of an exchange is judged.
enum class ReplyCheck : quint8 {
    None,                // never judged: the reply is taken and dropped
    SecondByteIsF,       // byte 1 is 0x66: the radio has entered the frequency step
    FirstByteIsT,        // byte 0 is 0x74: the radio has carried out the command
};

// An exchange: a first attempt, and when its last take is not accepted one
// repetition (for the enter exchanges that have one), then a closing part
// that runs in either case.
struct ExchangeScript {
    std::span<const ExchangeStep> attempt;
    std::span<const ExchangeStep> repetition;  // empty: never repeated
    std::span<const ExchangeStep> closing;
    ReplyCheck check = ReplyCheck::None;
    // The bytes a reply holds at least: what the check and the value read
    // (two for entering the frequency, three for entering a value, the first
    // byte otherwise). A take whose reply is shorter, or still coming in,
    // when its wait ends waits on for the rest within the grace time, so a
    // late reply is not read as the next command's. A store reply is never
    // judged but is waited for all the same, for that reason.
    int replyBytes = 1;
    const char *name = nullptr;  // the exchange's name in a wire trace: "enter power"
};

// The script of a command; nothing for a command the alignment window never
// sends (frequency is only entered).
std::optional<ExchangeScript> ScriptFor(AlignmentParameter parameter, AlignmentAction action);

// Whether a reply passes the check; an empty reply, and one too short to hold
// the judged byte, fails every check but None.
bool ReplyAccepted(ReplyCheck check, const QByteArray &reply);

// The offset k that raises each half of a reported value: 0x20 for power,
// 0x30 for battery, 0x50 for squelch; 0 for the frequency, which has none.
int ValueOffset(AlignmentParameter parameter);

// The value an enter reply reports: 16 × (byte 2 − k) + (byte 1 − k). Not
// limited to 0..255. Nothing when the reply is shorter than three bytes.
std::optional<qint16> AdjustValueFromReply(const QByteArray &reply, int offset);

// The bars that show a value on the window's drawing surface of 34 × 34
// units: a coarse bar of value / 8 units and a fine bar of the remainder,
// each in its frame. Corners in units, all in the colour value 4 (red 4,
// green 0, blue 0).
constexpr int BarScale = 34;
constexpr quint32 BarColourValue = 4;  // 0x00BBGGRR

struct BarShape {
    QPoint corner;
    QPoint opposite;
    bool filled;  // a filled box, else a box outline
};

// In drawing order: coarse frame, fine frame, coarse bar, fine bar.
std::array<BarShape, 4> BarShapes(qint16 adjustValue);
