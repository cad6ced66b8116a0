/*
 * Checks that lifting replaces legs by their preimages under z^d + C or z^3 + Az + B, first root
 * by root, then leg by leg, then over many rounds. The map is read from the globals d, C, A and B,
 * so these must be set before a leg is lifted or compared. For the main plexa setABC supplies both
 * the coefficients and the pivot copy, and lift_plexa uses that copy up, so the two calls
 * alternate. Forced allocation failures and a tiny fill distance show which legs and log lines
 * remain when a lift cannot finish normally.
 */
#include "engine/lifting.h"

#include <cmath>

#include "engine/cubic_roots.h"
#include "engine/readoff.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/lift_reference.h"

using Lifting = EngineTest;

namespace {

// Multiplies d times instead of using polar form, so the check does not depend on how the roots
// were formed. It reads the current d and C, which must still be those of the lift under test.
complex unicritical(complex z) {
    complex p = {1, 0};
    for (long i = 0; i < d; ++i) p = c_mul(p, z);
    return c_add(p, C);
}

complex cubic(complex z) {
    return c_add(c_add(c_mul(z, c_mul(z, z)), c_mul(A, z)), B);
}

// Every node of `lifted` but the far end maps onto the node of `leg` at the
// same place counted from the foot.
void expect_preimage(const ray *lifted, const ray *leg, complex (*map)(complex)) {
    // Both lists start at the foot, so equal indices pair a node with its image. The lifted leg's
    // additional node is at the far end and has no partner, hence the size check and the loop over
    // the shorter list.
    std::vector<complex> up = positions(lifted);
    std::vector<complex> down = positions(leg);
    ASSERT_EQ(up.size(), down.size() + 1);
    for (size_t i = 0; i < down.size(); ++i) {
        complex image = map(up[i]);
        // The tolerance grows with the node's distance from 0, because nodes far out, near radius
        // 1000, carry proportionally larger rounding errors.
        EXPECT_NEAR(image.x, down[i].x, 1e-9 * (1 + c_abs(down[i]))) << "node " << i;
        EXPECT_NEAR(image.y, down[i].y, 1e-9 * (1 + c_abs(down[i]))) << "node " << i;
    }
}

}  // namespace

