/*
 * Mates pairs of quadratic polynomials given by angles and checks the resulting rational map R
 * through its critical values v1 = R(0) and v2 = R(inf). Bad angles and conjugate limbs are turned
 * away before any pullback; other pairs are iterated and end as converged, obstructed, Lattes or
 * stopped. Converged values are compared with reference numbers or closed forms, by distance on
 * the sphere so that infinity is an ordinary point. The combinatorics, error bounds and messages
 * in the same result are checked along with them.
 */
#include "mating/mate.h"

#include <cmath>

#include "mating/relation_newton.h"
#include "tests/engine/engine_fixture.h"

using Mate = EngineTest;

namespace {

// A relation says that image j of one critical point equals image i of another, where 0 stands for
// the point 0 and 1 for infinity. Images count from the critical point, one step before the
// critical value: 1/6 has preperiod 1 and period 2, so i = 1 + 1 = 2 and j = 2 + 2 = 4, written
// {0, 4, 0, 2}.
struct Reference {
    long n1, d1, n2, d2;
    complex v1, v2;  // R(0), R(inf)
    CriticalRelation rel[2];
};

// v1 and v2 from the Python prototype beside the design
// (../shared/matings/prototype/mating.py N1/D1 N2/D2 --quiet, its 60-digit
// Newton polish, cut to 21 digits), run when this test was written.
const Reference kPairs[] = {
    {1,
     7,
     1,
     3,
     {-0.0505639572879924854625, 1.15043999990728273224},
     {-0.971028286805477844802, -0.619009671480914167633},
     {{0, 3, 0, 0}, {1, 2, 1, 0}}},
    {3,
     7,
     1,
     7,
     {-1.11830644204416214820, -0.427947456565044673304},
     {0.284096332334584561138, -0.404793722376826653320},
     {{0, 3, 0, 0}, {1, 3, 1, 0}}},
    {1,
     7,
     1,
     15,
     {0.0272955722934991176102, 0.511098483226417994826},
     {0.862256001041598949189, -1.56620444950599210583},
     {{0, 3, 0, 0}, {1, 4, 1, 0}}},
    {1,
     6,
     1,
     4,
     {0.362270279627457938118, 0.785683989507344656729},
     {0.0298474861534088189978, -1.23156552035737048412},
     {{0, 4, 0, 2}, {1, 4, 1, 3}}},
    {1,
     3,
     1,
     15,
     {-0.510098034898549359225, 0.361569451834802371090},
     {0.543266954651812403059, -1.10096185926753626005},
     {{0, 2, 0, 0}, {1, 4, 1, 0}}},
};

// Chordal distance stays bounded over the whole sphere, so one tolerance serves both small and
// very large values.
double distance_to(SpherePoint p, complex z) {
    return chordal(p, sphere_from_plane(z));
}

void expect_relation(const CriticalRelation &got, const CriticalRelation &want) {
    EXPECT_EQ(got.critical, want.critical);
    EXPECT_EQ(got.j, want.j);
    EXPECT_EQ(got.other, want.other);
    EXPECT_EQ(got.i, want.i);
}

}  // namespace

TEST_F(Mate, NamedPairsConvergeToThePrototypesMaps) {
    for (const Reference &p : kPairs) {
        SCOPED_TRACE(std::to_string(p.n1) + "/" + std::to_string(p.d1) + " + " +
                     std::to_string(p.n2) + "/" + std::to_string(p.d2));
        MatingResult r = mate(p.n1, p.d1, p.n2, p.d2, MatingOptions());
        ASSERT_EQ(r.status, MatingStatus::converged) << r.message;
        EXPECT_TRUE(r.polish_verified);
        EXPECT_LT(r.residual, 1e-13);
        // Newton's step may not carry the values farther than the iteration's own error bound, or
        // that bound would be false. The small addition allows for rounding.
        EXPECT_LE(r.polish_moved, r.error_bound + 1e-12);
        EXPECT_LT(r.error_bound, 1e-10);
        EXPECT_LT(distance_to(r.v1, p.v1), 1e-13);
        EXPECT_LT(distance_to(r.v2, p.v2), 1e-13);
        // The iteration alone is within its error bound (with rounding).
        EXPECT_LT(chordal(r.v1_iterated, r.v1) + chordal(r.v2_iterated, r.v2),
                  r.error_bound + 1e-12);
        expect_relation(r.combinatorics.relation[0], p.rel[0]);
        expect_relation(r.combinatorics.relation[1], p.rel[1]);
        // R read off: critical values and the fixed point 1.
        EXPECT_LT(chordal(map_image(r.map, {{0, 0}, 1}), r.v1), 1e-14);
        // Coordinate 0 in chart 2 is infinity, just as coordinate 0 in chart 1 is the point 0.
        // This checks that the returned map and the returned critical values belong together.
        EXPECT_LT(chordal(map_image(r.map, {{0, 0}, 2}), r.v2), 1e-14);
        EXPECT_LT(chordal(map_image(r.map, {{1, 0}, 1}), {{1, 0}, 1}), 1e-14);
        EXPECT_LT(r.max_branch_angle, 45);
        EXPECT_EQ(r.configurations, 2);  // thinned
    }
}

