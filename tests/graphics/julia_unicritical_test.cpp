// Inverse iteration for z^d + C: which points are visited, in which order,
// how they are plotted and spooled, and how the start point is found.
#include <algorithm>
#include <cmath>

#include "graphics/surface.h"
#include "tests/graphics/julia_fixture.h"

namespace {

constexpr double kGolden = 1.6180339887498949;

struct FixedPointCase {
    long degree;
    complex c;
    complex expected;
};

class RepellingFixedPoint : public JuliaTest,
                            public ::testing::WithParamInterface<FixedPointCase> {};

TEST_P(RepellingFixedPoint, IsThePreimageOfBetaOneStepPastIt) {
    const FixedPointCase &tc = GetParam();
    unicritical(tc.degree, tc.c);
    complex z = repelling_fx_pt();
    EXPECT_NEAR(z.x, tc.expected.x, 1e-12);
    EXPECT_NEAR(z.y, tc.expected.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepellingFixedPoint,
                         ::testing::Values(FixedPointCase{2, {-1.0, 0.0}, {-kGolden, 0.0}},
                                           FixedPointCase{2, {0.0, 0.0}, {-1.0, 0.0}},
                                           // beta = 1, the next cube root of 1 is e^(2 pi i/3)
                                           FixedPointCase{
                                               3, {0.0, 0.0}, {-0.5, std::sqrt(3.0) / 2}}));

TEST_F(JuliaTest, UnitCircleInDegreeTwoVisits2047PointsOnTheCircle) {
    unicritical(2, {0.0, 0.0});
    start_spool();
    DoJulia();
    std::vector<SpooledPoint> points = visited_points();
    EXPECT_EQ(julia_points_visited, 2047);  // levels 0 to 10: the bound is 2^(n+1)
    EXPECT_EQ(julia_deepest_level, 10);
    EXPECT_EQ(Jfinished, 0);
    ASSERT_EQ(points.size(), 2047u);
    // The start point is -1, at (XCen - scale, YCen) up to the truncation.
    EXPECT_NEAR(points[0].x, XCen - scale, 1);
    EXPECT_NEAR(points[0].y, YCen, 1);
    for (const SpooledPoint &p : points) {
        double r = std::hypot(p.x - XCen, p.y - YCen);
        ASSERT_GE(r, scale - 1.5);  // each coordinate truncated by under a pixel
        ASSERT_LE(r, scale + 1.5);
    }
}

TEST_F(JuliaTest, DegreeThreeKeepsTheFactorTwoSoElevenLevels) {
    unicritical(3, {0.0, 0.0});
    DoJulia();
    EXPECT_EQ(julia_points_visited, (177147 - 1) / 2);  // (3^11 - 1) / 2
    EXPECT_EQ(julia_deepest_level, 10);
}

TEST_F(JuliaTest, RecordsFollowTheVisitingOrderWithThePrincipalRootLast) {
    // Start at -1, the other preimage of the fixed point 1.  Computed, it lies
    // just below the real axis (about -6e-16 i: the angle pi, now the nearest
    // double, plus the 7e-16 left of the start's angle after 50 halvings), so
    // the principal root (plain atan2) is -i and the preimages come as i
    // (2 pi / 2 past it) and then -i.  With the truncated two pi of old the
    // point lay just above the axis and the order was -i, i.  The first branch
    // goes on down from i: e^(5 pi i/4), e^(pi i/4).
    unicritical(2, {0.0, 0.0});
    julia_depth = 4.5;  // levels 0, 1, 2: 1 + 2 + 4 points
    start_spool();
    DoJulia();
    std::vector<SpooledPoint> points = visited_points();
    ASSERT_EQ(points.size(), 7u);
    const double h = std::sqrt(0.5);
    const complex expected[7] = {{-1, 0}, {0, 1}, {-h, -h}, {h, h}, {0, -1}, {-h, h}, {h, -h}};
    for (int i = 0; i < 7; ++i) {
        Pixel p = map_to_canvas(expected[i], XCen, YCen, scale);
        EXPECT_NEAR(points[i].x, p.x, 1) << "point " << i;
        EXPECT_NEAR(points[i].y, p.y, 1) << "point " << i;
    }
}

TEST_F(JuliaTest, RecordIsTheTwoPixelStrokeInTheSpoolFormat) {
    unicritical(2, {0.0, 0.0});
    start_spool();
    InverseImage({0.5, -0.25}, 1e9);  // beyond the bound: only this point
    // (350 + 90, 400 + 45) and y flipped: 800 - 445 = 355
    std::string text = spool_text();
    EXPECT_NE(text.find("\n440 355 441 355 ln\n \nshowpage"), std::string::npos) << text;
}

TEST_F(JuliaTest, DrawsTwoPixelsInPenModeColourOne) {
    Surface surface(kMainCanvasSide, kMainCanvasSide);
    pw = &surface;
    unicritical(2, {0.0, 0.0});
    InverseImage({0.5, -0.25}, 1e9);
    EXPECT_EQ(surface.pixel(440, 445), kColorInk);
    EXPECT_EQ(surface.pixel(441, 445), kColorInk);
    EXPECT_EQ(surface.pixel(442, 445), kColorBackground);
    EXPECT_EQ(surface.pixel(439, 445), kColorBackground);
    PenMode = kRopXor;  // the same stroke again undoes it
    InverseImage({0.5, -0.25}, 1e9);
    EXPECT_EQ(surface.pixel(440, 445), kColorBackground);
    EXPECT_EQ(surface.pixel(441, 445), kColorBackground);
}

struct DepthCase {
    double depth;
    long visited;
};

class DepthBound : public JuliaTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthBound, DescendsOnlyWhileTheBoundStaysBelowTheDepth) {
    // C = 0: the first bound is 2 |z0|^(1/2) = 2, then 4, 8, ...
    unicritical(2, {0.0, 0.0});
    julia_depth = GetParam().depth;
    DoJulia();
    EXPECT_EQ(julia_points_visited, GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(Cases, DepthBound,
                         ::testing::Values(DepthCase{-1.0, 1}, DepthCase{1.0, 1}, DepthCase{2.0, 1},
                                           DepthCase{2.001, 3}, DepthCase{4.5, 7},
                                           DepthCase{NAN, 1}));

class PointAtC : public JuliaTest, public ::testing::WithParamInterface<long> {};

TEST_P(PointAtC, HasItsChildrenAtZeroWithBoundOne) {
    // At z = C the bound 2 * 0 * deriv is exactly 0 and becomes 1, so even a
    // huge incoming bound descends; the children, all 0, carry 2 |C|^(1/d).
    const long degree = GetParam();
    const complex c = {0.5, 0.25};
    unicritical(degree, c);
    julia_depth = 1.2;
    start_spool();
    InverseImage(c, 1e6);
    std::vector<SpooledPoint> points = visited_points();
    ASSERT_EQ(points.size(), static_cast<size_t>(1 + degree));
    Pixel at_c = map_to_canvas(c, XCen, YCen, scale);
    EXPECT_EQ(points[0].x, at_c.x);
    EXPECT_EQ(points[0].y, at_c.y);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, XCen);
        EXPECT_EQ(points[i].y, YCen);
    }
    // A point just off C keeps the huge bound and stops there.
    InverseImage({c.x + 1e-9, c.y}, 1e6);
    EXPECT_EQ(julia_points_visited, 1 + degree + 1);
}

INSTANTIATE_TEST_SUITE_P(Degrees, PointAtC, ::testing::Values(2L, 3L, 5L));

struct FarPointCase {
    complex z;
    const char *record;
};

class FarPoint : public JuliaTest, public ::testing::WithParamInterface<FarPointCase> {};

TEST_P(FarPoint, SaturatesTo16BitsAndStaysOffTheCanvas) {
    // 350 + 364.93 * 180 = 66037: a wrapped 16-bit value would be 501, on
    // the canvas.  Saturated, it stays at the edge of the 16-bit range.
    Surface surface(kMainCanvasSide, kMainCanvasSide);
    pw = &surface;
    unicritical(2, {0.0, 0.0});
    start_spool();
    InverseImage(GetParam().z, 1e300);
    for (int y = 0; y < kMainCanvasSide; ++y)
        for (int x = 0; x < kMainCanvasSide; ++x)
            ASSERT_EQ(surface.pixel(x, y), kColorBackground) << x << "," << y;
    std::string text = spool_text();
    EXPECT_NE(text.find(GetParam().record), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarPoint,
    ::testing::Values(
        FarPointCase{{364.93, 0.0}, "\n32767 400 32768 400 ln\n \nshowpage"},
        FarPointCase{{-366.0, 0.0}, "\n-32768 400 -32767 400 ln\n \nshowpage"},
        FarPointCase{{0.0, -364.1}, "\n350 -31967 351 -31967 ln\n \nshowpage"},     // y = 32767
        FarPointCase{{1e200, 1e200}, "\n32767 33568 32768 33568 ln\n \nshowpage"},  // y = -32768
        FarPointCase{{NAN, NAN}, "\n-32768 33568 -32767 33568 ln\n \nshowpage"}));

TEST_F(JuliaTest, PollsAtEveryPointInsideBusyAndGrab) {
    ScriptedHost host;
    drawing_host = &host;
    unicritical(2, {0.0, 0.0});
    DoJulia();
    EXPECT_EQ(host.polls, 2047);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"busy on", "grab on", "busy off", "grab off"}));
}

