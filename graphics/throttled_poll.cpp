#include "graphics/throttled_poll.h"

#include <utility>

ThrottledPoll::ThrottledPoll(std::function<void()> pump, std::chrono::nanoseconds interval,
                             int stride, NowFunction now)
    : pump_(std::move(pump)),
      interval_(interval),
      stride_(stride < 1 ? 1 : stride),
      countdown_(stride_),
      now_(now ? now : &Clock::now),
      last_(now_()) {}

void ThrottledPoll::restart() {
    countdown_ = stride_;
    last_ = now_();
}

bool ThrottledPoll::check_clock() {
    countdown_ = stride_;
    Clock::time_point t = now_();
    if (t - last_ < interval_) return false;
    // The next interval is counted from the end of this pump, so a pump that
    // takes longer than the interval still leaves the drawing time to run.
    if (pump_) pump_();
    ++pumps_;
    last_ = now_();
    return true;
}
