#include "engine/critical_feet.h"

#include "engine/converge.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using CriticalFeet = EngineTest;

TEST_F(CriticalFeet, FeetOfTheCriticalLegsAreExactlyTheCriticalPoints) {
    start_cubic(1, 9, 24, 13, 21, 24, 3);
    complex w = c_sqrt(c_scale(A, -1.0 / 3.0));
    for (int j = 0; j < 2; ++j) {
        complex f0 = sp.rays[0][j]->ray->node;
        complex f1 = sp.rays[1][j]->ray->node;
        // One critical point each, exactly, and the two are opposite.
        EXPECT_TRUE((f0.x == w.x && f0.y == w.y) || (f0.x == -w.x && f0.y == -w.y));
        EXPECT_EQ(f1.x, -f0.x);
        EXPECT_EQ(f1.y, -f0.y);
    }
    start_quadratic(1, 7, 2);
    EXPECT_EQ(c_abs(sp.rays[0][0]->ray->node), 0.0);
    EXPECT_EQ(c_abs(sp.rays[0][1]->ray->node), 0.0);
}

TEST_F(CriticalFeet, LiftingAPeriodicCubicReachesRoundingLevel) {
    // Critical points that are periodic: without the mend lifting stalled
    // 3e-8 to 1e-7 from the answer, the change never below 1e-10.
    struct Case {
        long a1, a2, da, b1, b2, db;
        complex A;
    } cases[] = {
        {0, 2, 6, 3, 5, 6, {1.5, 0}},                       // (0, 1/3), (1/2, 5/6)
        {1, 9, 24, 13, 21, 24, {1.5 * std::sqrt(2.0), 0}},  // (1/24, 3/8), (13/24, 7/8)
    };
    for (const Case &c : cases) {
        start_cubic(c.a1, c.a2, c.da, c.b1, c.b2, c.db);
        ConvergeSettings s;
        s.refine = false;
        s.tolerance = 1e-14;
        s.max_lifts = 400;
        ConvergeResult r = converge_plexa(s, nullptr, nullptr);
        EXPECT_EQ(r.verdict, ConvergeVerdict::Converged) << c.da;
        EXPECT_LT(c_abs(c_sub(A, c.A)), 1e-13) << c.da;
        EXPECT_LT(c_abs(B), 1e-13) << c.da;
        engine_reset_globals();
    }
}

TEST_F(CriticalFeet, APlexaWithoutLegsIsLeftAlone) {
    sp.Num_Crit_Pts = 2;
    mend_critical_feet(&sp);  // every slot null: nothing followed
    EXPECT_EQ(sp.rays[0][0], nullptr);
}
