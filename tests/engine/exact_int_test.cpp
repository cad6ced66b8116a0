/*
 * Checks the integer helpers at the edges of a long, where plain products would overflow and plain
 * division would be undefined. Products must be exact beyond 64 bits, and a zero modulus or
 * divisor must give a fixed answer.
 */
#include "engine/exact_int.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ExactInt, MulModIsExactBeyondSixtyFourBits) {
    struct Case {
        long a, b, m, want;
    };
    const Case cases[] = {
        {1000000000L, 1000, 999999999999L, 1},  // 10^12 = 1 mod 10^12 - 1
        {1000, 6666665, 6666666, 6665666},      // d * r past 2^31
        {-7, 3, 5, -1},                         // sign of the dividend
        {7, -3, 5, -1},
        {LONG_MAX, LONG_MAX, 1000, 249},  // 807^2 mod 1000
        {5, 4, 0, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(mul_mod(c.a, c.b, c.m), c.want) << c.a << "*" << c.b;
}

TEST(ExactInt, SameFractionCrossMultipliesExactly) {
    EXPECT_TRUE(same_fraction(1, 3, 2, 6));
    EXPECT_FALSE(same_fraction(1, 3, 2, 7));
    EXPECT_TRUE(same_fraction(2000, 1999999999998L, 1000, 999999999999L));
    // The cross products differ by only 3, a gap that is lost if the fractions are compared as
    // doubles.
    EXPECT_FALSE(same_fraction(LONG_MAX, 3, LONG_MAX - 1, 3));
}

TEST(ExactInt, SectorIndexFloorsAndReducesIntoRange) {
    EXPECT_EQ(sector_index(2, 1, 1, 6, 2), 0);  // floor(1/6)
    EXPECT_EQ(sector_index(3, 0, 4, 7, 3), 2);  // floor(-4/7) = -1 -> 2
    EXPECT_EQ(sector_index(3, 7, 0, 7, 3), 0);  // a whole number: the lower edge
    // (1000 * 6666665 - 1) / 6666666 is just under 1000, so the floor is 999; rounding up would
    // wrap it to sector 0.
    EXPECT_EQ(sector_index(1000, 6666665, 1, 6666666, 1000), 999);
    EXPECT_EQ(sector_index(2, 5, 1, 0, 2), 0);
}

TEST(ExactInt, SafeQuotientSettlesTheUndefinedCases) {
    // The true quotient is 2^63, one more than a long holds, so the dividend comes back unchanged,
    // as it does for a zero divisor.
    EXPECT_EQ(safe_quotient(LONG_MIN, -1), LONG_MIN);
    EXPECT_EQ(safe_quotient(7, 0), 7);
    EXPECT_EQ(safe_quotient(-7, 2), -3);
    EXPECT_EQ(safe_quotient(12, -1), -12);
}
