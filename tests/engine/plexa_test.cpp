/*
 * Checks how plexa_init turns pairs of angles into orbits, log listings and initial legs, and how
 * free_plexa releases them. Num_Crit_Pts must be set beforehand, because it decides which orbits
 * are listed and given legs. An orbit continues from the second angle of its pair until it meets a
 * listed angle, whose index becomes the pivot. Orbits that are too long and failed allocations end
 * with length 0 and empty slots, so releasing remains possible.
 */
#include "engine/plexa.h"

#include <cmath>
#include <cstring>

#include "tests/engine/engine_fixture.h"

using Plexa = EngineTest;

namespace {

struct ListingCase {
    const char *what;
    int num_crit_pts;
    long deg, num11, num12, den1, num21, num22, den2;
    const char *log;
    // length0 counts the legs of the first orbit including both angles of the pair; pivot0 is the
    // index of the leg on which it closes.
    long length0, pivot0;
};

}  // namespace

TEST_F(Plexa, ListingsAndSummaries) {
    // For 9/14 the orbit runs 2/7, 4/7, 1/7 and so closes on leg 0. In the extra plexas both
    // angles of the pair are equal and count as one leg in the summary: 1/6 has length 4 but 1 + 2
    // legs. In the first cubic case 2/3 maps to 0, already leg 3 of the first orbit, so the second
    // has no periodic legs of its own.
    const ListingCase cases[] = {
        {"angle 1/6, the start-up plexa", 1, 2, 1, 7, 12, 0, 0, 1,
         "\nOrbit 0:\n(1/12, 7/12), 1/6,  Pivot=1/3, 2/3"
         "\n\nplexa with 3 preperiodic and 2 periodic legs",
         5, 3},
        {"angle 1/7", 1, 2, 1, 8, 14, 0, 0, 1,
         "\nOrbit 0:\n(1/14,  Pivot=4/7), 1/7, 2/7"
         "\n\nplexa with 1 preperiodic and 3 periodic legs",
         4, 1},
        {"angle 2/7 closes on leg 0", 1, 2, 2, 9, 14, 0, 0, 1,
         "\nOrbit 0:\n( Pivot=1/7, 9/14), 2/7, 4/7"
         "\n\nplexa with 0 preperiodic and 4 periodic legs",
         4, 0},
        {"angle 0 has two legs", 1, 2, 0, 1, 2, 0, 0, 1,
         "\nOrbit 0:\n( Pivot=0/1, 1/2)\n\nplexa with 0 preperiodic and 2 periodic legs", 2, 0},
        {"extra plexa 1/6", 1, 2, 1, 1, 6, 0, 0, 1,
         "\nOrbit 0:\n(1/6, 1/6),  Pivot=1/3, 2/3"
         "\n\nplexa with 1 preperiodic and 2 periodic legs",
         4, 2},
        {"extra plexa 1/7", 1, 2, 1, 1, 7, 0, 0, 1,
         "\nOrbit 0:\n( Pivot=1/7, 1/7), 2/7, 4/7"
         "\n\nplexa with 0 preperiodic and 3 periodic legs",
         4, 0},
        {"extra plexa before its angle is set", 0, 2, 1, 1, 6, 0, 0, 1,
         "\n\nplexa with 1 preperiodic and 2 periodic legs", 4, 2},
        {"second orbit hits the first", 2, 3, 1, 4, 9, 2, 5, 9,
         "\n Second orbit hits first !"
         "\nOrbit 0:\n(1/9, 4/9), 1/3, Pivot1=Pivot0=0/1"
         "\nOrbit 1:\n(2/9, 5/9), 2/3"
         "\n\nTwo orbits in the plexa with 3 preperiodic and 1 periodic legs"
         "\n second plexa has 3 preperiodic and 0 periodic legs",
         4, 3},
        {"two separate orbits", 2, 3, 1, 3, 6, 2, 4, 6,
         "\nOrbit 0:\n(1/6,  Pivot=1/2)"
         "\nOrbit 1:\n(1/3, 2/3),  Pivot=0/1"
         "\n\nTwo orbits in the plexa with 1 preperiodic and 1 periodic legs"
         "\n second plexa has 2 preperiodic and 1 periodic legs",
         2, 1},
    };
    for (const ListingCase &c : cases) {
        SCOPED_TRACE(c.what);
        engine_reset_globals();
        sp.Num_Crit_Pts = c.num_crit_pts;
        plexa_init(&sp, c.deg, c.num11, c.num12, c.den1, c.num21, c.num22, c.den2);
        EXPECT_EQ(log(), c.log);
        EXPECT_EQ(sp.length[0], c.length0);
        EXPECT_EQ(sp.pivot[0], c.pivot0);
        EXPECT_EQ(sp.deg, c.deg);
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < kMaxOrbit; ++i) {
                // The test on k is needed besides the length: with Num_Crit_Pts 0 the orbit still
                // gets length 4, but none of its legs is built.
                bool built = k < c.num_crit_pts && i < sp.length[k];
                EXPECT_EQ(sp.rays[k][i] != nullptr, built) << k << "," << i;
            }
        }
    }
}

