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

    static constexpr ExpectedAnswer Count(int count) { return {count, false, true}; }
    static constexpr ExpectedAnswer AtLeastThenQuiet(int count) { return {count, true, true}; }
    static constexpr ExpectedAnswer UntilQuiet() { return {0, true, true}; }
};

// How long a take waits on for a late answer. Programming cables are
// USB-serial adapters whose drivers hold received bytes back for a latency
// timer (16 ms is a common default); the fixed waits of the protocol are the
// radio's minimums and stay as they are, and these limits only come into
// play when an answer is not complete when its wait ends.
struct LateAnswerLimits {
    int graceMs = 40;  // the longest a take waits beyond its own wait
    int quietMs = 5;   // how long the line stays quiet before an answer of unknown length counts as complete
};

// A take at the end of its wait: everything received so far. When the
// answer is not yet complete (fewer bytes than expected, or bytes still
// coming in), it waits on for the rest, running events, up to the grace
// time, then takes what is there. An answer that is complete when its wait
// ends is taken at once; so is anything on a closed port.
QByteArray TakeAnswer(RadioLink &link, Clock &clock, const ExpectedAnswer &expected, const LateAnswerLimits &limits);
