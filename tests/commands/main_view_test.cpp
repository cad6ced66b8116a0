// The main canvas's view under the mouse: zoom about a pixel, pan, home.
#include "commands/main_view.h"

#include <gtest/gtest.h>

#include "graphics/canvas_state.h"
#include "graphics/graphics_state.h"

// The view lives in globals (XCen, YCen, scale), so they are reset on both sides of each test and
// no test inherits another's zoom or pan.
class MainView : public ::testing::Test {
  protected:
    void SetUp() override { graphics_reset_globals(); }
    void TearDown() override { graphics_reset_globals(); }
};

TEST_F(MainView, ZoomKeepsThePointUnderThePointerToThePixel) {
    home_main_view();
    const struct {
        int px, py;
        double factor;
        int scale_after;
    } cases[] = {
        {350, 400, 1.25, 250},
        {700, 100, 1.25, 313},
        {0, 0, 0.8, 250},
        {123, 987, 2, 500},
    };
    // The rows share one view, so each starts from the scale the last one left: 200 * 1.25 = 250,
    // 250 * 1.25 = 312.5 taken as 313, 313 * 0.8 = 250.4 taken as 250, then 500. Reordering them
    // changes the expected scales.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.px);
        const complex before = main_canvas_point(c.px, c.py);
        EXPECT_TRUE(zoom_main_view(c.px, c.py, c.factor));
        EXPECT_EQ(scale, c.scale_after);
        const Pixel p = map_to_canvas(before, XCen, YCen, scale);
        // The origin is kept in whole pixels, so the point may land one pixel off.
        EXPECT_NEAR(p.x, c.px, 1);
        EXPECT_NEAR(p.y, c.py, 1);
    }
}

TEST_F(MainView, ZoomStepsAtLeastOnceAndStaysInBounds) {
    scale = 1;
    EXPECT_TRUE(zoom_main_view(0, 0, 1.1));
    EXPECT_EQ(scale, 2) << "a small scale still grows";
    scale = 1;
    EXPECT_FALSE(zoom_main_view(0, 0, 0.5)) << "no scale below 1";
    scale = kMaxWheelScale;
    EXPECT_FALSE(zoom_main_view(0, 0, 2));
    EXPECT_FALSE(zoom_main_view(0, 0, 1));
    EXPECT_FALSE(zoom_main_view(0, 0, 0.0 / 0.0));
}

TEST_F(MainView, PanMovesTheOriginAndHomeComesBack) {
    home_main_view();
    pan_main_view(30, -20);
    EXPECT_EQ(XCen, kHomeXCen + 30);
    EXPECT_EQ(YCen, kHomeYCen - 20);
    XCen = kMaxOriginPixel;
    pan_main_view(1000, 0);
    EXPECT_EQ(XCen, kMaxOriginPixel) << "saturates, never wraps";
    home_main_view();
    EXPECT_EQ((std::vector<int>{XCen, YCen, scale}), (std::vector<int>{350, 400, 200}));
    const complex o = main_canvas_point(350, 400);
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 0);
    // At scale 200 this pixel is 200 right of the origin and 200 above it: y grows upward in the
    // plane but downward on the canvas.
    const complex one = main_canvas_point(550, 200);
    EXPECT_EQ(one.x, 1);
    EXPECT_EQ(one.y, 1);
}
