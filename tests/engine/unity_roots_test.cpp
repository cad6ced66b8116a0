#include "engine/unity_roots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expect_close(complex got, complex want, double tol, const char *what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

}  // namespace

TEST(UnityRoots, PrincipalRootsMatchTheAngleBuiltOnes) {
    // The principal root has angle atan2 / d: for w off the negative axis the
    // c_root of index 0 when atan2 >= 0, else the one of index d - 1 turned
    // back by a full turn, i.e. the same point.
    const complex ws[] = {{4, 0},     {0, 4},    {-3, 1e-300},  {1e-12, -7}, {-5, -2},
                          {2.5, 3.5}, {1e8, -1}, {-1e-9, 1e-9}, {0.3, -0.0}};
    for (long d : {1L, 2L, 3L, 5L, 7L}) {
        for (complex w : ws) {
            complex got = principal_root(w, d);
            double t = std::atan2(w.y, w.x) / static_cast<double>(d);
            double r = std::pow(c_abs(w), 1.0 / static_cast<double>(d));
            expect_close(got, {r * std::cos(t), r * std::sin(t)}, 4e-16 * r * 8, "root");
        }
    }
}

TEST(UnityRoots, SquareRootOnTheNegativeAxisFollowsTheSignBit) {
    // atan2(+0, -4) = pi and atan2(-0, -4) = -pi: +2i and -2i.
    complex up = principal_sqrt({-4, 0.0}), down = principal_sqrt({-4, -0.0});
    EXPECT_EQ(up.x, 0.0);
    EXPECT_EQ(up.y, 2.0);
    EXPECT_EQ(down.x, 0.0);
    EXPECT_EQ(down.y, -2.0);
    complex zero = principal_sqrt({0, 0});
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.y, 0.0);
    // Exact squares come out exact: no rounding from a difference.
    complex r = principal_sqrt({-7, 24});  // (3 + 4i)^2
    EXPECT_EQ(r.x, 3.0);
    EXPECT_EQ(r.y, 4.0);
    EXPECT_TRUE(std::isnan(principal_sqrt({NAN, 1}).x));
}

TEST(UnityRoots, TableHoldsTheOffsetsOfCRootAndFollowsTheDegree) {
    UnityRoots roots;
    for (long d : {2L, 3L, 5L, 2L, 12L}) {
        const complex *table = roots.of(d);
        for (long k = 0; k < d; ++k) {
            double t = (static_cast<double>(k) * kTwoPi) / static_cast<double>(d);
            EXPECT_EQ(table[k].x, std::cos(t)) << d << " " << k;
            EXPECT_EQ(table[k].y, std::sin(t)) << d << " " << k;
        }
    }
}
