/*
 * Puts the PostScript spool through press-and-release cycles and compares the saved bytes, the log
 * and the globals ps_spooling and output with what they should be. A typical test starts a spool
 * on a name from temp_file, sends records, stops it and reads the file back, because the new
 * contents stand under that name only after the stop. Other tests cover a start that is refused
 * and a stop that cannot finish. One goes on to a rendered page and holds its pixels against the
 * legs.
 */
#include "graphics/main_spool.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "graphics/atomic_file.h"
#include "graphics/file_path.h"
#include "tests/graphics/main_canvas_fixture.h"
#include "tests/graphics/png_fixture.h"

namespace {

using MainSpoolTest = MainCanvasTest;

// The exact opening of a spool. In ln, moveto takes the top two numbers and lineto the two below
// them, so "10 20 30 40 ln" strokes from (30, 40) to (10, 20). The scale of one half brings 1500
// canvas units down to the 750 points of the page.
const std::string kProlog =
    "%!\n"
    "/ln { % stack x y z w=> -- \n"
    "       newpath\n"
    "       moveto\n"
    "       lineto\n"
    "       stroke } def\n"
    " 0.500000 0.500000  scale\n";

bool exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

TEST_F(MainSpoolTest, PressAndReleaseGiveTheEmptyPage) {
    const std::string path = temp_file("empty.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    EXPECT_EQ(ps_spooling, 1);
    EXPECT_NE(output, nullptr);
    ps_spool_stop();
    EXPECT_EQ(ps_spooling, 0);
    EXPECT_EQ(output, nullptr);
    // The sizes, 120 and 120 + 9 = 129, are checked apart from the text because an edit to kProlog
    // would change the expected text along with it.
    EXPECT_EQ(kProlog.size(), 120u);
    const std::string text = read_file(path);
    EXPECT_EQ(text, kProlog + "\nshowpage");
    EXPECT_EQ(text.size(), 129u);
    // The log tells where the file went: its full path, at start and end.
    const std::string full = full_path(path);
    EXPECT_EQ(full[0], '/');
    EXPECT_EQ(goingson_memory(), "\nPostScript spool: writing \"" + full +
                                     "\"\nPostScript spool: \"" + full + "\" written");
}

TEST_F(MainSpoolTest, AnExistingFileIsKeptAsNameTildeAndTheLogSaysSo) {
    const std::string path = temp_file("kept.ps");
    std::remove((path + "~").c_str());
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    ps_record(1, 2, 3, 4);
    ASSERT_TRUE(ps_spool_stop());
    const std::string first = read_file(path);
    // Empties the log, so the message about the kept file must come from the second spool.
    goingson_reset();
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    // Until the new file is whole the old one is untouched.
    EXPECT_EQ(read_file(path), first);
    ASSERT_TRUE(ps_spool_stop());
    EXPECT_EQ(read_file(path), kProlog + "\nshowpage");
    EXPECT_EQ(read_file(path + "~"), first);
    EXPECT_NE(goingson_memory().find("; the earlier file is kept as \"" + full_path(path) + "~\""),
              std::string::npos)
        << goingson_memory();
    std::remove((path + "~").c_str());
}

TEST_F(MainSpoolTest, AFullDiskLeavesTheOldFileAndSaysWhy) {
    const std::string path = temp_file("full.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    ASSERT_TRUE(ps_spool_stop());
    const std::string old = read_file(path);
    std::remove((path + "~").c_str());
    atomic_file_set_write_limit_for_tests(4096);
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    // The shortest record, "0 0 0 0 ln" with its newline and space, is 12 bytes, so 5000 of them
    // come to at least 60000, far past the limit of 4096.
    for (int i = 0; i < 5000; ++i) ps_record(i, i, i, i);
    std::string reason;
    EXPECT_FALSE(ps_spool_stop(&reason));
    atomic_file_set_write_limit_for_tests(-1);
    EXPECT_NE(reason.find("could not finish writing \"" + full_path(path) +
                          "\": " + std::strerror(ENOSPC)),
              std::string::npos)
        << reason;
    EXPECT_EQ(read_file(path), old);
    EXPECT_FALSE(exists(path + "~"));
    // First and last match coincide, so the failed spool has added no second success line to that
    // of the first.
    EXPECT_EQ(goingson_memory().find(" written"), goingson_memory().rfind(" written"));
}

TEST_F(MainSpoolTest, RecordsFollowTheProlog) {
    const std::string path = temp_file("records.ps");
    ps_record(1, 2, 3, 4);  // not spooling: goes nowhere
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    ps_record(10, 20, 30, 40);
    // The lowest int is written as a difference because 2147483648 does not fit an int.
    ps_record(-5, 0, 2147483647, -2147483647 - 1);
    ps_spool_stop();
    ps_record(1, 2, 3, 4);
    // Each record ends in a newline and a space, so the space before the trailer's newline belongs
    // to the last record; the empty page has none.
    EXPECT_EQ(read_file(path),
              kProlog + "10 20 30 40 ln\n -5 0 2147483647 -2147483648 ln\n \nshowpage");
}

TEST_F(MainSpoolTest, PressingAgainStartsANewFile) {
    const std::string path = temp_file("again.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    ps_record(1, 2, 3, 4);
    ps_spool_stop();
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    ps_spool_stop();
    EXPECT_EQ(read_file(path), kProlog + "\nshowpage");
    ps_spool_stop();  // a second release changes nothing
    EXPECT_EQ(read_file(path), kProlog + "\nshowpage");
}

TEST_F(MainSpoolTest, StartingWhileSpoolingFinishesTheOpenFile) {
    const std::string first = temp_file("first.ps"), second = temp_file("second.ps");
    ASSERT_TRUE(ps_spool_start(first.c_str()));
    ps_record(1, 2, 3, 4);
    ASSERT_TRUE(ps_spool_start(second.c_str()));
    // No stop has been called yet: the second start alone must have completed this file, trailer
    // included.
    EXPECT_EQ(read_file(first), kProlog + "1 2 3 4 ln\n \nshowpage");
    ps_spool_stop();
    EXPECT_EQ(read_file(second), kProlog + "\nshowpage");
}

TEST_F(MainSpoolTest, DefaultFileIsPlexaPsInTheWorkingDirectory) {
    const std::string dir = temp_file("cwd");
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    // Nothing from here to the chdir back can leave the test early; results are kept in variables
    // and checked once the working directory is restored.
    const bool started = ps_spool_start();
    ps_spool_stop();
    const std::string text = read_file("plexa.ps");
    std::remove("plexa.ps");
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir.c_str());
    EXPECT_TRUE(started);
    EXPECT_EQ(text, kProlog + "\nshowpage");
}

TEST_F(MainSpoolTest, UnwritableFileIsReportedAndNothingIsWritten) {
    const struct {
        std::string path;
        // The errno whose text the log must hold; 0 leaves the reason unchecked.
        int err;
    } cases[] = {
        {"/nonexistent-plexas-dir/plexa.ps", ENOENT},
        {temp_file("missing") + "/deeper/plexa.ps", ENOENT},
        {"/proc/plexa.ps", 0},  // refused by the kernel, whatever the reason
        {"", ENOENT},
    };
    for (const auto &c : cases) {
        goingson_reset();
        std::string reason;
        EXPECT_FALSE(ps_spool_start(c.path.c_str(), &reason)) << c.path;
        EXPECT_EQ(ps_spooling, 0);
        EXPECT_EQ(output, nullptr);
        ps_record(1, 2, 3, 4);  // must not crash or write anywhere
        ps_spool_stop();
        EXPECT_FALSE(!c.path.empty() && exists(c.path)) << c.path;
        const std::string log = goingson_memory();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The path appears as it was given, not made full.
        EXPECT_EQ(log.rfind("\nPostScript spool: cannot open \"" + c.path + "\": ", 0), 0u) << log;
        EXPECT_EQ("\n" + reason, log);  // the caller gets the line the log got
        if (c.err) {
            EXPECT_NE(log.find(std::strerror(c.err)), std::string::npos) << log;
        }
    }
}

TEST_F(MainSpoolTest, NullPathIsReported) {
    EXPECT_FALSE(ps_spool_start(nullptr));
    EXPECT_EQ(ps_spooling, 0);
    EXPECT_NE(goingson_memory().find("cannot open"), std::string::npos);
}

// On Linux /dev/full opens normally but refuses writes with ENOSPC, so the start succeeds and the
// failure is reported at the stop. The flag and the stream must be cleared even then.
TEST_F(MainSpoolTest, WriteFailureIsReportedWhenTheFileIsClosed) {
    if (!exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(ps_spool_start("/dev/full"));
    for (int i = 0; i < 2000; ++i) ps_record(i, i, i, i);
    std::string reason;
    EXPECT_FALSE(ps_spool_stop(&reason));
    EXPECT_NE(goingson_memory().find("\n" + reason), std::string::npos) << reason;
    EXPECT_EQ(ps_spooling, 0);
    EXPECT_EQ(output, nullptr);
    const std::string log = goingson_memory();
    EXPECT_NE(log.find("could not finish writing \"/dev/full\": "), std::string::npos) << log;
    EXPECT_NE(log.find(std::strerror(ENOSPC)), std::string::npos) << log;
}

// Distance from p to the segment a-b.
double distance_to_segment(double px, double py, Pixel a, Pixel b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // t is the place along a-b nearest to p, held to 0..1 so that points beyond an end measure to
    // that end. For a = (0, 0) and b = (10, 0), the point (13, 4) gives t = 1.3, held to 1, and
    // distance 5. A segment of no length takes t = 0, which avoids dividing by zero.
    double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

TEST_F(MainSpoolTest, SpooledPlexaRendersWithInkWhereTheLegsAre) {
    if (std::system("command -v gs >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Ghostscript is not installed";
    build_startup_plexa();
    const std::string ps = temp_file("plexa.ps"), png = temp_file("plexa.png");
    ASSERT_TRUE(ps_spool_start(ps.c_str()));
    draw_plexa(sp, XCen, YCen, scale);
    ps_spool_stop();
    // A 750 x 800 point page at 72 dpi: one image pixel is two canvas pixels,
    // and image row r shows canvas y = 2r - 800 (file y = 800 - canvas y).
    const std::string command =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pngmono -r72 -g750x800 -sOutputFile='" + png +
        "' '" + ps + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    MonoImage page;
    std::string why;
    // With zlib an unreadable page is a failure; without it the reader cannot succeed, so the test
    // is skipped.
    if (!read_mono_png(png, &page, &why)) {
#ifdef PLEXAS_HAVE_ZLIB
        FAIL() << why;
#else
        GTEST_SKIP() << why;
#endif
    }
    ASSERT_EQ(page.width, 750);
    ASSERT_EQ(page.height, 800);

    std::vector<std::pair<Pixel, Pixel>> segments;
    for (long j = 0; j < sp.length[0]; ++j) {
        const node *n = sp.rays[0][j]->ray;
        // A leg of n nodes gives n - 2 segments, as in draw_ray: the stretch to the far end is not
        // drawn.
        for (int i = 0; i + 2 < sp.rays[0][j]->length; ++i, n = n->next)
            segments.push_back({map_to_canvas(n->node, XCen, YCen, scale),
                                map_to_canvas(n->next->node, XCen, YCen, scale)});
    }
    auto ink_near = [&](double cx, double cy) {
        // Canvas (100, -600) falls on image pixel (50, 100). Its eight neighbours count too, which
        // leaves room for rounding in the renderer.
        const int x = int(cx / 2), y = int((cy + 800) / 2);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (page.ink(x + dx, y + dy)) return true;
        return false;
    };
    // Ink along every leg on the page...
    long checked = 0;
    for (const auto &s : segments) {
        const double len = std::hypot(s.second.x - s.first.x, s.second.y - s.first.y);
        // Steps of 8 canvas pixels: a segment 160 long advances t by 0.05. One shorter than 8
        // advances by 1, so just its two ends are looked at.
        for (double t = 0; t <= 1; t += 8 / std::max(len, 8.0)) {
            const double cx = s.first.x + t * (s.second.x - s.first.x);
            const double cy = s.first.y + t * (s.second.y - s.first.y);
            // Leaves out points off the page or within 4 canvas pixels, two image pixels, of its
            // edge.
            if (cx < 4 || cx > 1496 || cy < -796 || cy > 796) continue;
            EXPECT_TRUE(ink_near(cx, cy)) << "no ink on a leg at canvas " << cx << "," << cy;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    // ...and none well away from the legs.
    long blank = 0;
    for (int y = 2; y < 800; y += 20)
        for (int x = 2; x < 750; x += 20) {
            const double cx = 2.0 * x + 1, cy = 2.0 * y + 1 - 800;
            double nearest = 1e30;
            for (const auto &s : segments)
                nearest = std::min(nearest, distance_to_segment(cx, cy, s.first, s.second));
            // Points within 8 canvas pixels, four image pixels, of a leg may rightly have ink from
            // it and are not judged.
            if (nearest < 8) continue;
            EXPECT_FALSE(page.ink(x, y)) << "ink away from the legs at canvas " << cx << "," << cy;
            ++blank;
        }
    // The grid has 40 rows of 38 points, 1520 in all; this bound keeps the loop from passing with
    // hardly a point judged.
    EXPECT_GT(blank, 1000);
}

// An unfinished spool is not a picture: the reset discards it, where it
// once left the prolog without its trailer under the file's name.
TEST_F(MainSpoolTest, ResetDiscardsTheUnfinishedFile) {
    const std::string path = temp_file("reset.ps");
    // Clears the name first, so a file found at the end could only come from this spool.
    std::remove(path.c_str());
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    main_spool_reset_globals();
    EXPECT_EQ(ps_spooling, 0);
    EXPECT_EQ(output, nullptr);
    EXPECT_FALSE(exists(path));
}

}  // namespace
