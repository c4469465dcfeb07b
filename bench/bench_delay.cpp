// How the event-pumping wait behaves in real time: 200 calls of Delay(10),
// the wall time against the nominal 200 x 10 ms, and how much of that time
// the process spent on a core (a wait that spins would show about 1.0).

#include "radio/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int Calls = 200;
    constexpr int Wait = 10;

    SystemClock clock;
    std::vector<double> each;
    each.reserve(Calls);
    QElapsedTimer wall;
    const double cpuStart = CpuSeconds();
    wall.start();
    for (int i = 0; i < Calls; ++i) {
        QElapsedTimer one;
        one.start();
        clock.Delay(Wait);
        each.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpuSeconds = CpuSeconds() - cpuStart;

    std::sort(each.begin(), each.end());
    const double nominal = Calls * Wait / 1000.0;
    std::printf("Delay(%d) x %d\n", Wait, Calls);
    std::printf("  wall %.3f s, nominal %.3f s: ratio %.3f\n", wallSeconds, nominal, wallSeconds / nominal);
    std::printf("  (a Delay(%d) ends once more than %d ms have passed on the monotonic clock: the ideal ratio is 1)\n",
                Wait, Wait);
    std::printf("  per call: min %.2f ms, median %.2f ms, max %.2f ms\n", each.front(), each[each.size() / 2],
                each.back());
    std::printf("  CPU time %.3f s: share of wall %.3f\n", cpuSeconds, cpuSeconds / wallSeconds);
    return 0;
}
