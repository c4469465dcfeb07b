#pragma once

#include <QByteArray>

class Clock;
class RadioLink;

// What a take expects of the radio's answer, so that it can tell a late
// answer from a complete one.
struct ExpectedAnswer {
    // The bytes the answer holds at least: 12 for a read reply, 1 for the
    // answer to an ACK or a write request. 0: unknown, the answer is
    // complete once the line has gone quiet.
    int bytes = 0;
    // With a known count too: the answer may be longer than `bytes`, so it is
    // complete only once the line has also gone quiet.
    bool untilQuiet = false;
    // Whether a take that finds nothing at all waits on for a first byte.
    // A handshake that has heard nothing from the radio for a whole grace
    // time stops waiting for one: no radio costs one grace time, not three.
    bool waitForFirstByte = true;
    // Whether the take belongs to an exchange that has passed its handshake:
    // such a take, when it expects a known number of bytes, waits on for
    // them up to the long grace of an exchange (see LateAnswerLimits).
    bool inExchange = false;
    // How many ACK bytes (0x06) in front of the answer may be late answers to
    // earlier acknowledgements of ours, which the radio still owed when the
    // take began: up to that many count for nothing, and the answer is
    // complete only once its own bytes have come too. Only a reply that a
    // late answer can stand in front of has any.
    int lateAcksInFront = 0;

    // The handshake's takes.
    static constexpr ExpectedAnswer Count(int count) { return {count, false, true, false, 0}; }
    static constexpr ExpectedAnswer UntilQuiet() { return {0, true, true, false, 0}; }
    // Takes inside an exchange that has passed its handshake.
    static constexpr ExpectedAnswer Answer(int count) { return {count, false, true, true, 0}; }
    static constexpr ExpectedAnswer AtLeastThenQuiet(int count) { return {count, true, true, true, 0}; }
    static constexpr ExpectedAnswer ReadReply(int count, int lateAcks) { return {count, false, true, true, lateAcks}; }
};

// How long a take waits on for a late answer. Programming cables are
// USB-serial adapters whose drivers hold received bytes back for a latency
// timer (16 ms is a common default), and a busy computer, an adapter or the
// radio itself can hold an answer back once for a few hundred milliseconds.
// The fixed waits of the protocol are the radio's minimums and stay as they
// are; these limits only come into play when an answer is not complete when
// its wait ends, so a radio that answers in time never waits on them.
struct LateAnswerLimits {
    // The handshake's takes: no radio on the line must be told quickly, so
    // the handshake lasts at most one short grace beyond its own waits.
    int handshakeGraceMs = 40;
    // Every take of a known length once the handshake has been accepted. A
    // stall of up to 250 ms anywhere in an exchange still ends within it,
    // with 50 ms to spare for the adapter's latency timer and for a loaded
    // machine handing the bytes over late; waiting on costs nothing when the
    // radio is on time, and a pulled cable is told one grace later.
    int exchangeGraceMs = 300;
    // How long the line stays quiet before an answer of unknown length counts
    // as complete.
    int quietMs = 5;

    // The grace of a take that expects `expected`.
    int GraceFor(const ExpectedAnswer &expected) const
    {
        return expected.inExchange && expected.bytes > 0 ? exchangeGraceMs : handshakeGraceMs;
    }
};

// A take at the end of its wait: everything received so far. When the
// answer is not yet complete (fewer bytes than expected, or bytes still
// coming in), it waits on for the rest, running events, up to the grace
// time, then takes what is there. An answer that is complete when its wait
// ends is taken at once; so is anything on a closed port.
QByteArray TakeAnswer(RadioLink &link, Clock &clock, const ExpectedAnswer &expected, const LateAnswerLimits &limits);

// The number of ACK bytes (0x06) at the front of `answer`.
qsizetype LeadingAcks(const QByteArray &answer);