TEST_F(Lifting, ClosestRootPicksTheNearestWithTiesToTheLowestK) {
    struct Case {
        long degree;
        complex a, b, want;
    };
    const double c120 = std::cos(kTwoPi / 3), s120 = std::sin(kTwoPi / 3);
    // In the second case the roots are 2i and -2i, both at squared distance 29 from 5, and k = 0
    // is 2i. In the third, (-1, 1.7) lies next to 2 at 120 degrees, which is (-1, 1.732). In the
    // fourth the squared distance is about 1e18, beyond the 1e17 starting bound.
    const Case cases[] = {
        {2, {4, 0}, {1000, 0}, {2, 0}},
        {2, {-4, 0}, {5, 0}, {0, 2}},  // equally near: k = 0
        {3, {8, 0}, {-1, 1.7}, {2 * c120, 2 * s120}},
        {2, {4, 0}, {-1e9, 0}, {2, 0}},  // nothing within 1e17: k = 0 stands
        {5, {0, 0}, {3, 3}, {0, 0}},
    };
    C = {0, 0};
    for (const Case &c : cases) {
        d = c.degree;
        complex z = closest_root(c.a, c.b);
        EXPECT_NEAR(z.x, c.want.x, 1e-12) << c.degree << " " << c.b.x;
        EXPECT_NEAR(z.y, c.want.y, 1e-12) << c.degree << " " << c.b.x;
    }
    d = 2;
    C = {1, 1};
    complex z = closest_root({1, 5}, {0, 0});  // w = 4i: roots +-(sqrt2 + i sqrt2)
    EXPECT_NEAR(z.x, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(z.y, std::sqrt(2.0), 1e-12);
}

TEST_F(Lifting, ClosestCubicRootFollowsTheSolverOrder) {
    A = {0, 0};
    B = {0, 0};
    complex z[3];
    // With A = B = 0, solving z^3 = 8 means solving z^3 - 8 = 0, hence the constant -8. The same
    // solver input makes the exact comparisons below valid.
    cubic_roots(A, {-8, 0}, &z[0], &z[1], &z[2]);
    for (const complex &target : z) {
        // The cube roots of 8 lie about 3.46 apart, so a shift of (0.1, 0.1) leaves the intended
        // root the nearest.
        complex got = closest_root1({8, 0}, c_add(target, {0.1, 0.1}));
        EXPECT_EQ(got.x, target.x);
        EXPECT_EQ(got.y, target.y);
    }
    complex got = closest_root1({8, 0}, {NAN, NAN});  // no comparison holds: z3
    EXPECT_EQ(got.x, z[2].x);
}

TEST_F(Lifting, LiftedLegIsThePreimageOneNodeLonger) {
    // With both distances at 0 the lift keeps one new node for each old one, which the size check
    // in expect_preimage relies on.
    wepsilon = 0;
    fepsilon = 0;
    d = 3;
    C = {0.2, -0.4};
    ray *leg = make_initial_leg(1, 3);
    std::vector<complex> before = positions(leg);
    // Tripling 1/9 gives 1/3, so a lift to angle 1/9 under a cubic map starts from the leg at 1/3.
    ray *lifted = lift_ray(leg, 1, 9, 1);
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->length, 31);
    EXPECT_NEAR(c_abs(lifted->end->node), 1000, 1e-9);
    EXPECT_NEAR(c_arg(lifted->end->node), kTwoPi / 9, 1e-12);
    expect_preimage(lifted, leg, unicritical);
    std::vector<complex> after = positions(leg);
    // The source leg is only read: it keeps its nodes and can serve again for the cubic lift
    // below.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].x, before[i].x);
    free_ray(lifted);

    A = {-1.1, 0.3};
    B = {0.4, 0.2};
    // The last argument selects the map: 1 lifts under z^d + C, 2 under the cubic with A and B.
    lifted = lift_ray(leg, 1, 9, 2);
    expect_preimage(lifted, leg, cubic);
    free_ray(lifted);
    free_ray(leg);
}

TEST_F(Lifting, LiftWithoutMemoryReturnsNullAndLeaksNothing) {
    ray *leg = make_initial_leg(1, 3);
    EXPECT_EQ(lift_ray(nullptr, 1, 6, 1), nullptr);
    // Set after the leg is built, so that the failure falls inside the lift, which needs more than
    // ten allocations.
    ray_alloc_fail_after = 10;
    EXPECT_EQ(lift_ray(leg, 1, 6, 1), nullptr);
    ray_alloc_fail_after = -1;
    // One message for two null results: the null leg is turned down silently, and only the lack of
    // memory is reported.
    EXPECT_EQ(log(), "\n***\nOUT OF MEMORY\n***\n");
    EXPECT_EQ(leg->length, 30);
    free_ray(leg);
}

TEST_F(Lifting, OrbitsOfTwoLegsAreNotLifted) {
    sp.Num_Crit_Pts = 1;
    // The angles are 0 and 1/2, and doubling 1/2 returns to leg 0. The orbit therefore has no leg
    // beyond the first two, and lifting starts at leg 2.
    plexa_init(&sp, 2, 0, 1, 2, 0, 0, 1);
    setABC();
    ray *leg0 = sp.rays[0][0];
    ray *leg1 = sp.rays[0][1];
    lift_plexa(&sp);
    EXPECT_EQ(sp.rays[0][0], leg0);
    EXPECT_EQ(sp.rays[0][1], leg1);
}

