#include "explorer/zoom_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "explorer/pen.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

struct BoxCase {
    int in[4];    // left, top, right, bottom as dragged
    int out[4];   // after normalize_box
    int view[4];  // after order_box
};

TEST(ZoomBox, NormalizeSquaresToTheLongerSignedExtent) {
    const BoxCase cases[] = {
        {{100, 100, 200, 150}, {100, 100, 200, 200}, {100, 100, 200, 200}},  // wider, rightward
        {{100, 100, 130, 180}, {100, 100, 180, 180}, {100, 100, 180, 180}},  // taller, downward
        {{100, 100, 150, 150}, {100, 100, 150, 150}, {100, 100, 150, 150}},  // square
        {{100, 100, 40, 120}, {100, 100, 40, 40}, {40, 40, 100, 100}},       // wider, leftward
        {{100, 100, 120, 20}, {100, 100, 20, 20}, {20, 20, 100, 100}},       // taller, upward
        {{100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}},  // a point
    };
    for (const BoxCase &t : cases) {
        int l = t.in[0], tp = t.in[1], r = t.in[2], b = t.in[3];
        normalize_box(&l, &tp, &r, &b);
        EXPECT_EQ((std::vector<int>{l, tp, r, b}),
                  (std::vector<int>{t.out[0], t.out[1], t.out[2], t.out[3]}));
        order_box(&l, &tp, &r, &b);
        EXPECT_EQ((std::vector<int>{l, tp, r, b}),
                  (std::vector<int>{t.view[0], t.view[1], t.view[2], t.view[3]}));
    }
}

using ZoomBoxDrawing = ExplorerTest;

TEST_F(ZoomBoxDrawing, OutlineInvertsAndDrawingTwiceRestores) {
    surface->rop(0, 0, 601, 601, kRopCopy, 0);
    surface->rop(20, 20, 10, 10, kRopCopy, kExplorerInk);
    std::vector<uint8_t> before(surface->bits(), surface->bits() + 601 * 601);
    draw_box(10, 15, 40, 45);
    EXPECT_EQ(surface->pixel(25, 15), 255);  // top side on white
    EXPECT_EQ(surface->pixel(10, 30), 255);  // left side
    EXPECT_EQ(surface->pixel(10, 15), 255);  // a corner: on two sides, then once more
    EXPECT_EQ(surface->pixel(40, 45), 255);
    EXPECT_EQ(surface->pixel(25, 30), 0);  // inside untouched
    draw_box(10, 15, 40, 45);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), surface->bits()));
    // The pen is not used: its state is unchanged.
    EXPECT_EQ(fcolor, 0);
    EXPECT_EQ(fmode, kRopCopy);
    EXPECT_EQ(cx, 0);
}

}  // namespace
