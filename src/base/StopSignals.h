#pragma once

#include <atomic>

// SIGINT (Ctrl+C), SIGTERM and SIGHUP while radios are being programmed: the
// first asks every exchange to stop at its next block, so that each radio's
// result (where it stopped, what it now holds) is still reported and
// recorded; a second ends the program at once, as the system would. On
// Windows, Ctrl+C and Ctrl+Break stand for them.
class StopOnSignals {
public:
    // Catches the signals from now on; no stop is asked for yet.
    StopOnSignals();
    // Gives the signals back to the system's default; a stop asked for stays
    // asked for.
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;

    // Set by the first signal, from the signal's own context.
    static const std::atomic<bool> &Requested();
    // The signal that asked, 0 for none.
    static int Signal();
};
