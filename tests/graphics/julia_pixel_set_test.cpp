/*
 * Checks that a pixel set reports a position as new only on its first insert, counts distinct
 * positions and starts afresh after clear.
 */
#include "graphics/julia_pixel_set.h"

#include <gtest/gtest.h>

namespace {

TEST(JuliaPixelSet, EachPositionIsNewOnceOnAndOffTheCanvas) {
    JuliaPixelSet set;
    const int positions[][2] = {{0, 0},      {1499, 1499},   {1500, 0},   {-1, 5},
                                {-32768, 7}, {32767, 32767}, {700, 1499}, {0, -32768}};
    for (const auto &p : positions) EXPECT_TRUE(set.insert(p[0], p[1])) << p[0] << "," << p[1];
    for (const auto &p : positions) EXPECT_FALSE(set.insert(p[0], p[1])) << p[0] << "," << p[1];
    EXPECT_EQ(set.size(), 8);
    // Neighbours are other pixels (no aliasing of x and y).
    EXPECT_TRUE(set.insert(1, 0));
    // With (1500, 0) already in, an index x + 1500 * y would be 1500 for both.
    EXPECT_TRUE(set.insert(0, 1));
    EXPECT_TRUE(set.insert(7, -32768));
    set.clear();
    EXPECT_EQ(set.size(), 0);
    // One position from each side of zero must be new again.
    EXPECT_TRUE(set.insert(0, 0));
    EXPECT_TRUE(set.insert(-1, 5));
}

}  // namespace
