/*
 * Checks the PostScript spool, which records pen strokes in a file while they are also drawn on
 * the canvas. Starting it points line_to_routine at ps_line_to; stopping it writes the trailer,
 * puts the file in place and points the routine back at line_to. Most tests start a spool, draw
 * through the pen, a disk or a whole scan, and compare the text between prolog and trailer. The
 * others cover failed writes, the kept earlier file and the page scale.
 */
#include "explorer/explorer_spool.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <string>

#include "engine/goingson.h"
#include "explorer/c_marker.h"
#include "explorer/disk_scan.h"
#include "explorer/explorer_commands.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "explorer/zoom_box.h"
#include "graphics/atomic_file.h"
#include "graphics/file_path.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

// The page is moved in by 18 points and scaled by 559/601 so that the
// 601-unit frame fits A4 and US Letter (it was " 1.000000 1.000000  scale",
// 6 points wider than A4); the records keep their canvas units.
const char kProlog[] =
    "%!\n%BoundingBox: 0 601 0 601 scale\n\n/ln { % stack x y z w=> -- \n"
    "       newpath\n       moveto\n       lineto\n       stroke } def\n"
    " 18 18 translate\n"
    " 0.930116 0.930116  scale\n";

class ExplorerSpool : public ExplorerTest {
  protected:
    void SetUp() override {
        ExplorerTest::SetUp();
        path = scratch_path("plexa1.ps");
        std::remove(path.c_str());
        // fill_disk takes its colour from the class. prepare_compute sets these two entries, but
        // some tests here draw disks without calling it.
        gp->icnt2color[kNearClass] = kExplorerInk;
        gp->icnt2color[kFarClass] = kExplorerBackground;
    }
    // The segment lines written between prolog and trailer.
    std::string spooled() {
        // The new file replaces the old one only at stop, so the spool is ended before reading;
        // call this once for each start. What is returned keeps the newline and space that close
        // each record.
        EXPECT_TRUE(explorer_spool_stop());
        std::string text = read_file(path);
        std::string prolog(kProlog);
        EXPECT_EQ(text.compare(0, prolog.size(), prolog), 0) << text;
        const std::string trailer = "\nshowpage";
        EXPECT_GE(text.size(), prolog.size() + trailer.size());
        EXPECT_EQ(text.substr(text.size() - trailer.size()), trailer);
        return text.substr(prolog.size(), text.size() - prolog.size() - trailer.size());
    }
    std::string path;
};

TEST_F(ExplorerSpool, OnThenOffWritesPrologEmptyLineAndShowpage) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    EXPECT_TRUE(explorer_spooling());
    EXPECT_EQ(line_to_routine, ps_line_to);
    EXPECT_TRUE(explorer_spool_stop());
    EXPECT_FALSE(explorer_spooling());
    EXPECT_EQ(line_to_routine, line_to);
    EXPECT_EQ(read_file(path), std::string(kProlog) + "\nshowpage");
}

TEST_F(ExplorerSpool, InkSpanIsWrittenWithYFlipped) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    set_forecolor(kExplorerInk);
    set_fmode(kRopCopy);
    move_to(10, 20);
    // A canvas row y becomes 601 - y in the file, where y runs upward: row 20 is written as 581.
    line_to_routine(30, 20);
    EXPECT_EQ(surface->pixel(10, 20), kExplorerInk);
    EXPECT_EQ(surface->pixel(30, 20), kExplorerInk);
    EXPECT_EQ(cx, 30);
    EXPECT_EQ(spooled(), "10 581 30 581 ln\n ");
}

TEST_F(ExplorerSpool, OnePixelDiskIsOneUnitLong) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    fill_disk(gp, 40, 50, 0, kNearClass);
    EXPECT_EQ(cx, 40);
    // A single pixel would be a stroke of length 0, so its start is written one unit to the right,
    // 41 for 40, while the pen stays at 40. The row is 601 - 50 = 551.
    EXPECT_EQ(spooled(), "41 551 40 551 ln\n ");
}

