/*
 * Checks that fractions are reduced to angles in [0, 1) and that doubling such an angle modulo 1
 * gives its exact preperiod and period, with a bound on the number of angles stored.
 */
#include "mating/doubling_orbit.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MakeAngle, ReducesIntoTheUnitIntervalInLowestTerms) {
    struct Case {
        long num, den, want_num, want_den;
    };
    // Whole turns are dropped and the sign is carried by the numerator: 3/-7 is -3/7, which is 4/7
    // after adding one turn.
    const Case cases[] = {
        {1, 7, 1, 7},  {2, 14, 1, 7}, {-1, 7, 6, 7},       {8, 7, 1, 7},
        {3, -7, 4, 7}, {0, 5, 0, 1},  {LONG_MIN, 3, 1, 3},  // -2^63 = 1 mod 3
    };
    for (const Case &c : cases) {
        Angle a;
        std::string why;
        ASSERT_TRUE(make_angle(c.num, c.den, &a, &why)) << c.num << "/" << c.den;
        EXPECT_EQ(a.num, c.want_num) << c.num << "/" << c.den;
        EXPECT_EQ(a.den, c.want_den) << c.num << "/" << c.den;
    }
}

TEST(MakeAngle, RefusesAZeroOrOversizedDenominatorWithTheReason) {
    Angle a;
    std::string why;
    EXPECT_FALSE(make_angle(1, 0, &a, &why));
    EXPECT_EQ(why, "the denominator is 0");
    EXPECT_FALSE(make_angle(1, LONG_MAX, &a, &why));
    EXPECT_NE(why.find("too large"), std::string::npos);
    // LONG_MAX / 2 is 2^62 - 1, so doubling any numerator below it still fits in a long.
    EXPECT_TRUE(make_angle(1, LONG_MAX / 2, &a, &why));
}

TEST(DoublingOrbit, FindsPreperiodAndPeriodExactly) {
    struct Case {
        long num, den;
        int preperiod, period;
    };
    // 5/12 goes to 5/6, 2/3, 1/3 and back to 2/3: two angles before the cycle and two in it. The
    // repeated angle is not stored again, so the list has preperiod + period entries.
    const Case cases[] = {
        {0, 1, 0, 1},  {1, 7, 0, 3},
        {1, 6, 1, 2},  {1, 4, 2, 1},
        {5, 12, 2, 2}, {1, 2, 1, 1},
        {1, 15, 0, 4}, {1, (1L << 61) - 1, 0, 61},  // 2^61 - 1: period 61, no overflow doubling
    };
    for (const Case &c : cases) {
        DoublingOrbit o = doubling_orbit({c.num, c.den}, 297);
        ASSERT_TRUE(o.complete) << c.num << "/" << c.den;
        EXPECT_EQ(o.preperiod, c.preperiod) << c.num << "/" << c.den;
        EXPECT_EQ(o.period, c.period) << c.num << "/" << c.den;
        EXPECT_EQ(static_cast<int>(o.num.size()), c.preperiod + c.period);
    }
}

TEST(DoublingOrbit, StopsAtTheBoundOnAVeryLongOrbit) {
    DoublingOrbit o = doubling_orbit({1, 1000003}, 297);
    EXPECT_FALSE(o.complete);
    EXPECT_EQ(o.num.size(), 297u);
    // The bound is inclusive: an orbit of 299 angles is incomplete at 297 but complete when
    // exactly 299 are allowed.
    EXPECT_EQ(doubling_orbit({1, 599}, 297).complete, false);  // period 299
    EXPECT_EQ(doubling_orbit({1, 599}, 299).complete, true);
}