TEST_F(Plexa, CriticalValueLegs) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    EXPECT_EQ(sp.crit_value[0], 2);
    free_plexa(&sp);
    plexa_init(&sp, 2, 0, 1, 2, 0, 0, 1);
    // Leg 2 normally carries the critical value, but here the orbit ends with leg 1, and the value
    // 0 lies on leg 0.
    EXPECT_EQ(sp.crit_value[0], 0);  // two legs: the pivot
    free_plexa(&sp);
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, 1, 4, 9, 2, 5, 9);
    EXPECT_EQ(sp.Second_Hits_First, 1);
    EXPECT_EQ(sp.pivot[1], 3);
    EXPECT_EQ(sp.length[1], 3);
    EXPECT_EQ(sp.crit_value[0], 2);
    EXPECT_EQ(sp.crit_value[1], 2);
}

TEST_F(Plexa, InitialLegIsStraightAndThirtyNodesLong) {
    ray *leg = make_initial_leg(1, 6);
    std::vector<complex> at = positions(leg);
    ASSERT_EQ(at.size(), 30u);
    EXPECT_EQ(leg->length, 30);
    EXPECT_NEAR(c_abs(at[0]), 1.0, 1e-12);
    EXPECT_NEAR(c_abs(at[1]), 1.0 + 999.0 / 30, 1e-12);
    // Radii grow in steps of 33.3 from 1, so the last node is at 966.7 and not at 1000.
    EXPECT_NEAR(c_abs(at[29]), 1.0 + 29 * 999.0 / 30, 1e-9);
    for (complex z : at) EXPECT_NEAR(c_arg(z), kTwoPi / 6, 1e-12);
    free_ray(leg);
}

TEST_F(Plexa, OrbitsAreExactPastThirtyTwoBits) {
    // Degree 1000 over 10^12 - 1: the orbit of 1 is 1000, 10^6, 10^9 and back
    // to 1, and 10^9 * 1000 wraps in 32 (and overflows in 32-bit products).
    sp.Num_Crit_Pts = 2;
    const long D = 999999999999L;
    // The orbit starts from the second numerator, 1, and 1000^4 = 10^12 leaves remainder 1 modulo
    // D, closing on leg 1. The second orbit uses the denominator 2D, so meeting the first one can
    // only be noticed by comparing fractions, not numerators.
    plexa_init(&sp, 1000, 2, 1, D, 3, 2, 2 * D);
    EXPECT_EQ(sp.num[0][2], 1000);
    EXPECT_EQ(sp.num[0][3], 1000000);
    EXPECT_EQ(sp.num[0][4], 1000000000);
    EXPECT_EQ(sp.length[0], 5);
    EXPECT_EQ(sp.pivot[0], 1);
    // 2000/(2D) is the first orbit's 1000/D: exact cross-multiplication.
    EXPECT_EQ(sp.Second_Hits_First, 1);
    EXPECT_EQ(sp.pivot[1], 2);
    EXPECT_EQ(sp.length[1], 2);
    EXPECT_NE(log().find("\nOrbit 0:\n(2/999999999999, Pivot0=1/999999999999), "
                         "Pivot1=1000/999999999999, 1000000/999999999999, "
                         "1000000000/999999999999\nOrbit 1:\n"),
              std::string::npos)
        << log();
}

TEST_F(Plexa, OrbitTooLongLeavesNoLegs) {
    sp1.Num_Crit_Pts = 1;
    plexa_init(&sp1, 2, 1, 1, 599, 0, 0, 1);
    EXPECT_EQ(log(), "\n ORBIT TOO LONG ");
    EXPECT_EQ(sp1.length[0], 0);
    for (int i = 0; i < kMaxOrbit; ++i) EXPECT_EQ(sp1.rays[0][i], nullptr);
    free_plexa(&sp1);
}

TEST_F(Plexa, InitNullsEverySlotBeforeBuilding) {
    plexa p;
    // The orbit chosen below is too long and builds nothing, so the slots must be cleared on that
    // path too; free_plexa would otherwise follow the stale pointers.
    std::memset(&p, 0xff, sizeof p);  // stale pointers that must not be followed
    p.Num_Crit_Pts = 0;
    plexa_init(&p, 2, 1, 1, 599, 0, 0, 1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(p.pivotray[k], nullptr);
        for (int i = 0; i < kMaxOrbit; ++i) EXPECT_EQ(p.rays[k][i], nullptr);
    }
    free_plexa(&p);
}

TEST_F(Plexa, FreeReleasesLegsAndPivotCopiesAndZeroesTheRecord) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    // Set by hand, since plexa_init makes no pivot copy; the plexa owns it from here on, and
    // free_plexa has to release it.
    sp.pivotray[0] = copy_ray(sp.rays[0][3]);
    free_plexa(&sp);
    EXPECT_EQ(sp.length[0], 0);
    EXPECT_EQ(sp.pivotray[0], nullptr);
    for (int i = 0; i < kMaxOrbit; ++i) EXPECT_EQ(sp.rays[0][i], nullptr);
    free_plexa(&sp);  // a second release finds nothing to follow
}

TEST_F(Plexa, MemoryRunningOutMidwayLeavesNoLegsAndNoLeak) {
    sp.Num_Crit_Pts = 1;
    // A leg takes one ray and 30 nodes, so 93 allocations finish three legs and the fourth fails
    // after 7 more. The finished legs and the partial one must both be freed.
    ray_alloc_fail_after = 100;  // three legs of 31 allocations, then failure
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    ray_alloc_fail_after = -1;
    EXPECT_EQ(log_count("\n***\nOUT OF MEMORY\n***\n"), 1);
    EXPECT_NE(log().find("plexa with 3 preperiodic and 2 periodic legs"), std::string::npos);
    EXPECT_EQ(sp.length[0], 0);
    for (int i = 0; i < kMaxOrbit; ++i) EXPECT_EQ(sp.rays[0][i], nullptr);
}
