/*
 * Checks what orbit_relations_of reads from a plexa: how many images of each critical point are
 * distinct, and which earlier point, perhaps on the other orbit, the next image meets. Preperiod
 * and period of the critical values are then derived from that record. A plexa must have been
 * started first; without legs the call returns false.
 */
#include "engine/orbit_relations.h"

#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using OrbitRelationsTest = EngineTest;

TEST_F(OrbitRelationsTest, QuadraticAnglesGiveTheirPeriodAndPreperiod) {
    struct Case {
        long n, dn;
        int images, closes_on, preperiod, period;
    } cases[] = {
        {1, 3, 1, 0, 0, 2},  {1, 7, 2, 0, 0, 3}, {9, 59, 57, 0, 0, 58}, {1, 2, 2, 2, 1, 1},
        {1, 4, 3, 3, 2, 1},  {1, 6, 3, 2, 1, 2}, {5, 12, 4, 3, 2, 2},   {7, 24, 5, 4, 3, 2},
        {9, 56, 6, 4, 3, 3}, {0, 1, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        start_quadratic(c.n, c.dn);
        OrbitRelations rel;
        ASSERT_TRUE(orbit_relations_of(&sp, &rel)) << c.n << "/" << c.dn;
        EXPECT_EQ(rel.images[0], c.images) << c.n << "/" << c.dn;
        EXPECT_EQ(rel.closes_on[0].orbit, 0);
        EXPECT_EQ(rel.closes_on[0].index, c.closes_on) << c.n << "/" << c.dn;
        EXPECT_EQ(critical_value_preperiod(rel, 0), c.preperiod) << c.n << "/" << c.dn;
        EXPECT_EQ(critical_value_period(rel, 0), c.period) << c.n << "/" << c.dn;
        engine_reset_globals();
    }
}

TEST_F(OrbitRelationsTest, SecondCubicOrbitClosesOntoTheFirst) {
    // (1/9, 4/9), (5/9, 8/9): 1/3 -> 0 -> 0 and 2/3 -> 0, on the first orbit.
    start_cubic(1, 4, 9, 5, 8, 9);
    OrbitRelations rel;
    ASSERT_TRUE(orbit_relations_of(&sp, &rel));
    EXPECT_EQ(rel.orbits, 2);
    EXPECT_EQ(rel.images[1], 1);
    EXPECT_EQ(rel.closes_on[1].orbit, 0);
    EXPECT_EQ(rel.closes_on[1].index, 2);
    // The second value 2/3 takes one step to reach 0, at index 2 of the first orbit. The period 1
    // is that of the cycle it joins there.
    EXPECT_EQ(critical_value_preperiod(rel, 1), 1);
    EXPECT_EQ(critical_value_period(rel, 1), 1);
    EXPECT_FALSE(rel.through_other_critical);
    // (1/8, 19/24), (3/8, 17/24): the first critical value is the second
    // critical point.
    engine_reset_globals();
    // Three times 3/24 is 9/24, which is itself one of the second pair's angles.
    start_cubic(3, 19, 24, 9, 17, 24);
    ASSERT_TRUE(orbit_relations_of(&sp, &rel));
    EXPECT_TRUE(rel.through_other_critical);
}

TEST_F(OrbitRelationsTest, NoRelationsWithoutLegs) {
    OrbitRelations rel;
    EXPECT_FALSE(orbit_relations_of(&sp, &rel));
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 1, 599, 0, 0, 1);  // orbit too long: no legs
    EXPECT_FALSE(orbit_relations_of(&sp, &rel));
}