struct InputCase {
    std::map<long, Input> script;
    long visited;
    short finished;
};

class Interruption : public JuliaTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(Interruption, MouseButtonsStopAtTheNextPollKeysDoNot) {
    ScriptedHost host;
    host.script = GetParam().script;
    drawing_host = &host;
    unicritical(2, {0.0, 0.0});
    start_spool();
    DoJulia();
    EXPECT_EQ(julia_points_visited, GetParam().visited);
    EXPECT_EQ(host.polls, GetParam().visited);
    EXPECT_EQ(Jfinished, GetParam().finished);
    // The point being visited when the button came is still plotted.
    EXPECT_EQ(visited_points().size(), static_cast<size_t>(GetParam().visited));
    EXPECT_EQ(host.calls.back(), "grab off");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Interruption,
    ::testing::Values(InputCase{{{100, Input::kKeyPress}, {101, Input::kKeyRelease}}, 2047, 0},
                      InputCase{{{500, Input::kMousePress}}, 500, 1},
                      InputCase{{{10, Input::kKeyPress}, {1000, Input::kMouseRelease}}, 1000, 1},
                      InputCase{{{1, Input::kMousePress}}, 1, 1},
                      InputCase{{{2047, Input::kMousePress}}, 2047, 1}));

TEST_F(JuliaTest, NextDrawingStartsAfreshAfterAClick) {
    ScriptedHost host;
    host.script = {{3, Input::kMousePress}};
    drawing_host = &host;
    unicritical(2, {0.0, 0.0});
    DoJulia();
    ASSERT_EQ(Jfinished, 1);
    drawing_host = nullptr;
    DoJulia();
    EXPECT_EQ(Jfinished, 0);
    EXPECT_EQ(julia_points_visited, 2047);
}

}  // namespace

