// Zooming about a pixel and panning by a drag: the plane point under the
// pointer stays under it.
#include "explorer/view_moves.h"

#include <gtest/gtest.h>

#include "explorer/view_maps.h"
#include "tests/explorer/explorer_fixture.h"

using ViewMoves = ExplorerTest;

TEST_F(ViewMoves, ZoomKeepsThePointUnderThePointer) {
    make_record(601);
    const struct {
        int px, py;
        double factor;
    } cases[] = {{300, 300, 0.5}, {0, 0, 0.5}, {600, 17, 2.0}, {123, 456, 0.01}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.px);
        const double x = xp2v(gp, c.px), y = yp2v(gp, c.py);
        const double r = gp->pict.radius;
        // The new view is only returned, so the test stores it in the record itself before xp2v
        // and yp2v can map through it. For pixel (0, 0) and factor 0.5 the default corner (-2.1,
        // 1.4) stays put, which moves the centre to (-1.4, 0.7).
        const PlaneView v = zoomed_about(gp, c.px, c.py, c.factor);
        EXPECT_DOUBLE_EQ(v.radius, r * c.factor);
        const complex keep = gp->pict.center;
        gp->pict.center = v.center;
        gp->pict.radius = v.radius;
        EXPECT_NEAR(xp2v(gp, c.px), x, 1e-12);
        EXPECT_NEAR(yp2v(gp, c.py), y, 1e-12);
        // Put the old view back, or the next case would zoom from this one.
        gp->pict.center = keep;
        gp->pict.radius = r;
    }
}

TEST_F(ViewMoves, PanMovesThePictureWithTheDrag) {
    make_record(601);
    const double x = xp2v(gp, 100), y = yp2v(gp, 200);
    // A pixel is 2.8 / 600 wide here, so the centre moves by -0.28 in x and about -0.233 in y.
    const PlaneView v = panned(gp, 100, 200, 160, 150);  // right 60, up 50
    EXPECT_EQ(v.radius, gp->pict.radius);
    gp->pict.center = v.center;
    EXPECT_NEAR(xp2v(gp, 160), x, 1e-12);
    EXPECT_NEAR(yp2v(gp, 150), y, 1e-12);
    EXPECT_LT(v.center.x, -0.7) << "dragging right shows what lay to the left";
}

TEST(ViewMovesCheck, DrawableViewsAreFiniteAndWiderThanRounding) {
    EXPECT_TRUE(drawable_view({{-0.7, 0}, 1.4}, 601));
    EXPECT_TRUE(drawable_view({{-0.7436, 0.1318}, 1e-12}, 601));
    // Neighbouring pixels would be about 3e-19 apart, while doubles near 0.74 are about 1e-16
    // apart.
    EXPECT_FALSE(drawable_view({{-0.7436, 0.1318}, 1e-16}, 601)) << "pixels would repeat";
    EXPECT_FALSE(drawable_view({{0, 0}, 0}, 601));
    EXPECT_FALSE(drawable_view({{0, 0}, 2e6}, 601));
    // Finite, yet refused: a centre has a size limit too.
    EXPECT_FALSE(drawable_view({{1e300, 0}, 1}, 601));
    EXPECT_FALSE(drawable_view({{0, 0}, 1.0 / 0.0}, 601));
}
