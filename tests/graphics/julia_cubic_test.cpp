// Inverse iteration for w^3 + A w + B: the solver's preimages, each with its
// own bound from |P'|.
#include <cmath>

#include "engine/cubic_roots.h"
#include "tests/graphics/julia_fixture.h"

namespace {

TEST_F(JuliaTest, CubicWithBHalfEndsByTheBoundAtShallowDepth) {
    ScriptedHost host;
    drawing_host = &host;
    cubic({0.0, 0.0}, {0.5, 0.0});
    DoJulia1();
    EXPECT_EQ(Jfinished, 0);
    EXPECT_GT(julia_points_visited, 1000);
    EXPECT_LT(julia_deepest_level, 30);
    EXPECT_EQ(host.polls, julia_points_visited);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"busy on", "grab on", "busy off", "grab off"}));
}

TEST_F(JuliaTest, CubicStartsOnTheJuliaSetNextToAFixedPoint) {
    // The start point z0 maps to a fixed point beta of P (z0 is beta's second
    // preimage): P(P(z0)) = P(z0).
    const complex a = {-0.4, 0.3}, b = {0.2, -0.1};
    cubic(a, b);
    scale = 20000;  // pixels fine enough to read z0 back, within 16 bits
    XCen = 0;
    YCen = 0;
    julia_depth = 0.0;
    start_spool();
    DoJulia1();
    std::vector<SpooledPoint> points = visited_points();
    ASSERT_EQ(points.size(), 1u);
    complex z0 = {points[0].x / 20000.0, -points[0].y / 20000.0};
    auto P = [&](complex w) { return c_add(c_add(c_mul(w, c_mul(w, w)), c_mul(a, w)), b); };
    complex beta = P(z0);
    complex again = P(beta);
    EXPECT_NEAR(again.x, beta.x, 2e-3);
    EXPECT_NEAR(again.y, beta.y, 2e-3);
    EXPECT_GT(c_abs(c_sub(z0, beta)), 0.01);  // z0 itself is not the fixed point
}

TEST_F(JuliaTest, CubicChildrenComeInSolverOrderEachWithItsOwnBound) {
    // z = 0.3 with A = 0, B = 0: the preimages are the cube roots of 0.3,
    // all of modulus 0.669, so |P'| = 3 |w|^2 = 1.344 for each; under the
    // bound 1.4 every child is visited and none of its children.
    cubic({0.0, 0.0}, {0.0, 0.0});
    julia_depth = 1.4;
    start_spool();
    InverseImage1({0.3, 0.0}, 1.0);
    std::vector<SpooledPoint> points = visited_points();
    ASSERT_EQ(points.size(), 4u);
    complex r[3];
    cubic_roots(A, c_sub(B, {0.3, 0.0}), &r[0], &r[1], &r[2]);
    for (int k = 0; k < 3; ++k) {
        Pixel p = map_to_canvas(r[k], XCen, YCen, scale);
        EXPECT_EQ(points[k + 1].x, p.x) << k;
        EXPECT_EQ(points[k + 1].y, p.y) << k;
    }

    // With A = 0.5 the slopes at the preimages of 0.3 are 1.068, 1.656 and
    // 1.656: under the bound 1.1 only the first is visited (its own
    // children carry 1.068 * 1.39 or more).
    cubic({0.5, 0.0}, {0.0, 0.0});
    julia_depth = 1.1;
    start_spool();
    InverseImage1({0.3, 0.0}, 1.0);
    points = visited_points();
    ASSERT_EQ(points.size(), 2u);
    cubic_roots(A, c_sub(B, {0.3, 0.0}), &r[0], &r[1], &r[2]);
    Pixel first = map_to_canvas(r[0], XCen, YCen, scale);
    EXPECT_EQ(points[1].x, first.x);
    EXPECT_EQ(points[1].y, first.y);
}

TEST_F(JuliaTest, CubicRootThatIsNotFiniteIsNeitherVisitedNorPlotted) {
    cubic({0.0, 0.0}, {0.0, 0.0});
    start_spool();
    InverseImage1({INFINITY, 0.0}, 1.0);
    EXPECT_EQ(julia_points_visited, 1);
    EXPECT_EQ(visited_points().size(), 1u);
}

}  // namespace
