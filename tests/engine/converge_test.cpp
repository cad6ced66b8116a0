#include "engine/converge.h"

#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using Converge = EngineTest;

namespace {

struct Calls {
    std::vector<ConvergeProgress> seen;
    long stop_at = -1;
};

bool record(const ConvergeProgress &p, void *context) {
    Calls *calls = static_cast<Calls *>(context);
    calls->seen.push_back(p);
    return p.lifts != calls->stop_at;
}

}  // namespace

TEST_F(Converge, FirstVerifiedRefinementEndsTheWorkAndSetsC) {
    start_quadratic(1, 127);
    Calls calls;
    ConvergeResult r = converge_plexa(ConvergeSettings(), record, &calls);
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    EXPECT_EQ(r.lifts, r.verified_after);
    EXPECT_EQ(static_cast<long>(calls.seen.size()), r.lifts);  // once per lift
    EXPECT_EQ(C.x, r.C.x);
    EXPECT_EQ(C.y, r.C.y);
    EXPECT_LT(c_abs(c_sub(C, {0.37600868184676761, 0.14474937132163287})), 1e-15);
    EXPECT_LT(r.error_bound, 1e-14);
    EXPECT_NE(r.reason.find("verified"), std::string::npos);
}

TEST_F(Converge, TriesComeAtDoublingLiftCounts) {
    // 430/511 refuses at 0 lifts (Newton finds a centre of period 3) and at
    // 1 (a leg lands on the other preimage); tries follow at 0, 1, 2, 4, ...
    start_quadratic(430, 511);
    ConvergeResult r = converge_plexa(ConvergeSettings(), nullptr, nullptr);
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified);
    EXPECT_GE(r.verified_after, 2);
    long at = 0;
    int tries = 1;
    while (at < r.verified_after) {
        at = at == 0 ? 1 : 2 * at;
        ++tries;
    }
    EXPECT_EQ(at, r.verified_after);
    EXPECT_EQ(r.tries, tries);
}

TEST_F(Converge, UnrefinedLiftingReportsContractionAndErrorBound) {
    start_quadratic(1, 7);
    ConvergeSettings s;
    s.refine = false;
    ConvergeResult r = converge_plexa(s, nullptr, nullptr);
    ASSERT_EQ(r.verdict, ConvergeVerdict::Converged);
    EXPECT_LT(r.last_change, 1e-10);
    EXPECT_GT(r.contraction, 0.5);
    EXPECT_LT(r.contraction, 1.0);
    EXPECT_DOUBLE_EQ(r.error_bound, r.last_change * r.contraction / (1 - r.contraction));
    // The bound holds: the rabbit is within it (with room for rounding).
    complex rabbit = {-0.12256116687665362, 0.74486176661974424};
    EXPECT_LT(c_abs(c_sub(C, rabbit)), 2 * r.error_bound + 1e-15);
    EXPECT_EQ(r.tries, 0);
}

TEST_F(Converge, TheCallbackStopsIt) {
    start_quadratic(1, 7);
    ConvergeSettings s;
    s.refine = false;
    Calls calls;
    calls.stop_at = 5;
    ConvergeResult r = converge_plexa(s, record, &calls);
    EXPECT_EQ(r.verdict, ConvergeVerdict::Stopped);
    EXPECT_EQ(r.lifts, 5);
}

TEST_F(Converge, LiftLimitEndsUnverifiedLifting) {
    start_cubic(3, 19, 24, 9, 17, 24);  // through the other critical point
    ConvergeSettings s;
    s.max_lifts = 40;
    ConvergeResult r = converge_plexa(s, nullptr, nullptr);
    EXPECT_EQ(r.verdict, ConvergeVerdict::LiftLimit);
    EXPECT_EQ(r.lifts, 40);
    EXPECT_NE(r.reason.find("passes through the second critical point"), std::string::npos)
        << r.reason;
}

TEST_F(Converge, CrossingChordsAreNeverLiftedOrRefined) {
    start_cubic(1, 4, 9, 2, 5, 9);
    complex a = A;
    ConvergeResult r = converge_plexa(ConvergeSettings(), nullptr, nullptr);
    EXPECT_EQ(r.verdict, ConvergeVerdict::ChordsCross);
    EXPECT_TRUE(r.chords_cross);
    EXPECT_EQ(r.lifts, 0);
    EXPECT_EQ(r.tries, 0);
    EXPECT_FALSE(r.refinement.verified);
    EXPECT_EQ(A.x, a.x);
}

TEST_F(Converge, PeriodicCubicVerifies) {
    start_cubic(1, 9, 24, 13, 21, 24);
    ConvergeResult r = converge_plexa(ConvergeSettings(), nullptr, nullptr);
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    EXPECT_LT(c_abs(c_sub(A, {1.5 * std::sqrt(2.0), 0})), 1e-15);
    EXPECT_LT(c_abs(B), 1e-15);
}

