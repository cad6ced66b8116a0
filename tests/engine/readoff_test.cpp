/*
 * Checks how setABC reads the polynomial's coefficients off a plexa: C from the foot of the
 * critical-value leg for one critical point, A and B from two such feet for a cubic. Tests fill
 * the global sp with plexa_init, call setABC, and may then call lift_plexa and setABC again; A, B,
 * C and shift are globals that carry over between these calls. Messages and the output of dispABC
 * are read back from the log.
 */
#include "engine/readoff.h"

#include <cmath>
#include <cstring>

#include "engine/lifting.h"
#include "engine/plexa.h"
#include "tests/engine/engine_fixture.h"

using ReadOff = EngineTest;

namespace {

// Compared character for character, so the spelling and the double spaces belong to the expected
// output; other tests search the log for "appologize".
const char kApology[] =
    "\n I must appologize, Gentle User.  I Had difficulties lifting the plexa. "
    " You see, I couldn't find a way to get  the critical rays to land at the same "
    "points, which is pretty serious. We can continue.. but....";

// Does not release legs that sp already holds; a test that has built a plexa before calls
// free_plexa first.
void build_cubic(long n11, long n12, long d1, long n21, long n22, long d2) {
    d = 3;
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, n11, n12, d1, n21, n22, d2);
}

}  // namespace

TEST_F(ReadOff, StartUpPlexaGivesCAtTheCriticalValueFoot) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    setABC();
    // The critical angles 1/12 and 7/12 both double to 2/12, and the initial foot lies on the unit
    // circle at that angle.
    complex want = polar(1, kTwoPi * 2 / 12);
    EXPECT_EQ(C.x, want.x);
    EXPECT_EQ(C.y, want.y);
    EXPECT_LT(c_abs(sp.rays[0][0]->ray->node), 1e-12);
    EXPECT_LT(c_abs(sp.rays[0][1]->ray->node), 1e-12);
    EXPECT_EQ(sp.rays[0][0]->length, 31);
    ASSERT_NE(sp.pivotray[0], nullptr);
    // The pivot must be a copy of leg 3, not the leg itself: same foot, different pointer.
    EXPECT_NE(sp.pivotray[0], sp.rays[0][3]);
    EXPECT_EQ(sp.pivotray[0]->ray->node.x, sp.rays[0][3]->ray->node.x);
    setABC();  // the held copy is released first; the sanitizer build sees no leak
    EXPECT_EQ(log().find("OUT OF MEMORY"), std::string::npos);
}

TEST_F(ReadOff, PivotCopyPrecedesTheNewCriticalLegs) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 8, 14, 0, 0, 1);  // angle 1/7: the pivot is leg 1
    // Taken before setABC, which replaces the critical legs. If the pivot were copied after that
    // replacement, it would hold the new leg 1 and differ from this one.
    ray *old_leg1 = copy_ray(sp.rays[0][1]);
    setABC();
    std::vector<complex> copy = positions(sp.pivotray[0]);
    std::vector<complex> old = positions(old_leg1);
    ASSERT_EQ(copy.size(), old.size());
    for (size_t i = 0; i < old.size(); ++i) EXPECT_EQ(copy[i].x, old[i].x);
    free_ray(old_leg1);
}

TEST_F(ReadOff, CoincidentCriticalValuesGiveAZeroAndBAtThem) {
    // Tripling 1/6 and 3/6 gives 1/2 both times, so the two critical values coincide. Their
    // difference is 0, which makes A zero and leaves B, their mean, at the common value.
    build_cubic(1, 3, 6, 1, 3, 6);  // the New 3 start angles for both points
    complex cv = sp.rays[0][sp.crit_value[0]]->ray->node;
    setABC();
    EXPECT_EQ(A.x, 0.0);
    EXPECT_EQ(A.y, 0.0);
    EXPECT_NEAR(B.x, cv.x, 1e-15);
    EXPECT_NEAR(B.y, cv.y, 1e-15);
    EXPECT_EQ(log().find("appologize"), std::string::npos);
}

TEST_F(ReadOff, SuccessfulBranchIsKeptInShift) {
    build_cubic(1, 5, 6, 2, 4, 6);  // the first reading lands on try 1
    setABC();
    EXPECT_EQ(shift, 1);
    // shift outlives the call: the second reading starts from the branch the first one kept, so
    // its own first try succeeds and shift stays 1.
    lift_plexa(&sp);
    setABC();
    EXPECT_EQ(shift, 1);  // try 0 of the kept branch lands
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(same_landing_point(sp.rays[k][0]->ray->node, sp.rays[k][1]->ray->node));
    }
    EXPECT_EQ(log().find("appologize"), std::string::npos);
}

