/*
 * Checks the quadratic rational map with critical points 0 and infinity, R(z) = (a z^2 + b)/(c z^2
 * + d), built from its two critical values and fixing 1. Images and preimages are tested against
 * each other by chordal distance, which stays meaningful at infinity. The same value pairs run
 * through several tests so that finite, zero and infinite critical values are all covered.
 */
#include "mating/quadratic_map.h"

#include <gtest/gtest.h>

namespace {

// Critical values on both sides of the unit circle and in both charts.
const SpherePoint kValues[][2] = {
    {{{-0.0505, 1.1504}, 1}, {{-0.971, -0.619}, 1}},
    {{{0.3, 0.4}, 1}, {{0.2, -0.1}, 2}},  // v2 = 1/(0.2 - 0.1i)
    {{{0, 0}, 1}, {{0.5, 0.5}, 1}},       // R(0) = 0
    {{{0.1, -0.7}, 2}, {{0, 0}, 2}},      // R(inf) = inf
};

}  // namespace

TEST(QuadraticMap, NormalFormHasTheCriticalValuesAndFixesOne) {
    for (const auto &v : kValues) {
        QuadraticMap m = normal_form_map(v[0], v[1]);
        // Scaling multiplies all four coefficients by one factor, which cancels in the quotient,
        // so both forms must give the same images.
        for (QuadraticMap r : {m, scaled_map(m)}) {
            EXPECT_LT(chordal(map_image(r, {{0, 0}, 1}), v[0]), 1e-15);
            EXPECT_LT(chordal(map_image(r, {{0, 0}, 2}), v[1]), 1e-15);
            EXPECT_LT(chordal(map_image(r, {{1, 0}, 1}), {{1, 0}, 1}), 1e-15);
        }
    }
    QuadraticMap s = scaled_map(normal_form_map(kValues[0][0], kValues[0][1]));
    EXPECT_DOUBLE_EQ(s.d.x, -1);
    EXPECT_EQ(s.d.y, 0);
}

TEST(QuadraticMap, FiniteValuesGiveTheClosedFormCoefficients) {
    complex v1 = {0.3, 0.4}, v2 = {-1.2, 0.5};
    QuadraticMap m = normal_form_map({v1, 1}, {v2, 1});
    complex one = {1, 0};
    // These satisfy b/d = v1 at 0, a/c = v2 at infinity, and a + b = c + d = v2 - v1, hence R(1) =
    // 1.
    complex want[4] = {c_mul(c_sub(one, v1), v2), c_mul(c_sub(v2, one), v1), c_sub(one, v1),
                       c_sub(v2, one)};
    complex got[4] = {m.a, m.b, m.c, m.d};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(got[k].x, want[k].x) << k;
        EXPECT_DOUBLE_EQ(got[k].y, want[k].y) << k;
    }
}

TEST(QuadraticMap, PreimagesMapBackAndTheCriticalPointsAreExact) {
    for (const auto &v : kValues) {
        QuadraticMap m = normal_form_map(v[0], v[1]);
        const SpherePoint targets[] = {{{0.2, 0.9}, 1}, {{-3, 1}, 1}, {{0.1, 0.1}, 2}, {{1, 0}, 1}};
        for (SpherePoint w : targets) {
            SpherePoint u[2];
            map_preimages(m, w, u);
            for (const SpherePoint &p : u) {
                EXPECT_LE(c_abs(p.u), 1.0);
                EXPECT_LT(chordal(map_image(m, p), w), 1e-14);
            }
            // R depends on z^2 only, so the two preimages are negatives of each other, and the
            // sign flip is exact.
            EXPECT_EQ(u[1].u.x, -u[0].u.x);
        }
        SpherePoint u[2];
        map_preimages(m, v[0], u);
        EXPECT_EQ(u[0].chart, 1);  // the critical point 0, exactly
        EXPECT_EQ(c_abs(u[0].u), 0);
        map_preimages(m, v[1], u);
        EXPECT_EQ(u[0].chart, 2);  // infinity, exactly
        EXPECT_EQ(c_abs(u[0].u), 0);
    }
}

TEST(QuadraticMap, NearestPreimageFollowsTheReferenceInEitherChart) {
    QuadraticMap m = normal_form_map(kValues[1][0], kValues[1][1]);
    SpherePoint u[2];
    map_preimages(m, {{-0.4, 0.3}, 1}, u);
    for (const SpherePoint &p : u) {
        complex near = c_scale(sphere_plane_value(p), 1.1);
        // One reference written three ways, normalised and in each chart. It lies a tenth of |p|
        // from p but 2.1 |p| from -p, so the choice is clear and the result must equal p bit for
        // bit.
        SpherePoint refs[] = {sphere_from_plane(near), {c_inv(near), 2}, {near, 1}};
        for (SpherePoint r : refs) {
            SpherePoint got = nearest_preimage(m, {{-0.4, 0.3}, 1}, r);
            EXPECT_EQ(got.u.x, p.u.x);
            EXPECT_EQ(got.u.y, p.u.y);
        }
    }
}

TEST(QuadraticMap, HalfPlaneSqrtSquaresBack) {
    // The root with x >= 0 is wanted: -3 + 4i gives 1 + 2i, while -4 lies on the boundary, where x
    // is 0.
    const complex as[] = {{4, 0}, {-4, 0}, {0, -2}, {-3, 4}, {-3, -4}, {1e-300, 0}, {0, 0}};
    for (complex a : as) {
        complex s = half_plane_sqrt(a);
        EXPECT_GE(s.x, 0);
        complex sq = c_mul(s, s);
        EXPECT_NEAR(sq.x, a.x, 1e-15 * (1 + c_abs(a)));
        EXPECT_NEAR(sq.y, a.y, 1e-15 * (1 + c_abs(a)));
    }
}
