/*
 * Runs one step of the engine through lift_and_read_off() and compares it with the same stages
 * called by hand, then checks the node limit report. The tests share the engine's globals, sp and
 * C among them, so each begins and ends with engine_reset_globals().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/goingson.h"
#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/ray.h"
#include "engine/readoff.h"
#include "engine/thurston_step.h"
#include "tests/engine/engine_fixture.h"

namespace {

int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(ThurstonStep, IsLiftThenReadOff) {
    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 8, 14, 0, 0, 1);
    setABC();
    lift_plexa(&sp);
    setABC();
    // Taken by value, because the reset and the second run below overwrite C.
    complex by_hand = C;

    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 8, 14, 0, 0, 1);
    setABC();
    lift_and_read_off();
    EXPECT_EQ(C.x, by_hand.x);
    EXPECT_EQ(C.y, by_hand.y);
    ASSERT_NE(sp.pivotray[0], nullptr);  // ready for the next step
    engine_reset_globals();
}

TEST(ThurstonStep, ReportsTheNodeLimitOncePerStep) {
    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    goingson_reset();
    fepsilon = 1e-9;
    const std::string line =
        "\n Fill stopped: a leg reached the limit of 100000 nodes; raise Fill Distance.";
    lift_and_read_off();
    EXPECT_EQ(goingson_memory(), line);
    lift_and_read_off();
    // The text kept by goingson_memory() grows across steps, so one report from each of two steps
    // gives 2.
    EXPECT_EQ(count(goingson_memory(), line), 2);
    engine_reset_globals();
}
