#include "base/StopSignals.h"

#include <csignal>

namespace {

std::atomic<bool> requested{false};
std::atomic<int> signalled{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

#ifdef SIGHUP
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
#elif defined(SIGBREAK)
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGBREAK};
#else
constexpr int kSignals[] = {SIGINT, SIGTERM};
#endif

void Restore()
{
    for (const int number : kSignals)
        std::signal(number, SIG_DFL);
}

extern "C" void OnStopSignal(int number)
{
    // Only what a signal handler may do: atomic stores and signal().
    signalled.store(number);
    requested.store(true);
    // The next one ends the program as the system ends it.
    Restore();
}

}  // namespace

StopOnSignals::StopOnSignals()
{
    // A new watch: what stopped earlier exchanges stops nothing now.
    requested.store(false);
    signalled.store(0);
    for (const int number : kSignals)
        std::signal(number, OnStopSignal);
}

StopOnSignals::~StopOnSignals()
{
    Restore();
}

const std::atomic<bool> &StopOnSignals::Requested()
{
    return requested;
}

int StopOnSignals::Signal()
{
    return signalled.load();
}
