// The scripted drawing with no display: chooses the family from the main
// plexa and stops a drawing that would never end.
#include "tests/graphics/julia_fixture.h"

#include <algorithm>

#include "tests/graphics/spool_log_fixture.h"

namespace {

TEST_F(JuliaTest, DrawCurrentDrawsTheUnicriticalSetForOneCriticalPoint) {
    unicritical(2, {0.0, 0.0});
    start_spool();
    EXPECT_TRUE(julia_draw_current());
    EXPECT_EQ(julia_points_visited, 2047);
    EXPECT_EQ(visited_points().size(), 2047u);
    EXPECT_EQ(log_without_spool_lines(), "");
}

TEST_F(JuliaTest, DrawCurrentDrawsTheCubicSetOtherwise) {
    cubic({0.0, 0.0}, {0.5, 0.0});
    DoJulia1();
    long cubic_points = julia_points_visited;
    d = 2;
    C = {0.0, 0.0};  // would give 2047 if it were the unicritical drawing
    EXPECT_TRUE(julia_draw_current());
    EXPECT_EQ(julia_points_visited, cubic_points);
}

TEST_F(JuliaTest, DrawCurrentStopsAnEndlessDrawingAtTheLimitAndSaysSo) {
    cubic({0.0, 0.0}, {0.0, 0.0});
    start_spool();
    EXPECT_FALSE(julia_draw_current(3000));
    EXPECT_EQ(julia_points_visited, 3000);
    EXPECT_EQ(visited_points().size(), 3000u);
    EXPECT_EQ(log_without_spool_lines(),
              "\nJulia set stopped after 3000 points, the limit with no display");

    // The limit belongs to that one drawing.
    unicritical(2, {0.0, 0.0});
    DoJulia();
    EXPECT_EQ(julia_points_visited, 2047);
    EXPECT_EQ(Jfinished, 0);
}

}  // namespace

namespace {

bool row_order(const SpooledPoint &a, const SpooledPoint &b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

TEST_F(JuliaTest, TheSpoolWritesEachPixelOnceAndTheSamePicture) {
    // The rabbit revisits its pixels many times over at depth 10 000.
    unicritical(2, {-0.122561166876654, 0.744861766619744});
    julia_depth = 10000.0;
    start_spool();
    DoJulia();
    std::vector<SpooledPoint> visited = visited_points();
    std::vector<SpooledPoint> spooled = spooled_points();
    ASSERT_GT(visited.size(), 10 * spooled.size());
    EXPECT_EQ(static_cast<long>(spooled.size()), julia_pixels_plotted);
    std::vector<SpooledPoint> distinct = visited;
    std::sort(distinct.begin(), distinct.end(), row_order);
    distinct.erase(std::unique(distinct.begin(), distinct.end(),
                               [](const SpooledPoint &a, const SpooledPoint &b) {
                                   return a.x == b.x && a.y == b.y;
                               }),
                   distinct.end());
    std::sort(spooled.begin(), spooled.end(), row_order);
    ASSERT_EQ(spooled.size(), distinct.size());
    for (size_t i = 0; i < spooled.size(); ++i) {
        EXPECT_EQ(spooled[i].x, distinct[i].x) << i;
        EXPECT_EQ(spooled[i].y, distinct[i].y) << i;
    }
}

TEST_F(JuliaTest, ADrawingThatAddsNoNewPixelForLongStopsAndSaysSo) {
    // z^3 visits 0 for ever: after the first point nothing is new.
    cubic({0.0, 0.0}, {0.0, 0.0});
    julia_stale_limit = 500;
    start_spool();
    EXPECT_TRUE(julia_draw_current(100000));
    EXPECT_TRUE(julia_stopped_stale);
    EXPECT_EQ(julia_points_visited, 501);
    EXPECT_EQ(julia_pixels_plotted, 1);
    EXPECT_EQ(spooled_points().size(), 1u);
    EXPECT_EQ(log_without_spool_lines(),
              "\nJulia set: no new pixel in the last 500 points; stopped after 501 points");

    // A drawing still filling in is not cut: the unit circle's 2047 points
    // land on many pixels, none 500 in a row on old ones.
    goingson_reset();
    unicritical(2, {0.0, 0.0});
    DoJulia();
    EXPECT_FALSE(julia_stopped_stale);
    EXPECT_EQ(julia_points_visited, 2047);
    EXPECT_EQ(goingson_memory(), "");
}

}  // namespace
