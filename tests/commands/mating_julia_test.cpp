// The Julia set of a mating's map by inverse iteration: the spherical
// derivative, the bound, the plotting, the view from infinity and the stop.
#include "commands/mating_julia.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/mating_commands.h"
#include "graphics/julia_routines.h"
#include "tests/commands/mating_fixture.h"

namespace {

// z^2: v1 = 0, v2 = inf.
const QuadraticMap kSquare = normal_form_map({{0, 0}, 1}, {{0, 0}, 2});

// Every ink pixel lies within `slack` pixels of the circle of radius
// `scale` about (XCen, YCen).
bool ink_on_circle(const Surface &s, double slack, long *count) {
    *count = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == 0) continue;
            ++*count;
            const double r = std::hypot(x - XCen, y - YCen);
            if (std::fabs(r - scale) > slack) return false;
        }
    return true;
}

}  // namespace

using MatingJulia = MatingCanvasTest;

TEST_F(MatingJulia, SphericalDerivativeOfZSquared) {
    EXPECT_DOUBLE_EQ(spherical_derivative(kSquare, {{1, 0}, 1}), 2.0);
    EXPECT_DOUBLE_EQ(spherical_derivative(kSquare, {{0, 1}, 2}), 2.0) << "chart 2, on the circle";
    EXPECT_EQ(spherical_derivative(kSquare, {{0, 0}, 1}), 0.0);
    EXPECT_EQ(spherical_derivative(kSquare, {{0, 0}, 2}), 0.0);
    // |2z| (1 + |z|^2) / (1 + |z|^4) at z = 2, and at 1/2 the same.
    const double at2 = 4.0 * 5.0 / 17.0;
    EXPECT_NEAR(spherical_derivative(kSquare, {{2, 0}, 1}), at2, 1e-15);
    EXPECT_NEAR(spherical_derivative(kSquare, {{0.5, 0}, 2}), at2, 1e-15);
    EXPECT_NEAR(spherical_derivative(kSquare, {{0.5, 0}, 1}), at2, 1e-15);
}

TEST_F(MatingJulia, ZSquaredVisitsTheUnitCircleAsThePolynomialDoes) {
    // The factor is 2 on the circle, so depth 2000 stops after 11 levels:
    // 2^11 - 1 points, as the Julia drawing of z^2 + 0 visits.
    julia_depth = 2000;
    for (bool from_infinity : {false, true}) {
        canvas_.rop(0, 0, kMainCanvasSide, kMainCanvasSide, kRopCopy, 0);
        EXPECT_TRUE(draw_mating_julia(kSquare, from_infinity));
        EXPECT_EQ(julia_points_visited, 2047);
        EXPECT_EQ(julia_deepest_level, 10);
        long ink = 0;
        EXPECT_TRUE(ink_on_circle(canvas_, 1.5, &ink));
        EXPECT_GT(ink, 1000);
        EXPECT_EQ(canvas_.pixel(XCen - scale, YCen), kColorInk) << "the start point -1";
    }
}

TEST_F(MatingJulia, RabbitWithBasilicaIsDrawnAndStopsAtAClick) {
    MatingResult r = mate_command({1, 7, 1, 3});
    ASSERT_EQ(r.status, MatingStatus::converged);
    julia_depth = 300;
    EXPECT_TRUE(draw_mating_julia(r.map, false));
    const long all = julia_points_visited;
    EXPECT_GT(all, 1000);
    EXPECT_GT(julia_pixels_plotted, 500);
    EXPECT_EQ(Jfinished, 0);
    // The fixed point 1 is in J(R): its pixel is drawn.
    long near_one = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) near_one += canvas_.pixel(XCen + scale + dx, YCen + dy);
    EXPECT_GT(near_one, 0);

    ClickAfterHost host(100);
    drawing_host = &host;
    draw_mating_julia(r.map, false);
    EXPECT_EQ(Jfinished, 1);
    EXPECT_EQ(julia_points_visited, 100);
    drawing_host = nullptr;

    EXPECT_FALSE(draw_mating_julia(r.map, false, 50)) << "the point limit";
    EXPECT_EQ(julia_points_visited, 50);
}

TEST_F(MatingJulia, PictureGoesToTheSpoolOnlyWhenTheFileOpens) {
    MatingResult r = mate_command({1, 7, 1, 3});
    pw = nullptr;
    const std::string path = ::testing::TempDir() + "/mating_julia_picture.ps";
    JuliaPicture p = mating_julia_picture(r.map, path, 200);
    EXPECT_TRUE(p.written) << p.reason;
    EXPECT_TRUE(p.complete);
    EXPECT_GT(p.pixels, 100);
    EXPECT_EQ(scale, 200);
    std::remove(path.c_str());
    JuliaPicture bad = mating_julia_picture(r.map, "/nonexistent/dir/j.ps", 200);
    EXPECT_FALSE(bad.written);
    EXPECT_FALSE(bad.reason.empty());
}

TEST_F(MatingJulia, TheWindowsCommandDrawsOnlyAMap) {
    MatingResult refused = mate_command({1, 7, 6, 7});  // conjugate limbs
    ASSERT_EQ(refused.status, MatingStatus::not_matable);
    goingson_reset();
    HilightedRay = 2;
    EXPECT_FALSE(julia_set_of_mating(refused, false));
    EXPECT_EQ(goingson_memory(), "\nJulia Set: the mating gives no map to draw.");
    EXPECT_EQ(julia_points_visited, 0);
    EXPECT_EQ(HilightedRay, 2) << "nothing drawn, nothing forgotten";

    MatingResult r = mate_command({1, 7, 1, 3});
    julia_depth = 100;
    EXPECT_TRUE(julia_set_of_mating(r, false));
    EXPECT_GT(julia_points_visited, 100);
    EXPECT_EQ(HilightedRay, -1);
}
