#include "explorer/view_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/surface.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

using ViewMaps = ExplorerTest;

TEST_F(ViewMaps, DefaultView) {
    EXPECT_NEAR(xp2v(gp, 0), -2.1, 1e-15);
    EXPECT_NEAR(xp2v(gp, 600), 0.7, 1e-15);
    EXPECT_NEAR(xp2v(gp, 300), -0.7, 1e-15);
    EXPECT_NEAR(yp2v(gp, 0), 1.4, 1e-15);
    EXPECT_NEAR(yp2v(gp, 600), -1.4, 1e-15);
    EXPECT_NEAR(yp2v(gp, 300), 0.0, 1e-15);
    // Truncation toward zero: the centre lies a rounding error below column
    // 300, a point just left of column 0 is column 0, farther left negative.
    EXPECT_EQ(xv2p(gp, -0.7), 299);
    EXPECT_EQ(xv2p(gp, -0.7 + 1e-9), 300);
    EXPECT_EQ(yv2p(gp, -1e-9), 300);
    EXPECT_EQ(xv2p(gp, -2.1 - 1e-3), 0);
    EXPECT_EQ(xv2p(gp, -2.2), -21);
    EXPECT_EQ(yv2p(gp, -1.4 + 1e-9), 599);
}

TEST_F(ViewMaps, FarAwayAndNotANumberLandOffTheCanvas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(xv2p(gp, 1e300), kPixelLimit);
    EXPECT_EQ(yv2p(gp, 1e300), -kPixelLimit);
    EXPECT_EQ(xv2p(gp, -std::numeric_limits<double>::infinity()), -kPixelLimit);
    EXPECT_EQ(xv2p(gp, nan), -kPixelLimit);
    EXPECT_EQ(yv2p(gp, nan), -kPixelLimit);
}

TEST_F(ViewMaps, ResizeToABoxAndToTheWholeCanvas) {
    gp->pict.done = 1;
    gp->icnt[5] = 0;
    resize(0, 0, 600);  // the whole canvas keeps the view
    EXPECT_NEAR(gp->pict.center.x, -0.7, 1e-15);
    EXPECT_NEAR(gp->pict.center.y, 0.0, 1e-15);
    EXPECT_NEAR(gp->pict.radius, 1.4, 1e-15);
    EXPECT_EQ(gp->pict.done, 0);
    EXPECT_EQ(gp->icnt[5], 255);
    // Columns 300..450 from row 150: plane x -0.7..0, top edge y = 0.7.
    resize(300, 150, 450);
    EXPECT_NEAR(gp->pict.radius, 0.35, 1e-15);
    EXPECT_NEAR(gp->pict.center.x, -0.35, 1e-15);
    EXPECT_NEAR(gp->pict.center.y, 0.35, 1e-15);
    EXPECT_EQ(gp->pict.i, -1);
}

}  // namespace
