/*
 * Follows the path of marked-point configurations that Tracks builds from two polynomials and
 * pulls back step by step. A configuration holds side 1's points and then side 2's, and last() is
 * the end that v1() and v2() are read from. The tests cover the starting path, the exactness and
 * thinning under repeated pullback, and the branch angle as a sign of a path too coarse to follow.
 */
#include "mating/tracks.h"

#include <gtest/gtest.h>

namespace {

// The parameter c and the angle num/den must describe the same polynomial.
MarkedPoints points_of(complex c, long num, long den) {
    return postcritical_points(c, doubling_orbit({num, den}, 297));
}

const complex kRabbit = {-0.12256116687665361, 0.74486176661974424};

}  // namespace

TEST(Tracks, TheFirstPathIsTheFormalMatingAtShrinkingRadii) {
    MarkedPoints rabbit = points_of(kRabbit, 1, 7), basilica = points_of({-1, 0}, 1, 3);
    // Ten steps make eleven configurations, running from radius 1e4 down to its square root, 100.
    Tracks tr(rabbit, basilica, 1e4, 10);
    EXPECT_EQ(tr.configurations(), 11);
    EXPECT_EQ(tr.side1_count(), 3);
    EXPECT_EQ(tr.side2_count(), 2);
    // Last configuration: radius 100; f1's points in chart 1, f2's in chart 2.
    EXPECT_NEAR(tr.v1().u.x, kRabbit.x / 100, 1e-17);
    EXPECT_EQ(tr.v1().chart, 1);
    EXPECT_NEAR(tr.v2().u.x, -1.0 / 100, 1e-17);
    EXPECT_EQ(tr.v2().chart, 2);
    EXPECT_EQ(c_abs(tr.last()[2].u), 0);  // the rabbit's critical point
}

TEST(Tracks, PullbackKeepsCriticalPointsExactAndThinsThePath) {
    MarkedPoints rabbit = points_of(kRabbit, 1, 7), basilica = points_of({-1, 0}, 1, 3);
    Tracks tr(rabbit, basilica, 1e4, 400);
    int most = tr.configurations();
    for (int n = 0; n < 60; ++n) {
        ASSERT_TRUE(tr.pullback());
        const SpherePoint *last = tr.last();
        EXPECT_EQ(c_abs(last[rabbit.critical].u), 0);
        EXPECT_EQ(last[rabbit.critical].chart, 1);
        // The offset 3 skips the rabbit's three points, which come first in the configuration.
        EXPECT_EQ(c_abs(last[3 + basilica.critical].u), 0);
        EXPECT_EQ(last[3 + basilica.critical].chart, 2);
        EXPECT_LE(tr.configurations(), most);
        // Lowering the bound each time makes the check above require a count that does not grow,
        // from 401 at the start down to 2.
        most = tr.configurations();
    }
    EXPECT_EQ(tr.configurations(), 2);
    EXPECT_EQ(tr.pullbacks(), 60);
    EXPECT_LT(tr.max_branch_angle(), 45);
}

TEST(Tracks, ACoarsePathShowsInTheBranchAngle) {
    // One step from radius 1e12 to 1e6: continuity along it is lost.
    MarkedPoints rabbit = points_of(kRabbit, 1, 7),
                 airplane = points_of({-1.75487766624669, 0}, 3, 7);
    Tracks fine(rabbit, airplane, 1e4, 400), coarse(rabbit, airplane, 1e12, 1);
    for (int n = 0; n < 20; ++n) {
        fine.pullback();
        coarse.pullback();
    }
    EXPECT_LT(fine.max_branch_angle(), 5);
    EXPECT_GT(coarse.max_branch_angle(), fine.max_branch_angle());
}
