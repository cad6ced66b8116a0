/*
 * Checks reduction to lowest terms in place and reduction of an angle modulo one turn. Both must
 * cope with zero denominators and with LONG_MIN, whose negation does not fit in a long.
 */
#include "engine/fraction.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Fraction, ReducesWithoutUndefinedQuotients) {
    const struct {
        long num, den, want_num, want_den;
        bool exact;
    } cases[] = {
        {6, 8, 3, 4, true},
        {0, 0, 0, 0, true},  // gcd 0: nothing to divide by
        {0, 5, 0, 1, true},
        {5, 0, 1, 0, true},
        {4, -6, -2, 3, true},  // Euclid's signs: gcd(4, -6) = -2
        {LONG_MIN, LONG_MIN, 1, 1, true},
        {LONG_MIN, -1, LONG_MIN, 1, false},  // the one quotient a long cannot hold
    };
    for (const auto &c : cases) {
        long n = c.num, dn = c.den;
        // The result tells whether the reduction was exact. For LONG_MIN/-1 the gcd is -1: the
        // denominator becomes 1 but the numerator cannot be negated, so it stays and the answer is
        // false.
        EXPECT_EQ(reduce_fraction(&n, &dn), c.exact) << c.num << "/" << c.den;
        EXPECT_EQ(n, c.want_num) << c.num << "/" << c.den;
        EXPECT_EQ(dn, c.want_den) << c.num << "/" << c.den;
    }
}

TEST(Fraction, AngleModuloOne) {
    const struct {
        long num, den, want_num, want_den;
    } cases[] = {
        {14, 10, 2, 5}, {7, 7, 0, 1}, {1, 6, 1, 6}, {3, 0, 1, 0}, {LONG_MIN, -1, 0, 1},
    };
    for (const auto &c : cases) {
        const Fraction f = angle_mod_one(c.num, c.den);
        EXPECT_EQ(f.num, c.want_num) << c.num << "/" << c.den;
        EXPECT_EQ(f.den, c.want_den) << c.num << "/" << c.den;
    }
}

}  // namespace
