#include "graphics/graphics_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "graphics/canvas_state.h"
#include "graphics/drawing_host.h"
#include "graphics/julia_routines.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"

namespace {

class IdleHost : public DrawingHost {
  public:
    void set_busy(bool) override {}
    void grab_mouse(bool) override {}
    bool poll() override { return false; }
};

TEST(GraphicsState, ResetRestoresEveryGraphicsAndEngineStartValue) {
    graphics_reset_globals();
    const std::string path = ::testing::TempDir() + "graphics_state_spool.ps";
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    Surface s(4, 4);
    IdleHost host;
    pw = &s;
    drawing_host = &host;
    XCen = 1;
    YCen = 2;
    scale = 3;
    showticks = 1;
    HilightedRay = 5;
    Z = {1, 1};
    PenMode = kRopXor;
    PenSize = 2;
    julia_depth = 7.0;
    Jfinished = 1;
    julia_points_visited = 9;
    julia_deepest_level = 4;
    d = 5;
    wepsilon = 0.5;
    goingson_append("before");

    graphics_reset_globals();

    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(ps_spooling, 0);
    EXPECT_EQ(pw, nullptr);
    EXPECT_EQ(drawing_host, nullptr);
    EXPECT_EQ(XCen, 350);
    EXPECT_EQ(YCen, 400);
    EXPECT_EQ(scale, 180);
    EXPECT_EQ(showticks, 0);
    EXPECT_EQ(HilightedRay, -1);
    EXPECT_EQ(Z.x, 0.0);
    EXPECT_EQ(Z.y, 0.0);
    EXPECT_EQ(PenMode, kRopCopy);
    EXPECT_EQ(PenSize, 1);
    EXPECT_EQ(julia_depth, 2000.0);
    EXPECT_EQ(Jfinished, 0);
    EXPECT_EQ(julia_points_visited, 0);
    EXPECT_EQ(julia_deepest_level, 0);
    // The engine below is reset as well.
    EXPECT_EQ(d, 2);
    EXPECT_EQ(wepsilon, 0.001);
    EXPECT_EQ(goingson_memory(), "");
    std::remove(path.c_str());
}

}  // namespace
