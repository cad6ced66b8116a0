/*
 * Moves the engine's globals off their start values, resets, and compares them with the literal
 * start values. Both plexas are built first so that the reset has legs to release, and the log
 * sink is swapped so that its return can be seen too. It runs without the shared fixture, so it
 * calls the reset itself at both ends.
 */
#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "engine/readoff.h"

TEST(EngineState, ResetRestoresEveryStartValueAndReleasesTheLegs) {
    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    sp1.Num_Crit_Pts = 1;
    plexa_init(&sp1, 2, 1, 1, 6, 0, 0, 1);
    // Each value from here on differs from its start value; an equal one would let a forgotten
    // reset pass unnoticed.
    wepsilon = 0.5;
    fepsilon = 0.25;
    furad = 3;
    ray_node_limit_hits = 4;
    ray_alloc_fail_after = 9;
    d = 5;
    A = {1, 1};
    B = {2, 2};
    shift = 7;
    num = 3;
    den = 11;
    Leading_Part[0] = 2;
    Repeating_Part[5] = 1;
    THETA = 0.5;
    std::strcpy(sec_str, "  0,1");
    goingson_set_sink(goingson_stdout_sink, nullptr);

    engine_reset_globals();  // the sanitizer build checks that no leg is left behind

    EXPECT_EQ(wepsilon, 0.001);
    EXPECT_EQ(fepsilon, 0.0);
    EXPECT_EQ(furad, 20.0);
    EXPECT_EQ(ray_node_limit_hits, 0);
    EXPECT_EQ(ray_alloc_fail_after, -1);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(C.x, -1.0);
    EXPECT_EQ(C.y, 0.0);
    EXPECT_EQ(A.x, 0.0);
    EXPECT_EQ(B.y, 0.0);
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(den, 6);
    EXPECT_EQ(Leading_Part[0], 0);
    EXPECT_EQ(Repeating_Part[5], 0);
    EXPECT_EQ(THETA, 0.0);
    EXPECT_STREQ(sec_str, "");
    static const plexa zero = {};  // static: its padding is zero too
    // A bytewise comparison covers every field, including the leg pointers, which must be null
    // again and not merely freed.
    EXPECT_EQ(std::memcmp(&sp, &zero, sizeof zero), 0);
    EXPECT_EQ(std::memcmp(&sp1, &zero, sizeof zero), 0);
    goingson_append("\nafter");
    EXPECT_EQ(goingson_memory(), "\nafter");  // the memory sink is back, and empty before
    engine_reset_globals();
}
