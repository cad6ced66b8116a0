/*
 * Checks the commands that choose a view, prepare a scan and run it, all working on the shared
 * record gp. select_space sets a space's default view and prepare_compute takes in the zoom box;
 * both clear the scan and the canvas and leave the computing to run_scan. run_scan then fills
 * gp->icnt until the picture is done or the pump returns false.
 */
#include "explorer/explorer_commands.h"

#include <gtest/gtest.h>

#include "engine/limits.h"
#include "explorer/pen.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

using ExplorerCommands = ExplorerTest;

TEST_F(ExplorerCommands, SelectSpaceResetsWithoutComputing) {
    // The canvas is inked and the record marked as done first, so the cleared values checked below
    // can only come from the reset.
    surface->rop(0, 0, 601, 601, kRopCopy, kExplorerInk);
    gp->pict.done = 1;
    gp->pict.escape = 4;
    gp->pict.delta = 9;
    gp->icnt[17] = 0;
    left = 10;
    top = 20;
    right = 30;
    select_space(kDynamicalSpace, 300, {0.25, -0.5});
    const kqt_picture &p = gp->pict;
    EXPECT_EQ(p.mode, kDynamicalSpace);
    EXPECT_EQ(p.center.x, 0.0);
    EXPECT_EQ(p.center.y, 0.0);
    EXPECT_EQ(p.radius, 2.0);
    EXPECT_EQ(p.c.x, 0.25);
    EXPECT_EQ(p.c.y, -0.5);
    EXPECT_EQ(p.iterations, 300);
    EXPECT_EQ(iterations, 300);
    EXPECT_EQ(p.escape, 20.0);
    EXPECT_EQ(p.delta, 0.15);
    EXPECT_EQ(p.done, 0);
    EXPECT_EQ(gp->icnt[17], 255);
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{0, 0, 600}));
    EXPECT_EQ(surface->pixel(300, 300), 0);
    EXPECT_EQ(p.computed, 0);

    select_space(kParameterSpace, kMaxIterations + 5000, {0, 0});
    EXPECT_EQ(p.mode, kParameterSpace);
    EXPECT_EQ(p.center.x, -0.7);
    EXPECT_EQ(p.radius, 1.4);
    EXPECT_EQ(p.iterations, kMaxIterations);  // the orbit buffer's limit
}

TEST_F(ExplorerCommands, PrepareComputeTakesTheZoomBox) {
    surface->rop(0, 0, 601, 601, kRopCopy, kExplorerInk);
    // The default view has 1.4 / 300 units a pixel around pixel 300. The box spans columns 300 to
    // 450 and rows 150 to 300, so its middle is (375, 225): x = -0.7 + 75 * 1.4 / 300 = -0.35, y =
    // 0.35, and the radius is 75 pixels, again 0.35.
    left = 300;
    top = 150;
    right = 450;
    prepare_compute(3, {0.5, 0.5});
    const kqt_picture &p = gp->pict;
    EXPECT_NEAR(p.center.x, -0.35, 1e-15);
    EXPECT_NEAR(p.center.y, 0.35, 1e-15);
    EXPECT_NEAR(p.radius, 0.35, 1e-15);
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{0, 0, 600}));
    EXPECT_EQ(p.c.x, 0.5);
    // A request for 3 iterations is raised to 10.
    EXPECT_EQ(p.iterations, 10);
    EXPECT_EQ(gp->icnt2color[kNearClass], kExplorerInk);
    EXPECT_EQ(gp->icnt2color[kFarClass], kExplorerBackground);
    EXPECT_EQ(surface->pixel(0, 0), 0);
    // A second preparation without a new box keeps the view.
    prepare_compute(126, {0.5, 0.5});
    EXPECT_NEAR(p.radius, 0.35, 1e-15);
    EXPECT_NEAR(p.center.x, -0.35, 1e-15);
}

int pumps = 0;
bool count_pump() {
    ++pumps;
    return true;
}
bool stop_at_once() {
    return false;
}

TEST_F(ExplorerCommands, RunScanCompletesAndPumps) {
    make_record(101);
    pumps = 0;
    prepare_compute(126, {0, 0});
    run_scan(count_pump);
    EXPECT_EQ(gp->pict.done, 1);
    EXPECT_GT(pumps, 0);
    // 255 marks a pixel with no class yet, so a finished scan leaves none.
    for (int k = 0; k < 101 * 101; ++k) ASSERT_NE(gp->icnt[k], 255) << k;
    // A pump that says stop ends the scan early, unfinished.
    prepare_compute(126, {0, 0});
    run_scan(stop_at_once);
    EXPECT_EQ(gp->pict.done, 0);
}

}  // namespace
