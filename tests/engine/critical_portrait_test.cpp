#include "engine/critical_portrait.h"

#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using CriticalPortrait = EngineTest;

TEST_F(CriticalPortrait, ChordsCrossOnlyWhenOneEndLiesInsideTheOtherArc) {
    struct Case {
        long a1, a2, da, b1, b2, db;
        bool cross;
    } cases[] = {
        {1, 4, 9, 2, 5, 9, true},   // 2/9 inside (1/9, 4/9), 5/9 outside
        {4, 1, 9, 5, 2, 9, true},   // the same chords given the other way round
        {1, 4, 9, 5, 8, 9, false},  // disjoint arcs
        {0, 2, 6, 3, 5, 6, false},  // (0, 1/3) and (1/2, 5/6)
        {1, 9, 24, 13, 21, 24, false}, {1, 7, 9, 2, 5, 9, false},  // nested: both ends inside
        {1, 4, 9, 4, 8, 9, false},                                 // a shared end is not a crossing
        {1, 7, 18, 3, 5, 9, true},  // different denominators: 3/9 = 6/18 inside
    };
    for (const Case &c : cases) {
        start_cubic(c.a1, c.a2, c.da, c.b1, c.b2, c.db);
        EXPECT_EQ(critical_chords_cross(&sp), c.cross)
            << c.a1 << "," << c.a2 << "/" << c.da << " " << c.b1 << "," << c.b2 << "/" << c.db;
        engine_reset_globals();
    }
}

TEST_F(CriticalPortrait, HugeDenominatorsCompareExactly) {
    // Angles that differ by one part in 2^61 still order correctly.
    sp.Num_Crit_Pts = 2;
    const long big = 1L << 61;
    sp.num[0][0] = 1;
    sp.num[0][1] = big / 2;
    sp.den[0] = big;
    sp.num[1][0] = 2;  // just inside, above 1/big
    sp.num[1][1] = big - 1;
    sp.den[1] = big;
    EXPECT_TRUE(critical_chords_cross(&sp));
    sp.num[1][0] = 1;  // a shared end
    EXPECT_FALSE(critical_chords_cross(&sp));
}

TEST_F(CriticalPortrait, CrossingPortraitIsNamedAfterTheApologyOnEveryReading) {
    start_cubic(1, 4, 9, 2, 5, 9, 2);
    EXPECT_EQ(log_count("I must appologize"), 3);
    EXPECT_EQ(log_count("We can continue.. but....\n The chords of this critical portrait cross: "
                        "no cubic polynomial has it."),
              3);
}