TEST_F(Mate, IdentifiedPointsAreReportedAsGroups) {
    // 1/4 + 1/4: f1(c1) ~ f2(c2); 1/3 + 1/6: a 2-cycle of f2 on f1's alpha;
    // 1/6 + 5/12: R(inf) = 0, the unmarked critical point of side 1.
    struct Case {
        long n1, d1, n2, d2;
        std::vector<MarkedName> group;
        complex v1, v2;
    };
    // A name is a side and a number of steps from that side's critical value: 0 is the value
    // itself, 1 its image and -1 the critical point before it. So {1, -1} with {2, 0} says that
    // R(inf) is the critical point 0.
    const Case cases[] = {
        {1, 4, 1, 4, {{1, 1}, {2, 1}}, {0, 1}, {0, -1}},
        {1, 3, 1, 6, {{2, 1}, {2, 2}}, {-0.5, std::sqrt(3.0) / 2}, {0.25, -std::sqrt(3.0) / 4}},
        {1, 6, 5, 12, {{1, -1}, {2, 0}}, {1, 1}, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.n1) + "/" + std::to_string(c.d1) + " + " +
                     std::to_string(c.n2) + "/" + std::to_string(c.d2));
        MatingResult r = mate(c.n1, c.d1, c.n2, c.d2, MatingOptions());
        ASSERT_EQ(r.status, MatingStatus::converged) << r.message;
        EXPECT_TRUE(r.polish_verified);
        EXPECT_LT(distance_to(r.v1, c.v1), 1e-14);
        EXPECT_LT(distance_to(r.v2, c.v2), 1e-14);
        bool found = false;
        // A reported group matches if it contains every wanted name, in any order; it may hold
        // further names as well.
        for (const auto &g : r.combinatorics.identified) {
            bool all = true;
            for (const MarkedName &m : c.group) {
                bool in = false;
                for (const MarkedName &x : g) in = in || (x.side == m.side && x.index == m.index);
                all = all && in;
            }
            found = found || all;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(Mate, ConjugateLimbsAreRefusedFromTheAnglesAndDegenerateWhenForced) {
    struct Case {
        long n1, d1, n2, d2;
        const char *message;
    };
    const Case cases[] = {
        {1, 7, 6, 7, "Not matable: c1 and c2 lie in the 1/3 and 2/3 limbs."},
        {1, 7, 5, 7, "Not matable: c1 and c2 lie in the 1/3 and 2/3 limbs."},
        {3, 7, 1, 3, "Not matable: c1 and c2 lie in the 1/2 and 1/2 limbs."},
        {1, 15, 13, 15, "Not matable: c1 and c2 lie in the 1/4 and 3/4 limbs."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        MatingResult r = mate(c.n1, c.d1, c.n2, c.d2, MatingOptions());
        EXPECT_EQ(r.status, MatingStatus::not_matable);
        EXPECT_EQ(r.message, c.message);
        // Zero pullbacks show that the refusal came from the angles alone.
        EXPECT_EQ(r.pullbacks, 0);
        // Forcing lets the same pair past the limb test, so the iteration itself must find the
        // obstruction.
        MatingOptions force;
        force.force = true;
        r = mate(c.n1, c.d1, c.n2, c.d2, force);
        ASSERT_EQ(r.status, MatingStatus::obstructed) << r.message;
        // The two critical values must merge with each other far more closely than they are
        // required to approach -1, so the collision is tested to 1e-8 and its place only to 1e-3.
        EXPECT_LT(chordal(r.v1, r.v2), 1e-8);
        EXPECT_LT(distance_to(r.v1, {-1, 0}), 1e-3);  // both tend to -1
        EXPECT_GT(r.rate, 0.2);
        EXPECT_LT(r.rate, 0.8);
        EXPECT_NE(r.message.find("collide"), std::string::npos);
    }
}

TEST_F(Mate, LattesPairsAreFinishedByNewtonAndSaySo) {
    const double s7 = std::sqrt(7.0);
    struct Case {
        long n1, d1, n2, d2;
        complex v1, v2;
    };
    // In the first row |v1|^2 = 1/16 + 7/16 = 1/2, so 1/v1 is twice the conjugate of v1, which is
    // 1/2 - i sqrt(7)/2.
    const Case cases[] = {
        {1, 6, 1, 6, {0.25, s7 / 4}, {0.5, -s7 / 2}},  // v2 = 1/v1
        {1, 6, 1, 2, {1.5, s7 / 2}, {-1, 0}},
    };
    for (const Case &c : cases) {
        MatingResult r = mate(c.n1, c.d1, c.n2, c.d2, MatingOptions());
        ASSERT_EQ(r.status, MatingStatus::lattes) << r.message;
        EXPECT_STREQ(mating_status_name(r.status), "Lattes");
        // Thurston's theorem leaves out maps with this orbifold, so the pullbacks need not
        // converge to the answer, and the tight tolerances below rest on the Newton finish named
        // in the message.
        EXPECT_TRUE(r.combinatorics.orbifold_2222);
        EXPECT_LT(r.residual, 1e-14);
        EXPECT_LT(distance_to(r.v1, c.v1), 1e-14);
        EXPECT_LT(distance_to(r.v2, c.v2), 1e-14);
        EXPECT_NE(r.message.find("Newton"), std::string::npos);
        EXPECT_LT(r.pullbacks, 3000);
    }
}

TEST_F(Mate, EqualAnglesAndTheCentreOfTheCardioid) {
    // The rabbit with itself is matable (1/3 is not conjugate to 1/3); z^2
    // mated with f is f; z^2 with z^2 is z^2 (nothing moves at all).
    MatingResult r = mate(1, 7, 1, 7, MatingOptions());
    EXPECT_EQ(r.status, MatingStatus::converged) << r.message;
    EXPECT_TRUE(r.polish_verified);
    r = mate(0, 1, 1, 3, MatingOptions());
    ASSERT_EQ(r.status, MatingStatus::converged) << r.message;
    EXPECT_EQ(c_abs(r.v1.u), 0);
    // z^2 - 1 has the fixed point b = (1 + sqrt(5))/2. Scaled to put it at 1, its critical value
    // is -1/b; exchanging 0 and infinity, as the second side requires, turns that into -b.
    EXPECT_LT(distance_to(r.v2, {-(1 + std::sqrt(5.0)) / 2, 0}), 1e-14);
    r = mate(0, 1, 0, 1, MatingOptions());
    ASSERT_EQ(r.status, MatingStatus::converged) << r.message;
    EXPECT_EQ(c_abs(r.v1.u), 0);
    // Chart 2 with coordinate 0 is infinity, so both critical points are fixed, as they are for
    // z^2.
    EXPECT_EQ(r.v2.chart, 2);
    EXPECT_EQ(c_abs(r.v2.u), 0);
}

TEST_F(Mate, HostileInputGetsAReasonAndNoIteration) {
    struct Case {
        long n1, d1, n2, d2;
        const char *message;
    };
    // The message names the angle at fault, so each kind of failure is tried with a good partner.
    // 1/599 has period 299, just over the limit of 297.
    const Case cases[] = {
        {1, 0, 1, 3, "Angle 1: the denominator is 0."},
        {1, 7, 5, 0, "Angle 2: the denominator is 0."},
        {1, 1000003, 1, 3, "Angle 1: its orbit under doubling has more than 297 angles."},
        {1, 3, 1, 599, "Angle 2: its orbit under doubling has more than 297 angles."},
        {1, 3, 1, 0x7fffffffffffffffL, "Angle 2: the denominator is too large (at most 2^62)."},
    };
    for (const Case &c : cases) {
        MatingResult r = mate(c.n1, c.d1, c.n2, c.d2, MatingOptions());
        EXPECT_EQ(r.status, MatingStatus::failed);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.pullbacks, 0);
    }
    MatingOptions bad;
    bad.max_pullbacks = 0;
    EXPECT_EQ(mate(1, 7, 1, 3, bad).status, MatingStatus::failed);
    bad = MatingOptions();
    // NaN compares false with everything, so it is the value most likely to slip through a range
    // check; it must get the same refusal as other bad options.
    bad.radius = std::nan("");
    EXPECT_EQ(mate(1, 7, 1, 3, bad).message, "The mating's options are out of range.");
    EXPECT_EQ(log(), "");  // nothing written to the log
}

TEST_F(Mate, TheLimitAndTheCallerStopTheRun) {
    MatingOptions few;
    few.max_pullbacks = 10;
    // Running out of pullbacks and being stopped by the caller share one status, and
    // stopped_by_caller tells them apart.
    MatingResult r = mate(1, 7, 1, 3, few);
    EXPECT_EQ(r.status, MatingStatus::stopped);
    EXPECT_EQ(r.pullbacks, 10);
    EXPECT_FALSE(r.stopped_by_caller);
    int calls = 0;
    r = mate(1, 7, 1, 3, MatingOptions(), [&](const MatingProgress &p) {
        // The callback runs once for each pullback and sees the count with that pullback included.
        // Returning false at 5 ends the run there, so the fifth one still counts and there is no
        // sixth call.
        EXPECT_EQ(p.pullbacks, ++calls);
        return p.pullbacks < 5;
    });
    EXPECT_EQ(r.status, MatingStatus::stopped);
    EXPECT_TRUE(r.stopped_by_caller);
    EXPECT_EQ(r.pullbacks, 5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Mate, GivenParametersGiveTheSameMap) {
    MatingResult a = mate(1, 7, 1, 3, MatingOptions());
    // Passes the parameters found by the first run back in with the same angles. An equal number
    // of pullbacks shows that the second run took as many steps, beyond merely ending at the same
    // map.
    MatingResult b = mate_parameters({1, 7}, a.side[0].c, {1, 3}, a.side[1].c, MatingOptions());
    ASSERT_EQ(b.status, MatingStatus::converged);
    EXPECT_EQ(a.pullbacks, b.pullbacks);
    EXPECT_LT(chordal(a.v1, b.v1), 1e-15);
}
