// The scripted drawing with no display: chooses the family from the main
// plexa and stops a drawing that would never end.
#include "tests/graphics/julia_fixture.h"

namespace {

TEST_F(JuliaTest, DrawCurrentDrawsTheUnicriticalSetForOneCriticalPoint) {
    unicritical(2, {0.0, 0.0});
    start_spool();
    EXPECT_TRUE(julia_draw_current());
    EXPECT_EQ(julia_points_visited, 2047);
    EXPECT_EQ(spooled_points().size(), 2047u);
    EXPECT_EQ(goingson_memory(), "");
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
    EXPECT_EQ(spooled_points().size(), 3000u);
    EXPECT_EQ(goingson_memory(),
              "\nJulia set stopped after 3000 points, the limit with no display");

    // The limit belongs to that one drawing.
    unicritical(2, {0.0, 0.0});
    DoJulia();
    EXPECT_EQ(julia_points_visited, 2047);
    EXPECT_EQ(Jfinished, 0);
}

}  // namespace
