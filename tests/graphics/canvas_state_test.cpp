/*
 * Checks the start values of the canvas globals and the mapping from the complex plane to pixels,
 * including values no pixel can hold.
 */
#include "graphics/canvas_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CanvasStateTest, StartValues) {
    // Every global gets a value other than its start value, so a reset that missed one would show.
    XCen = 1;
    YCen = 2;
    scale = 3;
    showticks = 1;
    HilightedRay = 4;
    Z = {5, 6};
    Surface s(1, 1);
    pw = &s;
    canvas_state_reset_globals();
    EXPECT_EQ(XCen, 350);
    EXPECT_EQ(YCen, 400);
    EXPECT_EQ(scale, 180);
    EXPECT_EQ(showticks, 0);
    EXPECT_EQ(HilightedRay, -1);
    EXPECT_EQ(Z.x, 0.0);
    EXPECT_EQ(Z.y, 0.0);
    EXPECT_EQ(pw, nullptr);
}

TEST(CanvasStateTest, MappingPutsTheOriginAtTheCentreAndTheImaginaryAxisUp) {
    const struct {
        complex z;
        int cx, cy, s;
        int px, py;
    } cases[] = {
        {{0, 0}, 350, 400, 180, 350, 400},
        {{1, 1}, 350, 400, 180, 530, 220},
        {{-1, 0}, 350, 400, 180, 170, 400},
        {{-0.5, -0.5}, 350, 400, 180, 260, 490},
        {{0.999, 0}, 350, 400, 180, 529, 400},  // truncated, not rounded
        {{-1.5, 1.5}, 0, 0, 1, -1, -1},         // toward zero, not down
        {{0.25, -0.25}, 10, 20, 200, 60, 70},
        {{1e300, -1e300}, 350, 400, 180, kPixelLimit, kPixelLimit},
        {{NAN, INFINITY}, 350, 400, 180, -kPixelLimit, -kPixelLimit},
    };
    for (const auto &c : cases) {
        // With centre (350, 400) and scale 180, the point 1 + i gives 350 + 180 = 530 and 400 -
        // 180 = 220. For 0.999 the sum is 529.82, cut to 529. Huge values, infinity and NaN end at
        // plus or minus kPixelLimit.
        const Pixel p = map_to_canvas(c.z, c.cx, c.cy, c.s);
        EXPECT_EQ(p.x, c.px) << c.z.x << "," << c.z.y;
        EXPECT_EQ(p.y, c.py) << c.z.x << "," << c.z.y;
    }
}

}  // namespace
