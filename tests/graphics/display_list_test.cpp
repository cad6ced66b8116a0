// The display list keeps the picture a Surface shows.
#include "graphics/display_list.h"

#include "tests/graphics/main_canvas_fixture.h"

#include "graphics/julia_routines.h"

namespace {

// Draws the list's strokes onto a fresh surface of the same size.
std::vector<uint8_t> replayed(const DisplayList &list, int w, int h) {
    Surface s(w, h);
    list.for_each([&s](const DisplayStroke &k) {
        if (k.kind == DisplayStroke::kLine)
            s.vector(k.x0, k.y0, k.x1, k.y1, k.op, k.color);
        else
            s.rop(k.x0, k.y0, k.x1, k.y1, k.op, k.color);
    });
    return std::vector<uint8_t>(s.bits(), s.bits() + static_cast<size_t>(w) * h);
}

TEST(DisplayList, KeepsThePictureNotTheHistory) {
    Surface s(50, 40);
    DisplayList list;
    s.set_display_list(&list);
    s.rop(0, 0, 50, 40, kRopCopy, 0);  // Clear
    EXPECT_EQ(list.size(), 1);
    s.vector(1, 1, 30, 20, kRopCopy, 1);
    s.vector(1, 1, 30, 20, kRopCopy, 1);  // the same ink again: nothing new
    s.rop(5, 5, 2, 1, kRopCopy, 1);
    s.rop(5, 5, 2, 1, kRopCopy, 1);
    EXPECT_EQ(list.size(), 3);
    s.vector(0, 10, 49, 10, kRopXor, 1);  // a highlight on ...
    EXPECT_EQ(list.size(), 4);
    s.vector(0, 10, 49, 10, kRopXor, 1);  // ... and off again
    s.rop(3, 3, 4, 4, kRopInvert, 0);
    s.rop(3, 3, 4, 4, kRopInvert, 0);
    EXPECT_EQ(list.size(), 3);
    s.vector(2, 2, 2, 2, kRopXor, 3);  // a different stroke stays
    EXPECT_EQ(list.size(), 4);
    // A rectangle over the whole surface, even reaching past it, clears.
    s.rop(-5, -5, 100, 100, kRopCopy, 0);
    EXPECT_EQ(list.size(), 1);
    // One that leaves a row out does not.
    s.rop(0, 1, 50, 39, kRopCopy, 0);
    EXPECT_EQ(list.size(), 2);
    s.set_display_list(nullptr);
    s.vector(0, 0, 9, 9, kRopCopy, 1);
    EXPECT_EQ(list.size(), 2);
}

using DisplayListCanvasTest = MainCanvasTest;

TEST_F(DisplayListCanvasTest, ReplayingTheListGivesTheCanvasPixelForPixel) {
    DisplayList list;
    canvas_.set_display_list(&list);
    build_startup_plexa();
    clear_proc();
    showticks = 1;
    draw_plexa(sp, XCen, YCen, scale);
    HilightNextRay();  // the highlight of one leg on ...
    HilightNextRay();  // ... moved to the next
    const long before_julia = list.size();
    julia_depth = 20000.0;
    DoJulia();
    EXPECT_EQ(differing_pixels(replayed(list, kMainCanvasSide, kMainCanvasSide), snapshot()), 0);
    EXPECT_LT(list.size() - before_julia, julia_points_visited / 2)
        << "revisited pixels are kept once";
    clear_proc();
    EXPECT_EQ(list.size(), 1);
    canvas_.set_display_list(nullptr);
}

}  // namespace