TEST_F(Lifting, ThreeLegOrbitLiftsOnlyItsLastLegFromThePivotCopy) {
    wepsilon = 0;
    sp.Num_Crit_Pts = 1;
    // The orbit continues from the second angle: twice 1/2 is 0, and 0 maps to itself. Leg 2 is
    // thus both the last leg and the pivot, and its source is its own earlier state.
    plexa_init(&sp, 2, 1, 3, 6, 0, 0, 1);  // (1/6, 1/2), 0/1 with pivot 2
    ASSERT_EQ(sp.length[0], 3);
    setABC();
    ray *leg0 = sp.rays[0][0];
    ray *leg1 = sp.rays[0][1];
    ray *pivot_copy = copy_ray(sp.pivotray[0]);
    lift_plexa(&sp);
    EXPECT_EQ(sp.rays[0][0], leg0);
    EXPECT_EQ(sp.rays[0][1], leg1);
    // The lift consumes the pivot copy; a new one has to be made before the next lift.
    EXPECT_EQ(sp.pivotray[0], nullptr);
    expect_preimage(sp.rays[0][2], pivot_copy, unicritical);
    free_ray(pivot_copy);
}

TEST_F(Lifting, MainPlexaLiftsEachLegFromTheNextOldOne) {
    wepsilon = 0;
    sp.Num_Crit_Pts = 1;
    // The legs stand at 1/12, 7/12, 1/6, 1/3 and 2/3, and the orbit closes on leg 3. Each leg from
    // 2 on takes the next leg as its source, and the last one takes the pivot.
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    std::vector<ray *> old;
    // Copies are needed because lift_plexa replaces the legs, while the comparison needs them as
    // they were.
    for (int i = 0; i < 5; ++i) old.push_back(copy_ray(sp.rays[0][i]));
    lift_plexa(&sp);
    expect_preimage(sp.rays[0][2], old[3], unicritical);
    expect_preimage(sp.rays[0][3], old[4], unicritical);
    // Leg 3 has already been replaced when leg 4 is lifted, so only the pivot copy still holds the
    // old leg 3.
    expect_preimage(sp.rays[0][4], old[3], unicritical);  // the pivot copy of leg 3
    for (ray *leg : old) free_ray(leg);
}

TEST_F(Lifting, MissingPivotCopyOrLegsLeaveThePlexaAsItIs) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    ray *leg2 = sp.rays[0][2];
    lift_plexa(&sp);  // no setABC yet: no pivot copy
    EXPECT_EQ(sp.rays[0][2], leg2);
    EXPECT_EQ(log_count("\n Orbit 0 not lifted: it has no pivot copy"), 1);

    free_plexa(&sp);
    // An orbit that is too long leaves length 0, and both lifts must then pass over the plexa
    // without touching its leg slots.
    plexa_init(&sp, 2, 1, 1, 599, 0, 0, 1);  // ORBIT TOO LONG
    lift_plexa(&sp);
    lift_X_plexa(&sp);
    EXPECT_EQ(sp.length[0], 0);
}

TEST_F(Lifting, FailedLiftKeepsTheOldLeg) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    ray *leg2 = sp.rays[0][2];
    ray *last = sp.rays[0][4];
    goingson_reset();
    // One lifted leg takes a ray and 31 nodes, so 64 allocations cover exactly two legs.
    ray_alloc_fail_after = 64;  // legs 2 and 3 lift (32 allocations each), leg 4 cannot
    lift_plexa(&sp);
    ray_alloc_fail_after = -1;
    EXPECT_NE(sp.rays[0][2], leg2);
    // A leg is exchanged only once its replacement exists. The plexa may end with new legs beside
    // an old one, but without an empty slot.
    EXPECT_EQ(sp.rays[0][4], last);
    EXPECT_EQ(sp.pivotray[0], nullptr);
    EXPECT_EQ(log(), "\n***\nOUT OF MEMORY\n***\n");
}

TEST_F(Lifting, ExtraPlexaLegsZeroAndOneCoincide) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    sp1.Num_Crit_Pts = 1;
    plexa_init(&sp1, 2, 1, 1, 6, 0, 0, 1);
    // sp1 gets no setABC of its own: it is lifted with the coefficients set from sp, and
    // lift_X_plexa makes and releases the pivot copy itself.
    lift_X_plexa(&sp1);
    std::vector<complex> leg0 = positions(sp1.rays[0][0]);
    std::vector<complex> leg1 = positions(sp1.rays[0][1]);
    ASSERT_EQ(leg0.size(), leg1.size());
    for (size_t i = 0; i < leg0.size(); ++i) {
        // Exact equality is meant: both legs belong to the angle 1/6 and must hold the same nodes,
        // not merely close ones.
        EXPECT_EQ(leg0[i].x, leg1[i].x);
        EXPECT_EQ(leg0[i].y, leg1[i].y);
    }
    EXPECT_EQ(sp1.pivotray[0], nullptr);

    plexa unset = {};
    plexa_init(&unset, 2, 1, 1, 6, 0, 0, 1);  // Num_Crit_Pts 0: no legs
    lift_X_plexa(&unset);
    EXPECT_EQ(unset.rays[0][0], nullptr);
}

