#include "engine/refine_newton.h"

#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using RefineNewton = EngineTest;

namespace {

// The orbit relations of a periodic z^d + C of period p, seeded near the
// answer by hand (no plexa).
CriticalOrbit periodic(int degree, int period, complex c) {
    CriticalOrbit o;
    o.rel.orbits = 1;
    o.rel.degree = degree;
    o.rel.images[0] = period - 1;
    o.rel.closes_on[0] = {0, 0};
    o.param[0] = c;
    complex z = {0, 0};
    for (int i = 1; i < period; ++i) {
        z = orbit_map(o, z);
        o.image[0].push_back(z);
    }
    return o;
}

}  // namespace

TEST_F(RefineNewton, ConvergesQuadraticallyToRoundingLevel) {
    // The rabbit from 1e-3 away: the errors square, so a handful of steps.
    CriticalOrbit o = periodic(2, 3, {-0.1225, 0.7449});
    NewtonOutcome r = newton_on_critical_orbit(&o, 50);
    EXPECT_TRUE(r.converged);
    EXPECT_LE(r.steps, 8);
    EXPECT_LT(c_abs(c_sub(o.param[0], {-0.12256116687665362, 0.74486176661974424})), 3e-16);
    EXPECT_LT(relation_residual_in_ulps(o, nullptr), 8);
}

TEST_F(RefineNewton, HigherDegreeAndLongOrbits) {
    // z^3 + C with 0 -> C -> 0: C^3 + C = 0, C = i.
    CriticalOrbit o = periodic(3, 2, {0.05, 0.9});
    EXPECT_TRUE(newton_on_critical_orbit(&o, 50).converged);
    EXPECT_LT(c_abs(c_sub(o.param[0], {0, 1})), 1e-15);
}

TEST_F(RefineNewton, LongOrbitFromThePlexasFeet) {
    // 9/59 has period 58: 57 images besides C, each step solved along the
    // chain.  Seeded from the feet after a few lifts; undamped, the first
    // step would move the far images by 1e13.
    start_quadratic(9, 59, 16);
    CriticalOrbit o;
    ASSERT_TRUE(seed_critical_orbit(&sp, &o));
    ASSERT_EQ(o.image[0].size(), 57u);
    NewtonOutcome r = newton_on_critical_orbit(&o, 80);
    EXPECT_TRUE(r.converged);
    EXPECT_LT(relation_residual_in_ulps(o, nullptr), 64);
}

TEST_F(RefineNewton, ANonFiniteSeedStopsWithoutConverging) {
    CriticalOrbit o = periodic(2, 3, {NAN, 0});
    NewtonOutcome r = newton_on_critical_orbit(&o, 50);
    EXPECT_FALSE(r.converged);
    EXPECT_EQ(r.steps, 1);
}
