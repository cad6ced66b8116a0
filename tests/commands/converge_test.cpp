// Converge as the windows and plexa-batch run it: the log it writes, its
// stop through the drawing host, and one refinement after fixed lifts.
#include "commands/converge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/goingson.h"
#include "explorer/explorer_state.h"
#include "graphics/drawing_host.h"
#include "tests/engine/refine_fixture.h"

namespace {

// Converge works on globals such as A and C, so each test starts from and leaves behind a reset
// state.
class ConvergeCommand : public ::testing::Test {
  protected:
    void SetUp() override { explorer_reset_globals(); }
    void TearDown() override { explorer_reset_globals(); }
};

// A host that reports a click at its `click_at`-th poll.
class FakeHost : public DrawingHost {
  public:
    int polls = 0, click_at = -1;
    bool busy = false, grabbed = false;
    int busy_calls = 0;
    void set_busy(bool b) override {
        busy = b;
        ++busy_calls;
    }
    void grab_mouse(bool g) override { grabbed = g; }
    // The count goes up before the comparison, so the first poll is number 1. It answers true at
    // that one poll only, and never with the default click_at of -1.
    bool poll() override { return ++polls == click_at; }
};

// Counts occurrences of `part`. The search resumes one character after each match, so overlapping
// matches count: "aa" occurs twice in "aaa".
int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// Doubling 1/127 seven times gives 128/127, which is 1/127 again, since 127 is 2^7 - 1; hence the
// exact period 7 and preperiod 0 expected in the line.
TEST_F(ConvergeCommand, VerifiedAnswerGetsOneLineAtFullPrecision) {
    start_quadratic(1, 127);
    goingson_reset();
    ConvergeResult r = converge(ConvergeSettings());
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified);
    const std::string log = goingson_memory();
    // The dots, the six-decimal line of every lift command, then one line.
    EXPECT_EQ(log.rfind("\n" + std::string(r.lifts, '.') + "\nC = 0.376009 + i 0.144749", 0), 0u)
        << log;
    // The colon and space keep this count to Converge's own result line.
    EXPECT_EQ(count(log, "\nConverge: "), 1);
    EXPECT_NE(log.find("\nConverge: C = 0.37600868184676761 + i 0.1447493713216329"
                       "; verified: refined after 0 lifts, residual "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("exact period 7 and preperiod 0, each leg lands on its own point"
                       "; error bound "),
              std::string::npos);
    EXPECT_EQ(log.back(), '.');
}

TEST_F(ConvergeCommand, ACubicLineGivesAAndB) {
    // Tripling takes 1/9 and 4/9 to 1/3, and 5/9 and 8/9 to 2/3; both values then go to 0 and stay
    // there. That is one step before a fixed angle, hence preperiods 1 and periods 1.
    start_cubic(1, 4, 9, 5, 8, 9);
    goingson_reset();
    ConvergeResult r = converge(ConvergeSettings());
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    const std::string log = goingson_memory();
    EXPECT_NE(log.find("\nConverge: A = 2.598076211353316"), std::string::npos) << log;
    EXPECT_NE(log.find(", B = "), std::string::npos);
    EXPECT_NE(log.find("exact periods 1 and 1, preperiods 1 and 1"), std::string::npos) << log;
    // The exact answer for A is 3/2 times the square root of 3, so the double can be checked
    // against a closed form.
    EXPECT_NEAR(A.x, 1.5 * std::sqrt(3.0), 1e-15);
}

TEST_F(ConvergeCommand, AClickStopsItWithTheValueReached) {
    // Through the other critical point: no refinement verifies, lifting goes on.
    start_cubic(3, 19, 24, 9, 17, 24);
    FakeHost host;
    // The host is polled once for each lift, so a click at the seventh poll must end the run with
    // exactly 7 lifts.
    host.click_at = 7;
    drawing_host = &host;
    goingson_reset();
    ConvergeResult r = converge(ConvergeSettings());
    EXPECT_EQ(r.verdict, ConvergeVerdict::Stopped);
    EXPECT_EQ(r.lifts, 7);
    EXPECT_EQ(host.polls, 7);
    EXPECT_FALSE(host.busy);
    // One call turns the busy state on and one turns it off; with busy false at the end, a stopped
    // run has left the host as it found it.
    EXPECT_EQ(host.busy_calls, 2);
    EXPECT_FALSE(host.grabbed);
    const std::string log = goingson_memory();
    EXPECT_NE(log.find("; not verified: stopped; "), std::string::npos) << log;
    EXPECT_NE(log.find("; 7 lifts, last change "), std::string::npos) << log;
    // Stopping does not roll back: the global A holds the value that the result reports.
    EXPECT_EQ(A.x, r.A.x);
}

TEST_F(ConvergeCommand, DotsBreakTheirLineEveryHundredLifts) {
    start_quadratic(1, 7);
    ConvergeSettings s;
    // With refinement on, a verified answer could end the run before the 250 lifts this test
    // needs.
    s.refine = false;
    s.tolerance = 1e-300;  // never reached: the lift limit ends it
    s.max_lifts = 250;
    goingson_reset();
    ConvergeResult r = converge(s);
    EXPECT_EQ(r.verdict, ConvergeVerdict::LiftLimit);
    // 250 lifts must show as two full lines of 100 dots and a third line of 50.
    const std::string dots(kConvergeDotsPerLine, '.');
    EXPECT_EQ(goingson_memory().rfind(
                  "\n" + dots + "\n" + dots + "\n" + std::string(50, '.') + "\nC = ", 0),
              0u)
        << goingson_memory().substr(0, 400);
}

TEST_F(ConvergeCommand, RefusalsLiftNothing) {
    start_quadratic(1, 7);
    // Kept to show that a refusal leaves the parameter alone; the cubic case below does the same
    // with A.
    const complex c = C;
    ConvergeSettings bad;
    bad.tolerance = -1;
    goingson_reset();
    EXPECT_EQ(converge(bad).verdict, ConvergeVerdict::Refused);
    EXPECT_EQ(goingson_memory(),
              "\n\nConverge: The tolerance must be a positive number. Nothing was lifted.");
    EXPECT_EQ(C.x, c.x);

    // The chord from 1/9 to 4/9 has 2/9 on one side and 5/9 on the other, so the second chord,
    // from 2/9 to 5/9, must cross it.
    start_cubic(1, 4, 9, 2, 5, 9);
    const complex a = A;
    goingson_reset();
    ConvergeResult r = converge(ConvergeSettings());
    EXPECT_EQ(r.verdict, ConvergeVerdict::ChordsCross);
    EXPECT_NE(goingson_memory().find("\nConverge: The chords of this critical portrait cross: "
                                     "no cubic polynomial has it. Nothing was lifted or refined."),
              std::string::npos)
        << goingson_memory();
    EXPECT_EQ(A.x, a.x);
    // The route through fixed lifts makes the same chord check, even with no lifts at all.
    EXPECT_TRUE(refine_after_lifts({}).chords_cross);
}

TEST_F(ConvergeCommand, RefinementAfterFixedLiftsIsTakenOnlyWhenVerified) {
    // 430/511: Newton from the unlifted plexa finds a centre of period 3.
    start_quadratic(430, 511);
    const complex start = C;
    // The empty list means that no lifts were made. The angle has period 9 under doubling, as 511
    // is 2^9 - 1, so a centre of period 3 is not its answer: C keeps its starting value and the
    // error bound is infinite.
    ConvergeResult r = refine_after_lifts({});
    EXPECT_EQ(r.verdict, ConvergeVerdict::LiftLimit);
    EXPECT_FALSE(r.refinement.verified);
    EXPECT_NE(r.reason.find("after 0 lifts was refused"), std::string::npos) << r.reason;
    EXPECT_EQ(C.x, start.x);
    EXPECT_EQ(C.y, start.y);
    EXPECT_TRUE(std::isinf(r.error_bound));

    start_quadratic(430, 511, 8);
    // The list holds the change made by each lift: three entries count as 3 lifts, and each is
    // half the one before, which gives the contraction 0.5.
    r = refine_after_lifts({0.8, 0.4, 0.2});
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    EXPECT_EQ(C.x, r.refinement.C.x);
    EXPECT_EQ(r.refinement.period[0], 9);
    EXPECT_EQ(r.lifts, 3);
    EXPECT_DOUBLE_EQ(r.contraction, 0.5);
    EXPECT_EQ(r.error_bound, r.refinement.error_estimate);
}

TEST_F(ConvergeCommand, AnAnswerFromTheLastGoodLiftSaysSoAndWhenPrecisionRanOut) {
    // 1/31 with the separation floor raised: the check trips after 5 lifts
    // and the legs kept from lift 4 verify.
    start_quadratic(1, 31);
    ConvergeSettings s;
    s.separation_floor = 0.18;
    // Puts the first planned refinement far beyond the lift at which the separation check trips,
    // so the answer has to come from the legs kept before it.
    s.first_try = 1000;
    goingson_reset();
    ConvergeResult r = converge(s);
    ASSERT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    EXPECT_EQ(exhausted_text(r), "double precision exhausted after 5 lifts");
    const std::string log = goingson_memory();
    EXPECT_NE(log.find("; verified: refined after 4 lifts (the last good lift: double precision "
                       "exhausted after 5 lifts), residual "),
              std::string::npos)
        << log;
}
