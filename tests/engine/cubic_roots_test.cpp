#include "engine/cubic_roots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Roots {
    complex z[3];
};

Roots solve(complex A, complex B) {
    Roots r;
    cubic_roots(A, B, &r.z[0], &r.z[1], &r.z[2]);
    return r;
}

complex cubic_at(complex w, complex A, complex B) {
    return c_add(c_add(c_mul(w, c_mul(w, w)), c_mul(A, w)), B);
}

}  // namespace

TEST(CubicRoots, FixedOrderOfTheSpecialCases) {
    const double s3 = std::sqrt(3.0);
    struct Case {
        complex A, B;
        complex want[3];
        double tol;
    };
    const Case cases[] = {
        {{0, 0}, {-8, 0}, {{-1, -s3}, {2, 0}, {-1, s3}}, 1e-12},
        {{0, 0}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}}, 0},
        {{-3, 0}, {2, 0}, {{1, 0}, {-2, 0}, {1, 0}}, 1e-7},  // the double root twice
        {{-3, 0}, {0, 0}, {{s3, 0}, {-s3, 0}, {0, 0}}, 1e-12},
    };
    for (const Case &c : cases) {
        Roots r = solve(c.A, c.B);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.z[i].x, c.want[i].x, c.tol) << "A=" << c.A.x << " root " << i + 1;
            EXPECT_NEAR(r.z[i].y, c.want[i].y, c.tol) << "A=" << c.A.x << " root " << i + 1;
        }
    }
}

TEST(CubicRoots, EveryRootSolvesTheCubic) {
    const complex coefficients[][2] = {
        {{1, 2}, {-3, 0.5}}, {{-0.7, 0.1}, {0.2, -1.1}},        {{1e-8, 0}, {1, 1}},
        {{5, -5}, {0, 0}},   {{-1.125, -1.45}, {-0.83, -0.21}},
    };
    for (const auto &ab : coefficients) {
        Roots r = solve(ab[0], ab[1]);
        for (const complex &w : r.z) {
            double scale = 1 + c_abs(w) * c_abs(w) * c_abs(w);
            EXPECT_LT(c_abs(cubic_at(w, ab[0], ab[1])), 1e-12 * scale);
        }
    }
}

TEST(CubicRoots, SmallABesideBStaysAccurate) {
    // Formed directly, sqrt(B^2/4 + A^3/27) - B/2 cancels to rounding noise
    // for these; (1e-110)^3 underflows to 0, so u = 0 on the first square root.
    const complex cases[][2] = {
        {{1e-8, 0}, {1, 1}}, {{1e-20, 0}, {2, 0}}, {{1e-110, 0}, {2, 0}}, {{0, -1e-9}, {-1, 3}}};
    for (const auto &ab : cases) {
        Roots r = solve(ab[0], ab[1]);
        for (const complex &w : r.z) {
            ASSERT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
            EXPECT_LT(c_abs(cubic_at(w, ab[0], ab[1])), 1e-12) << ab[0].x << " " << ab[0].y;
        }
        // Three distinct roots, one for each cube root of -B.
        EXPECT_GT(c_abs(c_sub(r.z[0], r.z[1])), 0.5);
        EXPECT_GT(c_abs(c_sub(r.z[1], r.z[2])), 0.5);
        EXPECT_GT(c_abs(c_sub(r.z[0], r.z[2])), 0.5);
    }
}

TEST(CubicRoots, WholeCardanoTermUnderflowedGivesRootsOfWCubedPlusAW) {
    // Both square-root signs give u = 0: the roots of w^3 + A w, in the
    // order the general formula gives for A = -3: sqrt(-A), -sqrt(-A), 0.
    const complex A = {-3e-110, 0};
    Roots r = solve(A, {0, 0});
    const double s = std::sqrt(3e-110);
    EXPECT_NEAR(r.z[0].x, s, s * 1e-12);
    EXPECT_NEAR(r.z[1].x, -s, s * 1e-12);
    EXPECT_EQ(r.z[2].x, 0.0);
    EXPECT_EQ(r.z[2].y, 0.0);
    for (const complex &w : r.z) EXPECT_LT(std::fabs(w.y), s * 1e-12);
}