namespace {

// The drawing as it was before the roots were formed algebraically: each
// child from its angle, atan2 / d plus k steps of kTwoPi / d, and its modulus
// by pow.  Plots as plot_point does, on its own surface; counts the points.
struct AngleBuiltDrawing {
    Surface *surface;
    long points = 0;

    void visit(complex z, double deriv) {
        ++points;
        Pixel p = map_to_canvas(z, XCen, YCen, scale);
        surface->rop(std::clamp(p.x, -32768, 32767), std::clamp(p.y, -32768, 32767), 2, 1, PenMode,
                     kColorInk);
        complex w = c_sub(z, C);
        double r = std::pow(std::sqrt(w.x * w.x + w.y * w.y), 1.0 / d);
        double t = (w.x == 0.0 && w.y == 0.0) ? 0.0 : std::atan2(w.y, w.x) / d;
        deriv = 2.0 * r * deriv;
        if (deriv == 0.0) deriv = 1.0;
        if (!(julia_depth > deriv)) return;
        for (long k = 1; k <= d; ++k) {
            t = t + kTwoPi / d;
            visit(polar(r, t), deriv);
        }
    }
};

struct SameDrawingCase {
    long degree;
    complex c;
    double depth;
};

class SameDrawing : public JuliaTest, public ::testing::WithParamInterface<SameDrawingCase> {};

}  // namespace

// The roots are formed by algebra now; rounding could move a point to the
// next pixel, and a bound to the other side of the depth.  Neither happens
// on these drawings: the same number of points and the same pixels.
TEST_P(SameDrawing, AsWhenEveryChildCameFromItsAngle) {
    const SameDrawingCase &c = GetParam();
    unicritical(c.degree, c.c);
    julia_depth = c.depth;
    Surface now(kMainCanvasSide, kMainCanvasSide), before(kMainCanvasSide, kMainCanvasSide);
    pw = &now;
    DoJulia();
    pw = nullptr;
    AngleBuiltDrawing reference{&before};
    reference.visit(repelling_fx_pt(), 1.0);
    EXPECT_EQ(julia_points_visited, reference.points);
    long differ = 0;
    for (long k = 0; k < static_cast<long>(kMainCanvasSide) * kMainCanvasSide; ++k)
        differ += now.bits()[k] != before.bits()[k];
    EXPECT_EQ(differ, 0) << "pixels that differ";
}

INSTANTIATE_TEST_SUITE_P(Cases, SameDrawing,
                         ::testing::Values(
                             // The rabbit at depth 50000: about three million points.
                             SameDrawingCase{2, {-0.12256116687665, 0.74486176661974}, 50000.0},
                             SameDrawingCase{2, {-1, 0}, 20000.0},
                             SameDrawingCase{3, {0.3, 0.5}, 2000.0},
                             SameDrawingCase{5, {0.5, 0.2}, 300.0}));
