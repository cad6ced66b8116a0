/*
 * Checks points of the sphere stored as a coordinate u and a chart, where chart 1 holds z and
 * chart 2 holds 1/z. Distances must not depend on the chart, and conversion from homogeneous pairs
 * must choose the chart that keeps u small.
 */
#include "mating/sphere_point.h"

#include <gtest/gtest.h>

TEST(SpherePoint, ChordalDistanceIsTheSameInEitherChart) {
    const complex zs[] = {{0.3, -0.2}, {2, 1}, {-0.5, 0.9}, {0, 0}};
    for (complex z : zs) {
        for (complex w : zs) {
            SpherePoint a = sphere_from_plane(z), b = sphere_from_plane(w);
            // The same points written in the other chart where possible.
            SpherePoint a2 = c_abs2(z) > 0 ? SpherePoint{c_inv(z), 2} : a;
            double want = c_abs(c_sub(z, w)) / std::sqrt((1 + c_abs2(z)) * (1 + c_abs2(w)));
            EXPECT_NEAR(chordal(a, b), want, 1e-15);
            EXPECT_NEAR(chordal(a2, b), want, 1e-15);
        }
    }
    SpherePoint inf = {{0, 0}, 2}, zero = {{0, 0}, 1};
    // The distance is scaled so that antipodal points are 1 apart, not 2.
    EXPECT_DOUBLE_EQ(chordal(inf, zero), 1);
    EXPECT_EQ(chordal(inf, inf), 0);
}

TEST(SpherePoint, HomogeneousPointsLandInTheChartOfModulusAtMostOne) {
    SpherePoint p = sphere_from_homogeneous({4, 0}, {2, 0});
    // 4/2 = 2 lies outside the unit circle, so it is stored as 1/2.
    EXPECT_EQ(p.chart, 2);
    EXPECT_DOUBLE_EQ(p.u.x, 0.5);
    p = sphere_from_homogeneous({1, 0}, {0, 0});
    EXPECT_EQ(p.chart, 2);
    EXPECT_EQ(p.u.x, 0);
    EXPECT_TRUE(std::isinf(sphere_plane_value(p).x));
    EXPECT_TRUE(std::isnan(sphere_from_homogeneous({0, 0}, {0, 0}).u.x));
}