TEST_F(Lifting, TinyFillDistanceStopsAtTheNodeLimitWithOneLine) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    // Clears the listing written by plexa_init, so that the whole log can be compared with the
    // single line.
    goingson_reset();
    fepsilon = 1e-9;
    lift_plexa(&sp);
    const char line[] =
        "\n Fill stopped: a leg reached the limit of 100000 nodes; raise Fill Distance.";
    // Three legs reach the limit in this lift, yet the line appears once. The counts below rise by
    // one for each further setABC or lift_plexa, so the report is made per pass, not per leg.
    EXPECT_EQ(log(), line);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(sp.rays[0][i]->length, kRayNodeLimit);
    setABC();
    EXPECT_EQ(log_count(line), 2);
    lift_plexa(&sp);
    EXPECT_EQ(log_count(line), 3);
    // Lifting adds one node to a leg at the limit; filling adds none.
    for (int i = 0; i < 5; ++i) EXPECT_LE(sp.rays[0][i]->length, kRayNodeLimit + 1);
}

TEST_F(Lifting, ExtraPlexaReportsTheNodeLimitOncePerLift) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    sp1.Num_Crit_Pts = 1;
    plexa_init(&sp1, 2, 1, 1, 6, 0, 0, 1);
    goingson_reset();
    fepsilon = 1e-9;
    lift_X_plexa(&sp1);
    EXPECT_EQ(log(),
              "\n Fill stopped: a leg reached the limit of 100000 nodes; raise Fill Distance.");
    EXPECT_EQ(sp1.rays[0][1]->length, kRayNodeLimit);
    EXPECT_EQ(sp1.pivotray[0], nullptr);
}

TEST_F(Lifting, ExtraPlexaWithoutMemoryForItsPivotCopyStaysAsItIs) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    sp1.Num_Crit_Pts = 1;
    plexa_init(&sp1, 2, 1, 1, 6, 0, 0, 1);
    ray *legs[4];
    for (int i = 0; i < 4; ++i) legs[i] = sp1.rays[0][i];
    goingson_reset();
    // Fails the very first allocation, so the pivot copy is missing before any leg could be
    // replaced.
    ray_alloc_fail_after = 0;
    lift_X_plexa(&sp1);
    ray_alloc_fail_after = -1;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sp1.rays[0][i], legs[i]);
    EXPECT_EQ(sp1.pivotray[0], nullptr);
    EXPECT_EQ(log(), "\n***\nOUT OF MEMORY\n***\n");
}

