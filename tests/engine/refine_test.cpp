/*
 * Checks refine_plexa, which takes the legs in sp to parameters at double precision and reports
 * whether the result passed its checks, with a reason if not. Each case builds and lifts a plexa
 * through start_quadratic or start_cubic, refines it, and compares with a known value or an
 * expected refusal. How many lifts come first matters: the same angles can be refused straight
 * away and verified after lifting.
 */
#include "engine/refine.h"

#include "engine/converge.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using Refine = EngineTest;

namespace {

double distance(complex a, complex b) {
    return c_abs(c_sub(a, b));
}

}  // namespace

TEST_F(Refine, KnownQuadraticParametersToFullPrecision) {
    // point_period counts the points of the final cycle, not its angles. For 1/6, C = i goes to
    // -1+i, then -i, then -1+i again, so the period is 2.
    struct Case {
        long n, dn;
        complex c;
        int point_period;
    } cases[] = {
        {1, 3, {-1, 0}, 2},
        {1, 7, {-0.12256116687665362, 0.74486176661974424}, 3},
        {3, 7, {-1.7548776662466927, 0}, 3},
        {1, 2, {-2, 0}, 1},
        {1, 6, {0, 1}, 2},
        {1, 4, {-0.22815549365396179, 1.1151425080399373}, 1},
        // 5/12 -> 5/6 -> 2/3: the rays 1/3 and 2/3 land together at the fixed
        // point alpha, so the cycle has one point though the angles have two.
        {5, 12, {-1.5436890126920764, 0}, 1},
    };
    for (const Case &c : cases) {
        start_quadratic(c.n, c.dn, 3);
        Refinement r = refine_plexa(&sp);
        EXPECT_TRUE(r.verified) << c.n << "/" << c.dn << ": " << r.reason;
        // Doubles between 1 and 2 are 2.2e-16 apart, so this allows less than two such steps.
        EXPECT_LT(distance(r.C, c.c), 4e-16) << c.n << "/" << c.dn;
        EXPECT_EQ(r.point_period[0], c.point_period) << c.n << "/" << c.dn;
        EXPECT_LE(r.residual, 1e-15) << c.n << "/" << c.dn;
        engine_reset_globals();
    }
}

TEST_F(Refine, NewtonFromTheUnliftedPlexaLandsOnAnotherPolynomialAndIsRefused) {
    // From the straight initial legs Newton's method converges, to rounding
    // level, to the centre of another component.  The refusal names the
    // check; after a few lifts the same angles verify, to a different C.
    struct Case {
        long n, dn;
        const char *reason;
    } cases[] = {
        {1, 3, "the critical point returns after 1 steps"},  // C = 0, period 1
        {482, 1023, "beyond the trust radius"},
        {9, 56, "beyond the trust radius"},
        {230, 511, "beyond the trust radius"},
        {430, 511, "the critical point returns after 3 steps"},  // a period-3 centre
    };
    for (const Case &c : cases) {
        // No lift count is given, so the default 0 leaves the straight initial legs in place.
        start_quadratic(c.n, c.dn);
        Refinement early = refine_plexa(&sp);
        EXPECT_FALSE(early.verified) << c.n << "/" << c.dn;
        EXPECT_NE(early.reason.find(c.reason), std::string::npos)
            << c.n << "/" << c.dn << ": " << early.reason;
        // Takes no plexa argument: it works on the global sp that start_quadratic filled, and so
        // continues from the same angles.
        ConvergeResult late = converge_plexa(ConvergeSettings(), nullptr, nullptr);
        ASSERT_EQ(late.verdict, ConvergeVerdict::Verified) << c.n << "/" << c.dn;
        // The gap is far above rounding error, which shows two different polynomials. For 1/3 the
        // early answer is C = 0 and the verified one C = -1.
        EXPECT_GT(distance(early.C, late.C), 1e-3) << c.n << "/" << c.dn;
        engine_reset_globals();
    }
}

TEST_F(Refine, RefinedAnswerAgreesWithLiftingToRoundingLevel) {
    // Lifting alone, long enough, reaches the same C to about 1e-15.
    start_quadratic(1, 15, 400);
    // The last lift left its reading in the global C; it is saved here as the independent value to
    // compare with.
    complex lifted = C;
    Refinement r = refine_plexa(&sp);
    ASSERT_TRUE(r.verified) << r.reason;
    EXPECT_LT(distance(r.C, lifted), 1e-14);
    // Doubling 1/15 gives 2/15, 4/15, 8/15 and then 1/15 again: four steps, with nothing before
    // the cycle.
    EXPECT_EQ(r.period[0], 4);
    EXPECT_EQ(r.preperiod[0], 0);
}

TEST_F(Refine, CubicsVerifyWithBothCriticalOrbits) {
    // In the third case the angles 0 and 3/6 are fixed by tripling. With A = 1.5 and B = 0 the
    // critical points satisfy a^2 = -1/2, so a^3 + 1.5a = a and both are fixed points.
    struct Case {
        long a1, a2, da, b1, b2, db;
        complex A, B;
    } cases[] = {
        {1, 4, 9, 5, 8, 9, {1.5 * std::sqrt(3.0), 0}, {0, 0}},
        {1, 5, 12, 7, 11, 12, {3, 0}, {0, 0}},
        {0, 2, 6, 3, 5, 6, {1.5, 0}, {0, 0}},
        {1, 9, 24, 13, 21, 24, {1.5 * std::sqrt(2.0), 0}, {0, 0}},
    };
    for (const Case &c : cases) {
        start_cubic(c.a1, c.a2, c.da, c.b1, c.b2, c.db, 2);
        Refinement r = refine_plexa(&sp);
        EXPECT_TRUE(r.verified) << c.da << ": " << r.reason;
        // A gets four times the allowance of B because it reaches 3, where doubles are 4.4e-16
        // apart, while the expected B is 0.
        EXPECT_LT(distance(r.A, c.A), 1e-15 * 4) << c.da;
        EXPECT_LT(distance(r.B, c.B), 1e-15) << c.da;
        engine_reset_globals();
    }
}

TEST_F(Refine, OrbitThroughTheOtherCriticalPointIsNotRefined) {
    // Tripling 3/24 gives 9/24, which is an angle of the second critical point, so the first orbit
    // runs into it after one step.
    start_cubic(3, 19, 24, 9, 17, 24, 2);
    Refinement r = refine_plexa(&sp);
    EXPECT_FALSE(r.verified);
    EXPECT_EQ(r.reason, "the first critical orbit passes through the second critical point");
}

TEST_F(Refine, PlexaWithoutLegsIsRefused) {
    Refinement r = refine_plexa(&sp);
    EXPECT_FALSE(r.verified);
    EXPECT_EQ(r.reason, "the plexa has no complete legs to refine");
}
