#pragma once

// A limit on how long a step of a test may take, for steps that could block
// in the system (a read from a FIFO or a terminal): no timer of the event
// loop can interrupt such a read, so without this a hang would stall the
// whole suite instead of failing one test.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// While it lives, a thread of its own waits; if the scope has not ended after
// `seconds`, it reports what hung and ends the test program with a failure.
class HangWatchdog {
public:
    explicit HangWatchdog(std::string what, int seconds = 20)
        : what_(std::move(what)), thread_([this, seconds] { Watch(seconds); })
    {
    }
    ~HangWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;

private:
    void Watch(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; }))
            return;
        std::fprintf(stderr, "FAIL!  : hung for %d s: %s\n", seconds, what_.c_str());
        std::fflush(stderr);
        std::_Exit(3);
    }

    std::string what_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::thread thread_;
};
