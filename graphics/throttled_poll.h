// A cheap rate limiter for the poll a drawing makes at every visited point.
//
// A host's poll() calls ThrottledPoll::poll() each time; the pump (for the
// program: "process the toolkit's pending events") runs only when at least
// `interval` (10 ms by default) has passed on the steady clock since the last
// pump, or since construction / restart().  So that the common call costs a
// counter decrement and not a clock read, the clock is read only every
// `stride` calls: a pump is therefore late by at most stride - 1 calls (a few
// microseconds for Julia points), never early.
#ifndef PLEXAS_GRAPHICS_THROTTLED_POLL_H
#define PLEXAS_GRAPHICS_THROTTLED_POLL_H

#include <chrono>
#include <functional>

class ThrottledPoll {
  public:
    using Clock = std::chrono::steady_clock;
    using NowFunction = Clock::time_point (*)();

    static constexpr std::chrono::nanoseconds kDefaultInterval = std::chrono::milliseconds(10);
    static constexpr int kDefaultStride = 32;

    // `pump` is copied and kept; an empty pump is allowed (nothing runs).
    // stride < 1 counts as 1 (the clock read at every call).  `now` is the
    // clock (tests pass a fake one); null means Clock::now.
    explicit ThrottledPoll(std::function<void()> pump,
                           std::chrono::nanoseconds interval = kDefaultInterval,
                           int stride = kDefaultStride, NowFunction now = nullptr);

    // Runs the pump if it is due; returns true when it ran.
    bool poll() {
        if (--countdown_ > 0) return false;
        return check_clock();
    }

    // Starts the interval afresh from now (at the start of a drawing).
    void restart();

    // How many times the pump has run since construction.
    long pumps() const { return pumps_; }

  private:
    bool check_clock();

    std::function<void()> pump_;
    std::chrono::nanoseconds interval_;
    int stride_;
    int countdown_;
    NowFunction now_;
    Clock::time_point last_;
    long pumps_ = 0;
};

#endif
