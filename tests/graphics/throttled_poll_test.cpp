// The pump runs only once the interval has passed, at most stride - 1 calls
// late, and the interval restarts after each pump.
#include "graphics/throttled_poll.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

ThrottledPoll::Clock::time_point fake_now;
ThrottledPoll::Clock::time_point read_fake_clock() {
    return fake_now;
}

class ThrottledPollTest : public ::testing::Test {
  protected:
    void SetUp() override { fake_now = ThrottledPoll::Clock::time_point(); }
    static void advance(milliseconds ms) { fake_now += ms; }
    int pumped = 0;
};

TEST_F(ThrottledPollTest, PumpsOnlyAfterTheInterval) {
    ThrottledPoll poll([&] { ++pumped; }, milliseconds(10), 1, &read_fake_clock);
    EXPECT_FALSE(poll.poll());
    advance(milliseconds(9));
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(poll.poll());
    advance(milliseconds(1));
    EXPECT_TRUE(poll.poll());
    EXPECT_FALSE(poll.poll());
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(poll.pumps(), 1);
    advance(milliseconds(25));
    EXPECT_TRUE(poll.poll());
    EXPECT_FALSE(poll.poll());  // 25 ms late counts once, not twice
    EXPECT_EQ(pumped, 2);
}

TEST_F(ThrottledPollTest, ReadsTheClockEveryStrideCalls) {
    ThrottledPoll poll([&] { ++pumped; }, milliseconds(10), 8, &read_fake_clock);
    advance(milliseconds(10));
    int calls = 0;
    while (!poll.poll()) ASSERT_LT(++calls, 8);
    EXPECT_EQ(calls, 7);  // the 8th call reads the clock
    advance(milliseconds(10));
    calls = 0;
    while (!poll.poll()) ASSERT_LT(++calls, 8);
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(pumped, 2);
}

TEST_F(ThrottledPollTest, IntervalCountsFromTheEndOfTheLastPump) {
    // A pump that takes 50 ms (it painted a lot) is followed by a full
    // interval of drawing, not by another pump at once.
    ThrottledPoll poll(
        [&] {
            ++pumped;
            advance(milliseconds(50));
        },
        milliseconds(10), 1, &read_fake_clock);
    advance(milliseconds(10));
    EXPECT_TRUE(poll.poll());
    EXPECT_FALSE(poll.poll());
    advance(milliseconds(10));
    EXPECT_TRUE(poll.poll());
}

TEST_F(ThrottledPollTest, RestartBeginsTheIntervalAgain) {
    ThrottledPoll poll([&] { ++pumped; }, milliseconds(10), 1, &read_fake_clock);
    advance(milliseconds(8));
    poll.restart();
    advance(milliseconds(8));
    EXPECT_FALSE(poll.poll());
    advance(milliseconds(2));
    EXPECT_TRUE(poll.poll());
}

TEST_F(ThrottledPollTest, EmptyPumpAndZeroStrideAreHarmless) {
    ThrottledPoll poll(nullptr, milliseconds(10), 0, &read_fake_clock);
    advance(milliseconds(10));
    EXPECT_TRUE(poll.poll());  // stride 0 counts as 1: read at once
    EXPECT_EQ(poll.pumps(), 1);
}

}  // namespace