namespace {

// Plexas of degrees 2, 3 and 5 with one critical point, and a cubic with two,
// lifted `lifts` times from their initial legs.  The coefficients were read
// with the lift that built every candidate root from its angle.
struct LiftCase {
    long degree;
    int crit_pts;
    long n11, n12, den1, n21, n22, den2;
    int lifts;
    complex first, second;  // C (and 0), or A and B
};
// The expected values are readings after the given number of lifts, not limits. In the first row C
// approaches -1, but the remaining 5e-13 is larger than the 1e-13 tolerance used later, so
// changing lifts means reading the values anew. The third row is near C = i, where i^3 + i = 0
// closes the critical orbit after two steps.
const LiftCase kLiftCases[] = {
    {2, 1, 1, 4, 6, 0, 0, 1, 40, {-1.0000000000004994, 1.4349747017061836e-12}, {0, 0}},
    {2, 1, 1, 8, 14, 0, 0, 1, 60, {-0.12256118784936949, 0.74486177414626342}, {0, 0}},
    {3, 1, 1, 9, 24, 0, 0, 1, 40, {3.3919014138328372e-15, 1}, {0, 0}},
    {5, 1, 1, 7, 30, 0, 0, 1, 40, {0.70710678118654868, 0.70710678118654635}, {0, 0}},
    {3,
     2,
     1,
     4,
     9,
     5,
     8,
     9,
     45,
     {2.598076211353316, -1.5317281525409271e-14},
     {-1.0749703403909676e-11, 2.3314683517128287e-15}},
};

void start_plexa(const LiftCase &c) {
    // The global degree is set along with the plexa's own, since the root selection reads d and
    // not sp.deg.
    d = c.degree;
    sp.Num_Crit_Pts = c.crit_pts;
    plexa_init(&sp, c.degree, c.n11, c.n12, c.den1, c.n21, c.n22, c.den2);
    setABC();
}

// Nodes agree to 1e-13 of their size: the far nodes lie near radius 1000,
// where one unit in the last place of an angle-built root is already 1e-13.
void expect_same_leg(const ray *got, const ray *want, const std::string &where) {
    std::vector<complex> a = positions(got), b = positions(want);
    ASSERT_EQ(a.size(), b.size()) << where;
    for (size_t i = 0; i < a.size(); ++i) {
        double tol = 1e-13 * std::max(1.0, c_abs(b[i]));
        ASSERT_LE(c_abs(c_sub(a[i], b[i])), tol) << where << " node " << i;
    }
}

}  // namespace

TEST_F(Lifting, AlgebraicRootsLiftEveryLegAsTheAngleBuiltOnes) {
    for (const LiftCase &c : kLiftCases) {
        if (c.crit_pts != 1) continue;  // the cubic's roots come from cubic_roots as before
        engine_reset_globals();
        start_plexa(c);
        // Compares at steps 0, 7, 14 and so on, so that both the straight initial legs and
        // well-developed ones are covered.
        for (int step = 0; step < c.lifts; step += 7) {
            // Every leg of the plexa as it stands, lifted both ways.
            for (long i = 2; i < sp.length[0]; ++i) {
                // Leg i is lifted to the angle of leg i - 1, because multiplying that angle by the
                // degree gives the angle of leg i. Starting at i = 2 keeps num[0][i - 1] on the
                // orbit that runs from leg 1.
                ray *got = lift_ray(sp.rays[0][i], sp.num[0][i - 1], sp.den[0], 1);
                ray *want = lift_ray_by_angles(sp.rays[0][i], sp.num[0][i - 1], sp.den[0]);
                expect_same_leg(got, want,
                                "degree " + std::to_string(c.degree) + " step " +
                                    std::to_string(step) + " leg " + std::to_string(i));
                free_ray(got);
                free_ray(want);
            }
            for (int k = 0; k < 7; ++k) {
                lift_plexa(&sp);
                // Renews the coefficients and the pivot copy, without which the next lift_plexa
                // would skip the orbit.
                setABC();
            }
        }
    }
}

TEST_F(Lifting, CoefficientsAfterManyLiftsAreThoseOfTheAngleBuiltRoots) {
    for (const LiftCase &c : kLiftCases) {
        engine_reset_globals();
        start_plexa(c);
        for (int i = 0; i < c.lifts; ++i) {
            lift_plexa(&sp);
            setABC();
        }
        // A plexa with one critical point has only C to compare, so the second value is set to 0
        // to match the zero in its row.
        complex first = c.crit_pts == 1 ? C : A, second = c.crit_pts == 1 ? complex{0, 0} : B;
        EXPECT_NEAR(first.x, c.first.x, 1e-13) << c.degree << "/" << c.den1;
        EXPECT_NEAR(first.y, c.first.y, 1e-13) << c.degree << "/" << c.den1;
        EXPECT_NEAR(second.x, c.second.x, 1e-13) << c.degree << "/" << c.den1;
        EXPECT_NEAR(second.y, c.second.y, 1e-13) << c.degree << "/" << c.den1;
    }
}
