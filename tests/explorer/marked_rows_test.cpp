/*
 * Checks how scan results reach the canvas row by row. note_marked widens a row's range of noted
 * columns; paint_marked_rows draws the filled states inside that range, one rectangle for each run
 * of one class, and then empties the notes. The tests write gp->icnt directly instead of running a
 * scan. The canvas starts in a colour no class has, so untouched pixels show, and a listener logs
 * the rectangles the surface reports.
 */
#include "explorer/marked_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "explorer/pen.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect &o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

class RectLog : public SurfaceListener {
  public:
    void surface_changed(int x, int y, int w, int h) override { rects.push_back({x, y, w, h}); }
    std::vector<Rect> rects;
};

class MarkedRows : public ExplorerTest {
  protected:
    void SetUp() override {
        ExplorerTest::SetUp();
        gp->icnt2color[kNearClass] = kExplorerInk;
        gp->icnt2color[kFarClass] = kExplorerBackground;
        // The canvas is filled before the listener is set, so that the log holds only what the
        // test paints.
        surface->rop(0, 0, 601, 601, kRopCopy, kOther);
        surface->set_listener(&log);
    }
    void TearDown() override {
        // log belongs to this class and is destroyed before the base's surface, so the surface
        // must let go of it first.
        surface->set_listener(nullptr);
        ExplorerTest::TearDown();
    }
    void set_states(int i1, int i2, int j, int state) {
        // Both end columns are included. The row length is fixed at 601, the side the base SetUp
        // makes.
        for (int i = i1; i <= i2; ++i) gp->icnt[i + 601 * j] = static_cast<unsigned char>(state);
    }
    static constexpr int kOther = 5;  // a colour no class has
    RectLog log;
};

TEST_F(MarkedRows, RunsOfFilledStatesInTheNotedColumnsOnly) {
    set_states(2, 4, 3, kNearClass);
    set_states(6, 15, 3, kFarClass);
    set_states(16, 16, 3, kNearClass);
    set_states(18, 18, 3, kNearClass);  // filled, beyond the noted columns
    set_states(0, 600, 7, kNearClass);  // filled, not noted
    // The three notes join into one range, columns 2 to 16. Columns 11 to 15 are in none of the
    // notes but lie inside the range, so they are painted too.
    note_marked(gp, 4, 10, 3);
    note_marked(gp, 2, 3, 3);
    note_marked(gp, 16, 16, 3);
    paint_marked_rows(gp);

    const int expected[] = {kOther,
                            kOther,
                            kExplorerInk,
                            kExplorerInk,
                            kExplorerInk,
                            kOther,  // unfilled: keeps what it shows
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            kExplorerInk,
                            kOther,
                            kOther};
    for (int i = 0; i < 19; ++i) EXPECT_EQ(surface->pixel(i, 3), expected[i]) << i;
    EXPECT_EQ(surface->pixel(300, 7), kOther);
    // One rectangle for each run of one class.
    EXPECT_EQ(log.rects, (std::vector<Rect>{{2, 3, 3, 1}, {6, 3, 10, 1}, {16, 3, 1, 1}}));

    // The notes are forgotten: painting again changes nothing.
    for (int j = 0; j < 601; ++j) ASSERT_GT(gp->marked_first[j], gp->marked_last[j]) << j;
    log.rects.clear();
    paint_marked_rows(gp);
    EXPECT_TRUE(log.rects.empty());
}

// Runs of every length around the eight bytes compared at a time, whole
// rows, and runs ending at the last column.
TEST_F(MarkedRows, RunsOfAnyLength) {
    // The lengths add up to 601, a whole row, and the classes alternate so that neighbouring runs
    // cannot merge.
    const int lengths[] = {1, 7, 8, 9, 15, 16, 17, 1, 1, 64, 65, 2, 3, 200, 192};
    int i = 0, cls = kNearClass;
    std::vector<Rect> runs;
    for (int length : lengths) {
        set_states(i, i + length - 1, 300, cls);
        runs.push_back({i, 300, length, 1});
        i += length;
        cls = cls == kNearClass ? kFarClass : kNearClass;
    }
    ASSERT_EQ(i, 601);
    set_states(0, 600, 0, kFarClass);
    note_marked(gp, 0, 600, 300);
    note_marked(gp, 0, 600, 0);
    paint_marked_rows(gp);
    // Rows are painted from the top, so row 0 comes first although it was noted last.
    runs.insert(runs.begin(), Rect{0, 0, 601, 1});
    EXPECT_EQ(log.rects, runs);
    for (int x = 0; x < 601; ++x) {
        ASSERT_EQ(surface->pixel(x, 300), gp->icnt[x + 601 * 300] == kNearClass ? kExplorerInk : 0)
            << x;
        ASSERT_EQ(surface->pixel(x, 0), 0) << x;
    }
}

TEST_F(MarkedRows, NoSurfaceForgetsTheNotes) {
    // Only the pen loses the surface; the fixture still owns it, so its pixels can be read below.
    M_pw = nullptr;
    set_states(0, 9, 4, kNearClass);
    note_marked(gp, 0, 9, 4);
    paint_marked_rows(gp);
    EXPECT_GT(gp->marked_first[4], gp->marked_last[4]);
    EXPECT_EQ(surface->pixel(5, 4), kOther);
    EXPECT_TRUE(log.rects.empty());
}

TEST_F(MarkedRows, RestartForgetsTheNotes) {
    note_marked(gp, 3, 9, 4);
    restart_scan(gp);
    EXPECT_GT(gp->marked_first[4], gp->marked_last[4]);
}

}  // namespace
