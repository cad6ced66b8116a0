/*
 * Checks complex arithmetic, above all the choice of branch: arguments start at 0 and stay below
 * kTwoPi, and the expected roots follow from dividing such an argument by the degree. A number
 * just below the positive real axis therefore gets a root far from that of its neighbour on the
 * axis. Zero, NaN and zero divisors must come back as plain values.
 */
#include "engine/complex.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

void expect_near(complex got, complex want, double tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace

TEST(Complex, ArgumentLiesInZeroToTruncatedTwoPi) {
    EXPECT_EQ(c_arg({0.0, 0.0}), 0.0);
    EXPECT_EQ(c_arg({-1.0, 0.0}), 3.141592653589793);
    // Exact equality fixes the method: a negative atan2 result is shifted by kTwoPi itself, so a
    // more precise two pi in c_arg would fail here.
    EXPECT_EQ(c_arg({1.0, -1e-12}), kTwoPi + std::atan2(-1e-12, 1.0));
    EXPECT_LT(c_arg({1.0, -1e-12}), kTwoPi);
    EXPECT_DOUBLE_EQ(c_arg({0.0, -1.0}), kTwoPi - 3.141592653589793 / 2);
    EXPECT_TRUE(std::isnan(c_arg({NAN, 0.0})));  // a NaN part counts as non-zero
}

TEST(Complex, SquareRootHasAngleBelowPi) {
    expect_near(c_sqrt({-4.0, 0.0}), {0.0, 2.0}, 1e-12);
    // The argument is just under two pi and its half just under pi, so the root is near -2; on the
    // axis itself, the next case, it is +2.
    expect_near(c_sqrt({4.0, -1e-9}), {-2.0, 0.0}, 1e-9);
    expect_near(c_sqrt({4.0, 0.0}), {2.0, 0.0}, 1e-15);
}

TEST(Complex, CubeRootHasAngleBelowTwoThirdsPi) {
    complex r = c_cbrt({8.0, -1e-9});
    EXPECT_NEAR(c_abs(r), 2.0, 1e-12);
    EXPECT_NEAR(c_arg(r), kTwoPi / 3, 1e-9);
    EXPECT_LT(c_arg(r), kTwoPi / 3);
    expect_near(c_cbrt({-8.0, 0.0}), polar(2.0, 3.141592653589793 / 3), 1e-12);
}

TEST(Complex, RootsCountCounterClockwiseFromArgOverD) {
    complex r0 = c_root({-8.0, 0.0}, 3, 0);
    EXPECT_NEAR(c_abs(r0), 2.0, 1e-12);
    // The argument of -8 is pi, so k = 0, 1, 2 give pi/3, pi and 5 pi/3; the middle one is the
    // real root -2.
    EXPECT_NEAR(c_arg(r0), 3.141592653589793 / 3, 1e-12);
    expect_near(c_root({-8.0, 0.0}, 3, 1), {-2.0, 0.0}, 1e-12);
    EXPECT_NEAR(c_arg(c_root({-8.0, 0.0}, 3, 2)), 5 * 3.141592653589793 / 3, 1e-12);
    // The k-th offset is (k * two pi) / d with the truncated two pi.
    complex r = c_root({1.0, 0.0}, 7, 3);
    // Compared without tolerance, since k * (kTwoPi / d) may round differently in the last bit.
    EXPECT_EQ(r.x, std::cos((3 * kTwoPi) / 7));
    EXPECT_EQ(r.y, std::sin((3 * kTwoPi) / 7));
}

TEST(Complex, RootOfZeroIsZeroAndNaNStaysNaN) {
    for (long k = 0; k < 5; ++k) {
        complex r = c_root({0.0, 0.0}, 5, k);
        EXPECT_EQ(r.x, 0.0);
        EXPECT_EQ(r.y, 0.0);
    }
    complex n = c_root({NAN, 1.0}, 3, 1);
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y));
}

TEST(Complex, DivisionByZeroFlowsOnAsIeeeValues) {
    complex q = c_div({1.0, 1.0}, {0.0, 0.0});
    EXPECT_FALSE(std::isfinite(q.x));
    EXPECT_FALSE(std::isfinite(q.y));
    // (1 + 2i)(3 + 4i) / 25 = (-5 + 10i) / 25.
    expect_near(c_div({1.0, 2.0}, {3.0, -4.0}), {-0.2, 0.4}, 1e-15);
}

TEST(Complex, GcdFollowsTruncatingRemainders) {
    struct Case {
        long a, b, want;
    };
    // The sign comes from the remainders: 4, -6 runs through 4, -2, 0 and ends at -2, while -4, 6
    // runs through -4, 2, 0 and ends at 2. LONG_MIN % -1 is undefined in C++, so that pair needs
    // its own answer.
    const Case cases[] = {
        {12, 18, 6}, {7, 0, 7}, {0, 0, 0},          {4, -6, -2},
        {-4, 6, 2},  {0, 5, 5}, {LONG_MIN, -1, -1}, {6666666000L, 1000, 1000},
    };
    for (const Case &c : cases) EXPECT_EQ(gcd(c.a, c.b), c.want) << c.a << ", " << c.b;
}