TEST_F(ReadOff, NoLandingBranchApologisesOnceAndKeepsTheThirdTry) {
    // The ends alternate around the circle: 1/9 and 4/9 belong to one point, 2/9 and 5/9 to the
    // other.
    build_cubic(1, 4, 9, 2, 5, 9);  // crossing chords: no cubic realises them
    goingson_reset();
    setABC();
    // The apology, unchanged, then the reason: these chords cross.
    EXPECT_EQ(log(),
              std::string(kApology) +
                  "\n The chords of this critical portrait cross: no cubic polynomial has it.");
    EXPECT_EQ(shift, 0);
    complex cv1 = sp.rays[0][2]->ray->node;
    complex cv2 = sp.rays[1][2]->ray->node;
    complex delta = c_sub(cv2, cv1);
    // For z^3 + Az + B with critical points a and -a, A is -3a^2 and the critical values differ by
    // 4a^3 in size, hence the quarter, the power 2/3 and the factor -3. The cube root leaves three
    // branches a third of a turn apart; the factor 2 on kTwoPi picks the last of tries 0, 1 and 2.
    double r = std::pow(c_abs(delta) * 0.25, 0.6666666666666666) * -3.0;
    complex third = polar(r, (2 * kTwoPi) / 3.0 + (c_arg(delta) / 3.0) * 2);
    EXPECT_EQ(A.x, third.x);
    EXPECT_EQ(A.y, third.y);
    EXPECT_EQ(B.x, (cv1.x + cv2.x) * 0.5);
}

TEST_F(ReadOff, LandingToleranceIsPerCoordinate) {
    // These points are about 0.127 apart, yet they pass because each coordinate differs by less
    // than 0.1. A difference of exactly 0.1 fails, and so does NaN, for which the comparison is
    // false.
    EXPECT_TRUE(same_landing_point({0, 0}, {0.09, 0.09}));
    EXPECT_TRUE(same_landing_point({1, 1}, {0.91, 1.09}));
    EXPECT_FALSE(same_landing_point({0, 0}, {0.1, 0}));
    EXPECT_FALSE(same_landing_point({0, 0}, {0, -0.1}));
    EXPECT_FALSE(same_landing_point({0, 0}, {NAN, 0}));
}

TEST_F(ReadOff, PlexaWithoutLegsKeepsTheCoefficients) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 1, 599, 0, 0, 1);
    C = {0.25, 0.5};
    setABC();
    EXPECT_EQ(C.x, 0.25);
    EXPECT_EQ(C.y, 0.5);
    free_plexa(&sp);

    build_cubic(1, 5, 6, 2, 4, 6);
    free_ray(sp.rays[1][2]);
    // The pointer is cleared after the free so that nothing reaches the released leg. setABC must
    // then leave A alone and make no pivot copy.
    sp.rays[1][2] = nullptr;  // a missing critical-value leg
    A = {7, 7};
    setABC();
    EXPECT_EQ(A.x, 7.0);
    EXPECT_EQ(sp.pivotray[0], nullptr);
}

TEST_F(ReadOff, RunawayFeetGiveNaNsWithoutHarm) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
    sp.rays[0][2]->ray->node = {NAN, INFINITY};
    setABC();
    EXPECT_TRUE(std::isnan(C.x));
    lift_plexa(&sp);
    setABC();
    dispABC();
    EXPECT_NE(log().find("\nC = "), std::string::npos);

    free_plexa(&sp);
    build_cubic(1, 5, 6, 2, 4, 6);
    sp.rays[1][2]->ray->node = {INFINITY, NAN};
    setABC();
    EXPECT_EQ(log_count("appologize"), 1);  // NaN feet never pass the landing test
    lift_plexa(&sp);
    setABC();
}

TEST_F(ReadOff, CoefficientFormats) {
    struct Case {
        int num_crit_pts;
        complex c, a, b;
        const char *text;
    };
    // The sign between the parts comes from a comparison with zero, so -0.0 prints as "+ i
    // -0.000000". 1e120 and 1e300 appear in exponent form, while 9.9e99 is still written out in
    // full.
    const Case cases[] = {
        {1, {0.5, -0.25}, {}, {}, "\nC = 0.500000 - i 0.250000"},
        {1, {-0.5, 0.75}, {}, {}, "\nC = -0.500000 + i 0.750000"},
        {1, {0, -0.0}, {}, {}, "\nC = 0.000000 + i -0.000000"},
        {2, {}, {1, 2}, {-3, -4}, "\n\nA = 1.000000 + i 2.000000\nB = -3.000000 - i 4.000000\n"},
        {1, {1e300, -1e120}, {}, {}, "\nC = 1.000000e+300 - i 1.000000e+120"},
        {1, {9.9e99, 0}, {}, {}, nullptr},
        {1, {NAN, INFINITY}, {}, {}, "\nC = nan + i inf"},
    };
    for (const Case &c : cases) {
        goingson_reset();
        sp.Num_Crit_Pts = c.num_crit_pts;
        C = c.c;
        A = c.a;
        B = c.b;
        dispABC();
        if (c.text != nullptr) {
            EXPECT_EQ(log(), c.text);
        } else {  // a hundred digits in fixed form still fit
            // The tail " + i 0.000000" is 13 characters long, so this places it at the very end of
            // the text.
            EXPECT_EQ(log().rfind(" + i 0.000000"), log().size() - 13);
            EXPECT_EQ(log().find("e+"), std::string::npos);
        }
        // Strictly less, because the terminating zero needs a place in the buffer too.
        EXPECT_LT(std::strlen(strng), static_cast<size_t>(kStrngSize));
    }
    sp.Num_Crit_Pts = 0;
}