TEST_F(ExplorerSpool, CMarkerWritesThreeLines) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    complex c = {1e-9, -1e-9};  // pixel (450, 300) of the default view
    ASSERT_EQ(xv2p(gp, c.x), 450);
    ASSERT_EQ(yv2p(gp, c.y), 300);
    draw_c_marker(gp, c);
    // The arms reach two pixels each way from (450, 300), so rows 298 and 302 become 303 and 299.
    // The third line is the centre alone, a point written one unit long.
    EXPECT_EQ(spooled(), "448 301 452 301 ln\n 450 303 450 299 ln\n 451 301 450 301 ln\n ");
    // Inverted: the arms are ink, the centre was inverted three times.
    EXPECT_EQ(surface->pixel(448, 300), 255);
    EXPECT_EQ(surface->pixel(450, 302), 255);
    EXPECT_EQ(surface->pixel(450, 300), 255);
    EXPECT_EQ(surface->pixel(453, 300), 0);
}

TEST_F(ExplorerSpool, MarkerOnlyInParameterSpace) {
    gp->pict.mode = kDynamicalSpace;
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    draw_c_marker(gp, {0, 0});
    EXPECT_EQ(spooled(), "");
    for (int y = 290; y < 310; ++y)
        for (int x = 440; x < 460; ++x) ASSERT_EQ(surface->pixel(x, y), 0);
}

TEST_F(ExplorerSpool, FarSpansAndTheZoomBoxLeaveNoTrace) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    fill_disk(gp, 100, 100, 6, kFarClass);
    fill_disk(gp, 200, 200, 0, kFarClass);
    draw_box(10, 10, 50, 50);
    EXPECT_EQ(surface->pixel(30, 10), 255);  // the box is on the canvas
    EXPECT_EQ(spooled(), "");
}

TEST_F(ExplorerSpool, NearDiskSpansAreAllSpooled) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    // Rows 100 + 0 and 100 - 0 are the same row, which is why the span from 99 to 101 is written
    // twice.
    fill_disk(gp, 100, 100, 1, kNearClass);
    // Radius 1 is a plus: the octant loop runs once, for (0, 1); the two
    // vertical arms are points, written one unit long.
    EXPECT_EQ(spooled(),
              "101 502 100 502 ln\n 101 500 100 500 ln\n 99 501 101 501 ln\n 99 501 101 501 ln\n ");
}

// While spooling, Compute draws every span of every disk in the midpoint
// circle's order, exactly as the scan stepped by hand does: the same file.
TEST_F(ExplorerSpool, SpooledComputeWritesEverySpanAsStepByStep) {
    auto spool_compute = [&](bool by_hand) {
        EXPECT_TRUE(explorer_spool_start(path.c_str()));
        // This restarts the scan on an unchanged view, so the second run begins from the same
        // state as the first.
        prepare_compute(126, {0, 0});
        if (by_hand) {
            while (!gp->pict.done) step_kqt(gp);
        } else {
            run_scan();
        }
        return spooled();
    };
    const std::string by_hand = spool_compute(true);
    const std::string computed = spool_compute(false);
    // The size check keeps two nearly empty files from passing as equal.
    EXPECT_GT(by_hand.size(), 100000u);
    EXPECT_TRUE(computed == by_hand) << computed.size() << " bytes against " << by_hand.size();
}

TEST_F(ExplorerSpool, UnwritablePathWritesNothing) {
    const std::string bad = scratch_path("no-such-folder/plexa1.ps");
    std::string message;
    EXPECT_FALSE(explorer_spool_start(bad.c_str(), &message));
    EXPECT_NE(message.find(bad), std::string::npos) << message;
    EXPECT_NE(message.find("cannot create"), std::string::npos) << message;
    EXPECT_FALSE(explorer_spooling());
    EXPECT_EQ(line_to_routine, line_to);
    set_forecolor(kExplorerInk);
    move_to(1, 1);
    line_to_routine(5, 1);  // drawn, not recorded
    EXPECT_EQ(surface->pixel(3, 1), kExplorerInk);
    // Stopping when no spool is open counts as success.
    EXPECT_TRUE(explorer_spool_stop());
}

