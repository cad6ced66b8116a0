/*
 * Tests how the two critical points of a cubic get their angles: a toggle proposes the angle a
 * third or two thirds of a turn away, a pair is put on a common denominator, and
 * set_cubic_angles() builds the portrait from two pairs. The long and the exact versions are run
 * side by side wherever a long can hold the numbers, and the exact one alone beyond that.
 */
#include "commands/cubic_angles.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"

namespace {

// The rule New 3 used before the common one: the angle with three times the
// other's denominator sets it; equal denominators stay.
CommonAngles times_three_rule(Fraction a, Fraction b) {
    CommonAngles t = {a.num, b.num, b.den};
    // For 1/3 and 2/9, three times 3 is 9, so the first becomes 3/9 and the pair is 3/9 and 2/9.
    if (3 * a.den == b.den) {
        t.first *= 3;
    } else if (3 * b.den == a.den) {
        t.den = a.den;
        t.second *= 3;
    }
    return t;
}

// Every pair New 3 can hand to Set Angles: an angle theta typed in and
// reduced by "Set 1/3 or 2/3", and the other angle it sets (one or two
// presses), which the common denominator must put where the old rule did.
TEST(CubicAngles, CommonDenominatorKeepsWhatTheWindowGave) {
    for (long m = 1; m <= 60; ++m) {
        for (long n = 0; n < m; ++n) {
            // -1/1 is no angle in [0, 1), so the first press cannot meet an earlier choice. Each
            // result is then fed back in, and three presses cover both choices and the return to
            // the first.
            Fraction other = {-1, 1};
            for (int presses = 0; presses < 3; ++presses) {
                const CriticalPoint p = toggle_other_angle(n, m, other);
                other = p.other;
                CommonAngles common;
                ASSERT_TRUE(on_common_denominator(p.theta, p.other, &common));
                const CommonAngles old = times_three_rule(p.theta, p.other);
                EXPECT_EQ(common.first, old.first) << n << "/" << m;
                EXPECT_EQ(common.second, old.second) << n << "/" << m;
                EXPECT_EQ(common.den, old.den) << n << "/" << m;
            }
        }
    }
}

TEST(CubicAngles, OtherAngleAlternatesBetweenAThirdAndTwoThirds) {
    // 4/6 is reduced to 2/3 first. The old other angle, 1/2, is not a third of a turn away, so the
    // toggle starts with plus 1/3.
    const CriticalPoint first = toggle_other_angle(4, 6, {1, 2});
    EXPECT_EQ(first.theta.num, 2);
    EXPECT_EQ(first.theta.den, 3);
    EXPECT_EQ(first.other.num, 0);  // 2/3 + 1/3 is the whole turn
    EXPECT_EQ(first.other.den, 1);
    const CriticalPoint second = toggle_other_angle(2, 3, first.other);
    EXPECT_EQ(second.other.num, 1);  // then 2/3 + 2/3
    EXPECT_EQ(second.other.den, 3);
    // A denominator of 0 is no error here: theta comes back as 0/1.
    const CriticalPoint no_den = toggle_other_angle(5, 0, {0, 1});
    EXPECT_EQ(no_den.theta.num, 0);
    EXPECT_EQ(no_den.theta.den, 1);
}

TEST(CubicAngles, RefusesDenominatorsWithNoCommonMultipleInALong) {
    CommonAngles common;
    EXPECT_FALSE(on_common_denominator({1, 0}, {1, 3}, &common));
    // Neighbouring whole numbers share no factor, so the least common multiple is their product,
    // far beyond a long.
    EXPECT_FALSE(on_common_denominator({1, LONG_MAX}, {1, LONG_MAX - 1}, &common));
    engine_reset_globals();
    goingson_reset();
    const Fraction angles[4] = {{1, 0}, {1, 2}, {1, 6}, {1, 2}};
    EXPECT_FALSE(set_cubic_angles(angles));
    EXPECT_EQ(goingson_memory(), "") << "nothing is built or logged";
    // The count was 0 after the reset, so the refusal came before the portrait was touched.
    EXPECT_EQ(sp.Num_Crit_Pts, 0);
}

TEST(CubicAngles, SetAnglesBuildsTheCubicAndReadsItOff) {
    engine_reset_globals();
    goingson_reset();
    const Fraction angles[4] = {{7, 6}, {1, 2}, {1, 6}, {1, 2}};  // 7/6 is 1/6
    ASSERT_TRUE(set_cubic_angles(angles));
    EXPECT_EQ(goingson_memory().rfind("\nangles are:\n(1/6, 1/2)\n(1/6, 1/2) ", 0), 0u)
        << goingson_memory();
    EXPECT_EQ(d, 3);
    EXPECT_EQ(sp.Num_Crit_Pts, 2);
    // The first pair is brought to sixths: 1/2 becomes 3/6, hence the numerator 3.
    EXPECT_EQ(sp.den[0], 6);
    EXPECT_EQ(sp.num[0][1], 3);
    engine_reset_globals();
}

// Sets the terms just as given, without reducing them, so an expected value must be written in
// lowest terms.
BigFraction big(const mpz_class &n, const mpz_class &m) {
    BigFraction f;
    f.num = n;
    f.den = m;
    return f;
}

// Compares term by term, not by value: 2/6 and 1/3 count as different, so the tests that use it
// also check that results are reduced.
bool same(const BigFraction &b, Fraction f) {
    return b.num == f.num && b.den == f.den;
}

TEST(CubicAngles, ExactTogglesAgreeWithTheLongOnesWhereTheyFit) {
    // The ranges take in the edge cases: a denominator of 0, the whole turn where n equals m, and
    // an angle past one turn where n is m + 1.
    for (long m = 0; m <= 30; ++m) {
        for (long n = 0; n <= m + 1; ++n) {
            Fraction other = {-1, 1};
            BigFraction big_other = big(-1, 1);
            for (int presses = 0; presses < 3; ++presses) {
                const CriticalPoint p = toggle_other_angle(n, m, other);
                const BigCriticalPoint b = toggle_other_angle_big(big(n, m), big_other);
                ASSERT_TRUE(same(b.theta, p.theta) && same(b.other, p.other))
                    << n << "/" << m << " press " << presses + 1;
                other = p.other;
                big_other = b.other;
            }
        }
    }
}

TEST(CubicAngles, ExactToggleAlternatesForAnAngleBeyondALong) {
    const mpz_class m = 12157665459056928801_mpz;                           // 3^40
    const mpz_class third = 4052555153018976267_mpz;                        // 3^39
    // Adding 1/3 to 1/3^40 gives (3^39 + 1)/3^40. The numerator leaves remainder 1 when divided by
    // 3, so nothing cancels and the expected text can be built without reducing; the same holds
    // for 2 * 3^39 + 1.
    BigCriticalPoint p = toggle_other_angle_big(big(m + 1, m), big(0, 1));  // 1 + 1/3^40
    EXPECT_EQ(big_fraction_text(p.theta), "1/" + m.get_str());
    EXPECT_EQ(big_fraction_text(p.other), big_fraction_text(big(third + 1, m)));
    p = toggle_other_angle_big(p.theta, p.other);
    EXPECT_EQ(big_fraction_text(p.other), big_fraction_text(big(2 * third + 1, m)));
    p = toggle_other_angle_big(p.theta, p.other);
    EXPECT_EQ(big_fraction_text(p.other), big_fraction_text(big(third + 1, m)));
}

TEST(CubicAngles, ExactSetAnglesTakesTheLongPathsTextAndBuildsBeyondIt) {
    engine_reset_globals();
    goingson_reset();
    const BigFraction small[4] = {big(7, 6), big(1, 2), big(1, 6), big(1, 2)};
    ASSERT_TRUE(set_cubic_angles_big(small));
    // The log is saved before the resets so that the 64-bit command, given the same four angles,
    // can be held to the same text.
    const std::string exact_log = goingson_memory();
    EXPECT_EQ(sp.big, nullptr) << "64-bit orbits where the angles fit";
    engine_reset_globals();
    goingson_reset();
    const Fraction longs[4] = {{7, 6}, {1, 2}, {1, 6}, {1, 2}};
    ASSERT_TRUE(set_cubic_angles(longs));
    EXPECT_EQ(goingson_memory(), exact_log);

    engine_reset_globals();
    goingson_reset();
    const mpz_class m = 12157665459056928801_mpz, third = 4052555153018976267_mpz;
    // 3^40 is above LONG_MAX, so the first pair forces the exact orbits, while the second pair
    // alone would fit a long.
    const BigFraction huge[4] = {big(1, m), big(third + 1, m), big(1, 2), big(5, 6)};
    ASSERT_TRUE(set_cubic_angles_big(huge));
    EXPECT_EQ(goingson_memory().rfind("\nangles are:\n(1/" + m.get_str() + ", " +
                                          mpz_class(third + 1).get_str() + "/" + m.get_str() +
                                          ")\n(1/2, 5/6) ",
                                      0),
              0u)
        << goingson_memory();
    EXPECT_EQ(d, 3);
    ASSERT_NE(sp.big, nullptr);
    EXPECT_GT(sp.length[0], 40) << "1/3^40 takes 40 steps to reach 0";
    // 1/6 comes from the set_cubic_angles() call above; building the pairs over 3^40 did not
    // replace it.
    EXPECT_TRUE(same(big(cubic_angles_built[0].num, cubic_angles_built[0].den), {1, 6}))
        << "the 64-bit record keeps the last angles it can hold";

    goingson_reset();
    const BigFraction no_den[4] = {big(1, 0), big(1, 2), big(1, 6), big(1, 2)};
    EXPECT_FALSE(set_cubic_angles_big(no_den));
    EXPECT_EQ(goingson_memory(), "");
    engine_reset_globals();
}

}  // namespace
