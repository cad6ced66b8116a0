// The orbit of Z through the Iterate Z and Reset Z buttons.
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/surface.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"

using ZOrbitCommands = PlexaWindowsTest;

namespace {

// A cross of arms 3 centred on the pixel, and nothing at its corners.
void expect_cross_at(int x, int y) {
    // The trace names the centre, since the pixel checks below would otherwise fail without
    // telling which cross was meant.
    SCOPED_TRACE(testing::Message() << "cross at (" << x << ", " << y << ")");
    for (int k = -3; k <= 3; ++k) {
        EXPECT_EQ(pw->pixel(x + k, y), 1);
        EXPECT_EQ(pw->pixel(x, y + k), 1);
    }
    // The pixel diagonal to the centre tells a cross from a filled block.
    EXPECT_EQ(pw->pixel(x + 1, y + 1), 0);
    EXPECT_EQ(pw->pixel(x - 3, y - 3), 0);
}

}  // namespace

TEST_F(ZOrbitCommands, MinusOneAlternatesBetweenTwoCrosses) {
    // With Z -> Z^2 + C the orbit from 0 is -1, 0, -1. The expected pixels fit x = 350 + 180 Re Z
    // and y = 400 - 180 Im Z, so -1 is drawn at (170, 400).
    C = {-1.0, 0.0};
    press("xplexa_item");
    press("Z_iterate_proc");
    EXPECT_EQ(Z.x, -1.0);
    expect_cross_at(170, 400);
    press("Z_iterate_proc");
    EXPECT_EQ(Z.x, 0.0);
    EXPECT_EQ(Z.y, 0.0);
    expect_cross_at(350, 400);
    press("Z_iterate_proc");
    EXPECT_EQ(Z.x, -1.0);
}

TEST_F(ZOrbitCommands, ImaginaryUnitFallsOntoATwoCycle) {
    C = {0.0, 1.0};
    // From 0 the orbit is i, -1 + i, -i, -1 + i, -i. These small whole values are exact in
    // doubles, so plain equality holds. The rows must stay in order, as each press goes on from
    // the last Z.
    struct Mark {
        double x, y;
        int px, py;
    } marks[] = {{0, 1, 350, 220},
                 {-1, 1, 170, 220},
                 {0, -1, 350, 580},
                 {-1, 1, 170, 220},
                 {0, -1, 350, 580}};
    for (const Mark &m : marks) {
        press("Z_iterate_proc");
        EXPECT_EQ(Z.x, m.x);
        EXPECT_EQ(Z.y, m.y);
        expect_cross_at(m.px, m.py);
    }
    press("Z_reset_proc");
    EXPECT_EQ(Z.x, 0.0);
    EXPECT_EQ(Z.y, 0.0);
    press("Z_iterate_proc");
    EXPECT_EQ(Z.y, 1.0) << "after Reset Z the first mark is C itself";
}
