#include "explorer/distance_estimates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kIterations = 126;
constexpr double kEscape = 20.0;
// A hundredth of a pixel of the default parameter-space view.
constexpr double kEpsilon = 2.8 / 601 * 0.01;

struct ParameterCase {
    complex c;
    int icnt;         // expected escape index
    int period;       // expected find_cycle result for bounded orbits, else 0
    double distance;  // expected estimate
    double tolerance;
};

TEST(DistanceEstimates, ParameterSpaceValues) {
    const ParameterCase cases[] = {
        {{10, 0}, 1, 0, 0.5 * 10 * std::log(10.0), 1e-12},
        {{0.3, 0}, 13, 0, 0.00514, 5e-6},
        {{-1.02, 0}, kIterations + 1, 2, 0.0621, 5e-5},
        {{0.001, 0}, kIterations + 1, 1, 0.1247, 5e-5},
    };
    std::vector<complex> seq(kMaxIterations + 1);
    for (const ParameterCase &t : cases) {
        SCOPED_TRACE(t.c.x);
        int icnt = -1;
        double distance = -1;
        setdist_m(&t.c, kIterations, kEscape, &icnt, &distance, seq.data(), kEpsilon);
        EXPECT_EQ(icnt, t.icnt);
        EXPECT_NEAR(distance, t.distance, t.tolerance);
        if (t.period > 0) {
            EXPECT_EQ(iterate2_m(t.c, kIterations, kEscape, seq.data()), kIterations + 1);
            EXPECT_EQ(find_cycle(seq.data(), kIterations, kEpsilon), t.period);
        }
    }
}

TEST(DistanceEstimates, BoundedOrbitsWithoutUsableCycle) {
    std::vector<complex> seq(kMaxIterations + 1);
    int icnt = -1;
    double distance = -1;
    // c = -2: the orbit 0, -2, 2, 2, ... lands on the repelling fixed point 2.
    complex tip = {-2, 0};
    setdist_m(&tip, kIterations, kEscape, &icnt, &distance, seq.data(), kEpsilon);
    EXPECT_EQ(icnt, kIterations + 1);
    EXPECT_EQ(distance, 0.0);
    // c = i: 0, i, i - 1, -i, i - 1, ... a repelling 2-cycle reached exactly.
    complex misiurewicz = {0, 1};
    setdist_m(&misiurewicz, kIterations, kEscape, &icnt, &distance, seq.data(), kEpsilon);
    EXPECT_EQ(icnt, kIterations + 1);
    EXPECT_EQ(distance, 0.0);
}

TEST(DistanceEstimates, OrbitStorageAndDerivative) {
    std::vector<complex> seq(kMaxIterations + 1);
    // c = 1: 0, 1, 2, 5 (25 > 20 escapes at 3, and is stored).
    ASSERT_EQ(iterate2_m({1, 0}, kIterations, kEscape, seq.data()), 3);
    EXPECT_EQ(seq[0].x, 0.0);
    EXPECT_EQ(seq[2].x, 2.0);
    EXPECT_EQ(seq[3].x, 5.0);
    // d <- 2 z d + 1: 1, 2*1*1 + 1 = 3, 2*2*3 + 1 = 13.
    complex d = calc_dfdc(3, seq.data());
    EXPECT_EQ(d.x, 13.0);
    EXPECT_EQ(d.y, 0.0);
    EXPECT_EQ(calc_dfdc(0, seq.data()).x, 0.0);
}

TEST(DistanceEstimates, DerivativeAlongsideTheOrbitIsCalcDfdc) {
    std::vector<complex> seq(kMaxIterations + 1);
    const complex cs[] = {{0.3, 0}, {-0.75, 0.1}, {0.26, 0.0015}, {-1.02, 0}, {10, 0}};
    for (complex c : cs) {
        complex alongside = {-1, -1};
        int n = iterate2_m(c, kIterations, kEscape, seq.data(), &alongside);
        complex after = calc_dfdc(n <= kIterations ? n : kIterations, seq.data());
        EXPECT_EQ(alongside.x, after.x) << c.x;
        EXPECT_EQ(alongside.y, after.y) << c.x;
    }
}

TEST(DistanceEstimates, FindCycleNeedsAStrictlyCloseRevisit) {
    std::vector<complex> seq = {{0, 0}, {0.5, 0.5}, {0.25, 0.1}, {0.5 + 0.01, 0.5}};
    EXPECT_EQ(find_cycle(seq.data(), 3, 0.02), 2);
    EXPECT_EQ(find_cycle(seq.data(), 3, 0.01), 0);  // on the square's edge: not inside
    EXPECT_EQ(find_cycle(seq.data(), 3, 0.005), 0);
}

TEST(DistanceEstimates, NewtonDividesByTheMultiplier) {
    // z^2 + c with c = 0.2 has the attracting fixed point (1 - sqrt(0.2)) / 2.
    complex c = {0.2, 0};
    double fixed = (1 - std::sqrt(1 - 0.8)) / 2;
    complex exact = newton({fixed, 0}, 1, c);
    EXPECT_NEAR(exact.x, fixed, 1e-15);
    EXPECT_NEAR(exact.y, 0.0, 1e-15);
    // Five steps x <- x - (f(x) - x) / f'(x) from 0.3 + 0.01i (the divisor is
    // f', not f' - 1, so an attracting point is not approached).
    complex r = newton({0.3, 0.01}, 1, c);
    EXPECT_NEAR(r.x, 0.4860496199165258, 1e-12);
    EXPECT_NEAR(r.y, 0.03920182407656791, 1e-12);
}

struct DynamicalCase {
    complex c, z0;
    int icnt;
    double distance;
};

TEST(DistanceEstimates, DynamicalSpaceValues) {
    const DynamicalCase cases[] = {
        // |z0|^2 = 25 > 20: index 0 and the estimate of z0 with derivative 1.
        {{-0.11, 0.6557}, {5, 0}, 0, std::log(5.0) * 0.5 * 5},
        // c = 0, z0 = 3: z1 = 9 escapes, dz1 = 6.
        {{0, 0}, {3, 0}, 1, std::log(9.0) * 0.5 * 9 / 6},
        // Inside the filled Julia set: no estimate.
        {{-0.11, 0.6557}, {0, 0}, kIterations + 1, 0.0},
        {{0, 0}, {0.5, 0.5}, kIterations + 1, 0.0},
    };
    for (const DynamicalCase &t : cases) {
        SCOPED_TRACE(t.z0.x);
        int icnt = -1;
        double distance = -1;
        setdist_j(t.c.x, t.c.y, t.z0.x, t.z0.y, kIterations, kEscape, &icnt, &distance);
        EXPECT_EQ(icnt, t.icnt);
        EXPECT_NEAR(distance, t.distance, 1e-12);
    }
}

TEST(DistanceEstimates, EscapeTestIsStrict) {
    std::vector<complex> seq(kMaxIterations + 1);
    // c = 4, escape 16: |z1|^2 = 16 stays, z2 = 20 escapes.
    EXPECT_EQ(iterate2_m({4, 0}, kIterations, 16.0, seq.data()), 2);
    EXPECT_EQ(iterate2_m({4, 0}, kIterations, 15.99, seq.data()), 1);
    int icnt = -1;
    double distance = -1;
    setdist_j(0, 0, 4, 0, kIterations, 16.0, &icnt, &distance);  // z0 on the bound
    EXPECT_EQ(icnt, 1);
    setdist_j(0, 0, 4, 0, kIterations, 15.99, &icnt, &distance);
    EXPECT_EQ(icnt, 0);
}

}  // namespace
