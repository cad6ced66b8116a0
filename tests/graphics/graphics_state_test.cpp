// The module's reset reaches every unit of graphics and the engine below;
// each unit's own test checks its full list of start values.
#include "graphics/graphics_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/goingson.h"
#include "engine/polynomial.h"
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

TEST(GraphicsState, ResetReachesEveryGraphicsUnitAndTheEngine) {
    graphics_reset_globals();
    const std::string path = ::testing::TempDir() + "graphics_state_spool.ps";
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    IdleHost host;
    drawing_host = &host;
    XCen = 1;
    PenSize = 2;
    julia_depth = 7.0;
    Jfinished = 1;
    d = 5;
    goingson_append("before");

    graphics_reset_globals();

    EXPECT_EQ(output, nullptr);  // the spool file is closed
    EXPECT_EQ(ps_spooling, 0);
    EXPECT_EQ(drawing_host, nullptr);
    EXPECT_EQ(XCen, 350);
    EXPECT_EQ(PenSize, 1);
    EXPECT_EQ(julia_depth, 2000.0);
    EXPECT_EQ(Jfinished, 0);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(goingson_memory(), "");
    std::remove(path.c_str());
}

}  // namespace
