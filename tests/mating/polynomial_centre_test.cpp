/*
 * Solves for the parameter c of several external angles and compares it with known centres and
 * Misiurewicz points. The other tests check what surrounds the solve: the global plexa, polynomial
 * and log must come through unchanged, and an angle whose orbit does not close must give a message
 * instead of a result. An Angle and its own doubling orbit go in together.
 */
#include "mating/polynomial_centre.h"

#include <cstring>

#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "tests/engine/engine_fixture.h"

using PolynomialCentreTest = EngineTest;

namespace {

// The orbit is built from the same angle that is passed on, so the two cannot disagree.
PolynomialCentre centre_of(long num, long den) {
    Angle a = {num, den};
    return polynomial_centre(a, doubling_orbit(a, 297));
}

}  // namespace

TEST_F(PolynomialCentreTest, FindsCentresAndMisiurewiczPointsToFullPrecision) {
    struct Case {
        long num, den;
        complex c;
    };
    // Periodic angles give centres: 1/7, 2/7, 4/7 repeats after three doublings. Preperiodic ones
    // give Misiurewicz points: 1/4, 1/2, 0 ends on a fixed angle.
    const Case cases[] = {
        {0, 1, {0, 0}},
        {1, 3, {-1, 0}},                                      // basilica
        {1, 7, {-0.12256116687665361, 0.74486176661974424}},  // rabbit
        {3, 7, {-1.7548776662466927, 0}},                     // airplane
        {1, 6, {0, 1}},                                       // f(c) = -1 + i, a 2-cycle
        {1, 2, {-2, 0}},                                      // c = -2: f(c) = 2 = beta
        {1, 4, {-0.22815549365396179, 1.1151425080399373}},
    };
    for (const Case &k : cases) {
        PolynomialCentre p = centre_of(k.num, k.den);
        ASSERT_TRUE(p.ok) << k.num << "/" << k.den << ": " << p.message;
        EXPECT_NEAR(p.c.x, k.c.x, 1e-14) << k.num << "/" << k.den;
        EXPECT_NEAR(p.c.y, k.c.y, 1e-14) << k.num << "/" << k.den;
        EXPECT_LT(p.residual, 1e-14) << k.num << "/" << k.den;
    }
}

TEST_F(PolynomialCentreTest, LeavesTheMainPlexaThePolynomialAndTheLogAlone) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    lift_plexa(&sp);
    setABC();
    wepsilon = 0.05;
    plexa before;
    std::memcpy(&before, &sp, sizeof sp);
    const complex c_before = C;
    const std::string log_before = log();
    ray *leg2 = sp.rays[0][2];
    const std::vector<complex> nodes = positions(leg2);

    PolynomialCentre p = centre_of(1, 7);
    ASSERT_TRUE(p.ok);
    // The byte compare covers the pointers held in sp but not the nodes behind them, so the leg's
    // node count is compared separately.
    EXPECT_EQ(std::memcmp(&before, &sp, sizeof sp), 0);
    EXPECT_EQ(positions(leg2).size(), nodes.size());
    EXPECT_EQ(C.x, c_before.x);
    EXPECT_EQ(C.y, c_before.y);
    EXPECT_EQ(wepsilon, 0.05);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(log(), log_before);  // the private plexa's listing is not logged
    goingson_append("\nafter");
    EXPECT_EQ(log(), log_before + "\nafter");  // the sink is back
}

TEST_F(PolynomialCentreTest, AnIncompleteOrbitIsRefusedWithTheReason) {
    // The denominator is an odd prime, so doubling does return to 1/1000003, but only after at
    // least 166667 steps, far beyond the orbit requested here.
    Angle a = {1, 1000003};
    PolynomialCentre p = polynomial_centre(a, doubling_orbit(a, 297));
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.message, "the orbit of the angle does not close");
}
