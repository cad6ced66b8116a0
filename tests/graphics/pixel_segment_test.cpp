/*
 * Checks how a segment with real-valued ends is cut to the guard square, kPixelGuard either way
 * from the origin, and turned into whole pixels. Ordinary segments must agree with map_to_canvas,
 * far ones must keep their direction, and those that cannot be placed must be refused.
 */
#include "graphics/pixel_segment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const int G = static_cast<int>(kPixelGuard);

TEST(PixelSegmentTest, InsideTheGuardTheEndsAreTheMappedPoints) {
    // These map to about (416.6, 616) and (-172, 399.8): a negative x is still inside the guard
    // and is not cut.
    const complex a = {0.37, -1.2}, b = {-2.9, 0.001};
    Pixel p0, p1;
    ASSERT_TRUE(
        cut_segment(pixel_point(a, 350, 400, 180), pixel_point(b, 350, 400, 180), &p0, &p1));
    const Pixel m0 = map_to_canvas(a, 350, 400, 180), m1 = map_to_canvas(b, 350, 400, 180);
    EXPECT_EQ(p0.x, m0.x);
    EXPECT_EQ(p0.y, m0.y);
    EXPECT_EQ(p1.x, m1.x);
    EXPECT_EQ(p1.y, m1.y);
}

// From (300, 300) with slope -1/3, x reaches G first, after a run of G - 300, so y has changed by
// (G - 300) / 3. Toward (3e300, -1e301) y reaches -G first, and x has moved by 0.3 of that drop.
TEST(PixelSegmentTest, FarSegmentsAreCutToTheGuardSquare) {
    const struct {
        PixelPoint a, b;
        bool kept;
        Pixel p0, p1;
    } cases[] = {
        {{100, 200}, {1e300, 200}, true, {100, 200}, {G, 200}},
        {{1e300, 200}, {100, 200}, true, {G, 200}, {100, 200}},
        {{-1e17, 5}, {1e17, 5}, true, {-G, 5}, {G, 5}},
        {{-1e17, -1e17}, {1e17, 1e17}, true, {-G, -G}, {G, G}},
        {{300, 300}, {300 + 3e15, 300 - 1e15}, true, {300, 300}, {G, 300 - (G - 300) / 3}},
        {{300, 300}, {300 + 3e300, 300 - 1e300}, true, {300, 300}, {G, 300 - (G - 300) / 3}},
        {{300, 300}, {3e300, -1e301}, true, {300, 300}, {300 + int((G + 300) * 0.3), -G}},
        {{-1e300, -1e300}, {1e300, 1e300}, false, {}, {}},  // both ends too far to place it
        {{-1.7e308, 0}, {1.7e308, 0}, false, {}, {}},
        {{2e7, 0}, {3e7, 0}, false, {}, {}},  // wholly outside
        {{2e7, -3e7}, {3e7, 5e7}, false, {}, {}},
        {{0, 0}, {NAN, 0}, false, {}, {}},
        {{INFINITY, 0}, {0, 0}, false, {}, {}},
    };
    for (const auto &c : cases) {
        // The sevens are markers: a refused segment must not write to its outputs.
        Pixel p0 = {7, 7}, p1 = {7, 7};
        ASSERT_EQ(cut_segment(c.a, c.b, &p0, &p1), c.kept) << c.a.x << "," << c.a.y;
        if (!c.kept) {
            EXPECT_EQ(p0.x, 7);  // left alone
            continue;
        }
        EXPECT_EQ(p0.x, c.p0.x) << c.a.x << "," << c.a.y;
        EXPECT_EQ(p0.y, c.p0.y) << c.a.x << "," << c.a.y;
        EXPECT_EQ(p1.x, c.p1.x) << c.a.x << "," << c.a.y;
        // The cut y of a slanted segment may round either way, hence the tolerance of one pixel.
        EXPECT_NEAR(p1.y, c.p1.y, 1) << c.a.x << "," << c.a.y;
    }
}

TEST(PixelSegmentTest, GuardMembership) {
    // The edge itself belongs to the guard.
    EXPECT_TRUE(pixel_point_in_guard({kPixelGuard, -kPixelGuard}));
    EXPECT_FALSE(pixel_point_in_guard({kPixelGuard * 1.01, 0}));
    EXPECT_FALSE(pixel_point_in_guard({NAN, 0}));
    EXPECT_FALSE(pixel_point_in_guard({0, -INFINITY}));
}

}  // namespace
