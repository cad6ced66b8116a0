// Thurston's algorithm end to end: lifting and reading off converge to the
// polynomials with the given critical portraits.
#include <cmath>

#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/readoff.h"
#include "tests/engine/engine_fixture.h"

using Convergence = EngineTest;

namespace {

void lift_times(int lifts) {
    for (int i = 0; i < lifts; ++i) {
        lift_plexa(&sp);
        setABC();
    }
}

void start_unicritical(long n, long dn) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, n, n + dn, 2 * dn, 0, 0, 1);
    setABC();
}

double distance(complex a, complex b) {
    return c_abs(c_sub(a, b));
}

const complex kRabbit = {-0.12256116687665, 0.74486176661974};

}  // namespace

TEST_F(Convergence, AngleOneSeventhReachesTheRabbit) {
    start_unicritical(1, 7);
    lift_times(46);  // 45 lifts leave it 1.3e-6 away
    EXPECT_LT(distance(C, kRabbit), 1e-6);
    lift_times(34);
    EXPECT_LT(distance(C, kRabbit), 1e-10);
}

TEST_F(Convergence, AngleOneSixthReachesI) {
    start_unicritical(1, 6);
    lift_times(45);
    EXPECT_LT(distance(C, {0, 1}), 1e-6);
    lift_times(20);
    EXPECT_LT(distance(C, {0, 1}), 1e-10);
}

TEST_F(Convergence, CubicWithBothCriticalValuesOnTheFixedPointZero) {
    // (1/9, 4/9) and (5/9, 8/9): both critical values map to the fixed point
    // 0 = P(0), so B = 0 and A^2 = 27/4.
    d = 3;
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, 1, 4, 9, 5, 8, 9);
    setABC();
    lift_times(45);
    EXPECT_LT(distance(A, {1.5 * std::sqrt(3.0), 0}), 1e-10);
    EXPECT_LT(c_abs(B), 1e-10);
    EXPECT_EQ(log().find("appologize"), std::string::npos);
}

TEST_F(Convergence, CubicWithATwoCycleOfCriticalValues) {
    // (1/12, 5/12) and (7/12, 11/12): the critical values 2i and -2i swap,
    // which gives A = 3, B = 0.
    d = 3;
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, 1, 5, 12, 7, 11, 12);
    setABC();
    lift_times(30);
    EXPECT_LT(distance(A, {3, 0}), 1e-10);
    EXPECT_LT(c_abs(B), 1e-10);
}

TEST_F(Convergence, ExtraPlexaOfOneSeventhLandsAtTheRabbitsAlphaFixedPoint) {
    start_unicritical(1, 7);
    lift_times(80);
    sp1.Num_Crit_Pts = 1;
    plexa_init(&sp1, 2, 1, 1, 7, 0, 0, 1);
    for (int i = 0; i < 80; ++i) lift_X_plexa(&sp1);
    // alpha = (1 - s) / 2 with s the square root of 1 - 4c of positive real
    // part: the fixed point where 1/7, 2/7 and 4/7 land.
    complex root = c_sqrt(c_sub({1, 0}, c_scale(C, 4)));
    if (root.x < 0) root = c_neg(root);
    complex alpha = c_scale(c_sub({1, 0}, root), 0.5);
    EXPECT_LT(distance(sp1.rays[0][1]->ray->node, alpha), 2e-3);
}