TEST_F(Converge, BadSettingsChangeNothing) {
    start_quadratic(1, 7);
    complex c = C;
    for (double tol : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        ConvergeSettings s;
        s.tolerance = tol;
        ConvergeResult r = converge_plexa(s, nullptr, nullptr);
        EXPECT_EQ(r.verdict, ConvergeVerdict::Refused);
        EXPECT_EQ(r.reason, "The tolerance must be a positive number.");
    }
    ConvergeSettings s;
    s.max_lifts = 0;
    EXPECT_EQ(converge_plexa(s, nullptr, nullptr).reason, "The lift limit must be at least 1.");
    EXPECT_EQ(C.x, c.x);
    EXPECT_EQ(C.y, c.y);
    engine_reset_globals();
    EXPECT_EQ(converge_plexa(ConvergeSettings(), nullptr, nullptr).reason,
              "There is no plexa to lift.");
}

// Refining from the last good lift.  Feet of real orbits stay far apart in
// a double, so these cases raise the separation floor until the check trips
// at a chosen lift; the first refinement try is put off so that only the
// kept legs can verify before it.
TEST_F(Converge, ExhaustedAfterKLiftsRefinesTheLegsOfLiftKMinusOne) {
    // 1/31: the closest feet are 0.202 apart until lift 5 brings two to 0.159.
    start_quadratic(1, 31);
    ConvergeSettings s;
    s.separation_floor = 0.18;
    s.first_try = 1000;
    Calls calls;
    ConvergeResult r = converge_plexa(s, record, &calls);
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    EXPECT_EQ(r.exhausted_after, 5);
    EXPECT_EQ(r.lifts, 5);
    EXPECT_EQ(static_cast<long>(calls.seen.size()), 5);
    EXPECT_TRUE(r.from_last_good);
    EXPECT_EQ(r.verified_after, 4);
    EXPECT_EQ(r.tries, 1);
    // The answer is the verified refinement of the kept legs, and it is the
    // polynomial of 1/31: the same as refining the plexa after 4 lifts.
    EXPECT_EQ(C.x, r.refinement.C.x);
    EXPECT_EQ(C.y, r.refinement.C.y);
    start_quadratic(1, 31, 4);
    Refinement direct = refine_plexa(&sp);
    ASSERT_TRUE(direct.verified);
    EXPECT_LT(c_abs(c_sub(r.C, direct.C)), 1e-15);
    EXPECT_NE(r.reason.find("the last before double precision was exhausted"), std::string::npos)
        << r.reason;
}

TEST_F(Converge, KeptLegsThatDoNotVerifyAreRefusedAndNothingUnverifiedIsTaken) {
    // 430/511: two feet come to 0.021 at lift 6 (0.034 or more before); its
    // legs after 5 and after 6 lifts both refuse.
    start_quadratic(430, 511);
    ConvergeSettings s;
    s.separation_floor = 0.03;
    s.first_try = 1000;
    s.max_lifts = 6;
    ConvergeResult r = converge_plexa(s, nullptr, nullptr);
    EXPECT_EQ(r.verdict, ConvergeVerdict::LiftLimit) << r.reason;
    EXPECT_EQ(r.exhausted_after, 6);
    EXPECT_FALSE(r.from_last_good);
    EXPECT_EQ(r.verified_after, -1);
    EXPECT_EQ(r.tries, 2) << "the kept legs of lift 5, then the legs of lift 6";
    EXPECT_FALSE(r.refinement.verified);
    // C is the value read off the legs, not the refused refinement's.
    start_quadratic(430, 511, 6);
    EXPECT_EQ(r.C.x, C.x);
    EXPECT_EQ(r.C.y, C.y);
}

TEST_F(Converge, NoLegsAreKeptWithoutRefinementOrBeforeTheFirstLift) {
    start_quadratic(1, 31);
    ConvergeSettings s;
    s.separation_floor = 0.18;
    s.refine = false;
    s.max_lifts = 8;
    ConvergeResult r = converge_plexa(s, nullptr, nullptr);
    EXPECT_EQ(r.exhausted_after, 5);
    EXPECT_EQ(r.tries, 0);
    // Tripped at the start: there is no earlier lift to go back to.
    start_quadratic(1, 31);
    s.refine = true;
    s.separation_floor = 0.3;
    s.first_try = 1000;
    s.max_lifts = 3;
    r = converge_plexa(s, nullptr, nullptr);
    EXPECT_EQ(r.exhausted_after, 0);
    EXPECT_FALSE(r.from_last_good);
    EXPECT_EQ(r.tries, 1) << "only the last try, on the legs after 3 lifts";
    for (double floor : {-1.0, double(NAN), double(INFINITY)}) {
        s.separation_floor = floor;
        EXPECT_EQ(converge_plexa(s, nullptr, nullptr).verdict, ConvergeVerdict::Refused);
    }
}