TEST_F(ExplorerSpool, AFullDeviceIsReportedAtStop) {
    std::FILE *probe = std::fopen("/dev/full", "w");
    if (probe == nullptr) GTEST_SKIP() << "no /dev/full";
    std::fclose(probe);
    // Opening /dev/full works but writing to it fails with ENOSPC, so the start succeeds and the
    // error comes out at stop.
    ASSERT_TRUE(explorer_spool_start("/dev/full"));
    std::string message;
    EXPECT_FALSE(explorer_spool_stop(&message));
    EXPECT_NE(message.find("could not write"), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;
    EXPECT_FALSE(explorer_spooling());
}

TEST_F(ExplorerSpool, StrokesAreCutToTheFrame) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    set_forecolor(kExplorerInk);
    set_fmode(kRopCopy);
    const struct {
        int x0, y0, x1, y1;
    } strokes[] = {
        {-50, 20, 30, 20},       // runs in from the left: cut at x = 0
        {590, 40, 700, 40},      // runs out on the right: cut at x = 601
        {-90, 60, -10, 60},      // wholly outside: nothing
        {-100, 700, 700, -100},  // a diagonal, file y = x + 1: cut at x = 0 and y = 601
    };
    for (const auto &s : strokes) {
        move_to(s.x0, s.y0);
        line_to_routine(s.x1, s.y1);
    }
    // The diagonal starts at file y 601 - 700 = -99 and ends at 601 + 100 = 701, so it enters the
    // frame at (0, 1) and leaves at (600, 601). The far edge is 601, not 600, because 601 pixels
    // of one unit span 0 to 601.
    EXPECT_EQ(spooled(), "0 581 30 581 ln\n 590 561 601 561 ln\n 0 1 600 601 ln\n ");
}

TEST_F(ExplorerSpool, TheFrameFitsA4AndLetter) {
    for (int side : {100, 559, 601, 1201}) {
        const double s = explorer_page_scale(side);
        // For side 601 the scale is 559 / 601, which puts the right edge at 18 + 559 = 577 points.
        // Letter is 612 points wide, so A4 is the tighter limit.
        EXPECT_LE(kExplorerPageMargin + s * side, 595.0) << side;  // A4 is 595 points wide
        EXPECT_LE(s, 1.0);
        if (side <= 559) {
            EXPECT_EQ(s, 1.0) << side;
        }
    }
}

TEST_F(ExplorerSpool, AnExistingFileIsKeptAndTheLogNamesBoth) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    ASSERT_TRUE(explorer_spool_stop());
    const std::string first = read_file(path);
    // The log is cleared here so that it holds the second spool's lines alone.
    goingson_reset();
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    set_forecolor(kExplorerInk);
    move_to(10, 20);
    line_to_routine(30, 20);
    EXPECT_EQ(read_file(path), first);  // untouched until the new file is whole
    ASSERT_TRUE(explorer_spool_stop());
    EXPECT_EQ(read_file(path + "~"), first);
    const std::string full = full_path(path);
    EXPECT_EQ(goingson_memory(), "\nExplorer PostScript spool: writing \"" + full +
                                     "\"\nExplorer PostScript spool: \"" + full +
                                     "\" written; the earlier file is kept as \"" + full + "~\"");
    // SetUp removes path but not the kept copy, so the test does it.
    std::remove((path + "~").c_str());
}

TEST_F(ExplorerSpool, AFullDiskLeavesTheOldFile) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    ASSERT_TRUE(explorer_spool_stop());
    const std::string old = read_file(path);
    // An empty spool, 170 bytes of prolog and 9 of trailer, would fit within 200, so a whole
    // Compute is spooled to go past the limit. The -1 below lifts it again.
    atomic_file_set_write_limit_for_tests(200);
    ASSERT_TRUE(explorer_spool_start(path.c_str(), nullptr, false));
    prepare_compute(126, {0, 0});
    run_scan();
    std::string message;
    EXPECT_FALSE(explorer_spool_stop(&message));
    atomic_file_set_write_limit_for_tests(-1);
    EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;
    EXPECT_EQ(read_file(path), old);
}

TEST_F(ExplorerSpool, StartingAgainFinishesTheFirstFile) {
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    const std::string second = scratch_path("second.ps");
    ASSERT_TRUE(explorer_spool_start(second.c_str()));
    // No stop has been called yet: starting the second spool has already closed the first file
    // with its trailer and put it in place.
    EXPECT_EQ(read_file(path), std::string(kProlog) + "\nshowpage");
    EXPECT_TRUE(explorer_spool_stop());
    EXPECT_EQ(read_file(second), std::string(kProlog) + "\nshowpage");
}

}  // namespace
