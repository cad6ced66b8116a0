/*
 * Draws crosses and checks both results: the pixels on the canvas and the records in the spool
 * file.
 */
#include "graphics/canvas_stroke.h"

#include "tests/graphics/main_canvas_fixture.h"

namespace {

using CanvasStrokeTest = MainCanvasTest;

TEST_F(CanvasStrokeTest, CrossIsTwoSevenPixelStrokesAndTheirRecords) {
    const std::string path = temp_file("cross.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    draw_cross(100, 50, kRopCopy, kColorTick);
    ps_spool_stop();
    for (int k = -3; k <= 3; ++k) {
        EXPECT_EQ(canvas_.pixel(100 + k, 50), kColorTick);
        EXPECT_EQ(canvas_.pixel(100, 50 + k), kColorTick);
    }
    // Seven pixels each way with the centre shared: 7 + 7 - 1 = 13.
    EXPECT_EQ(count_ink(), 13);
    // The file counts y upward from the bottom, so row 50 becomes 800 - 50 = 750.
    EXPECT_EQ(spool_records(read_file(path)),
              (std::vector<Record>{{97, 750, 103, 750}, {100, 747, 100, 753}}));
}

TEST_F(CanvasStrokeTest, ExclusiveOrCrossLeavesItsCentreAsItWas) {
    draw_cross(10, 10, kRopXor, 3);
    EXPECT_EQ(canvas_.pixel(10, 10), 0);  // drawn by both strokes
    // The second stroke cancels the first at the centre, leaving 14 - 2 = 12.
    EXPECT_EQ(count_color(3), 12);
}

TEST_F(CanvasStrokeTest, WithoutACanvasOnlyTheFileIsWritten) {
    // Only the pointer is cleared; canvas_ still exists, so count_ink can show that nothing was
    // drawn on it.
    pw = nullptr;
    const std::string path = temp_file("nocanvas.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    canvas_vector(0, 0, 10, 10, kRopCopy, 1);
    draw_cross(0, 0, kRopCopy, 1);
    ps_spool_stop();
    EXPECT_EQ(spool_records(read_file(path)).size(), 2u);
    EXPECT_EQ(count_ink(), 0);
}

}  // namespace
