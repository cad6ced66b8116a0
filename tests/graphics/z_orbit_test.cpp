/*
 * Presses the iterate and reset commands and checks their effects on the global Z, on the canvas
 * and in the PostScript spool. A point x + iy stands at pixel (350 + 180x, 400 - 180y), and the
 * spooled page turns y over as 800 minus the pixel's y. Inputs such as C, Z and PenMode are
 * globals set before the press. Where the file is checked, the spool is started before the presses
 * and stopped before the file is read.
 */
#include "graphics/z_orbit.h"

#include <cmath>

#include "tests/graphics/main_canvas_fixture.h"
#include "tests/graphics/spool_log_fixture.h"

namespace {

class ZOrbitTest : public MainCanvasTest {
  protected:
    // Is the whole ink cross centred at (x, y) on the canvas?
    bool cross_at(int x, int y) const {
        // The arms reach 3 pixels each way and share the centre, so a whole cross has 7 + 7 - 1 =
        // 13 ink pixels. It only asks for ink on the arms and does not look at the pixels around
        // them.
        for (int k = -3; k <= 3; ++k)
            if (canvas_.pixel(x + k, y) != kColorInk || canvas_.pixel(x, y + k) != kColorInk)
                return false;
        return true;
    }
};

TEST_F(ZOrbitTest, OrbitsOfZeroUnderZSquaredPlusC) {
    const struct {
        complex c;
        std::vector<complex> orbit;  // Z after each press
        std::vector<Pixel> crosses;  // where their crosses stand
    } cases[] = {
        {{-1, 0},
         {{-1, 0}, {0, 0}, {-1, 0}, {0, 0}},
         {{170, 400}, {350, 400}, {170, 400}, {350, 400}}},
        {{0, 1},
         {{0, 1}, {-1, 1}, {0, -1}, {-1, 1}, {0, -1}},
         {{350, 220}, {170, 220}, {350, 580}, {170, 220}, {350, 580}}},
    };
    for (const auto &c : cases) {
        // Clears the canvas between cases, so a cross left by the one before cannot satisfy
        // cross_at.
        clear_proc();
        Z = {0, 0};
        C = c.c;
        const std::string path = temp_file("orbit.ps");
        ASSERT_TRUE(ps_spool_start(path.c_str()));
        for (size_t k = 0; k < c.orbit.size(); ++k) {
            Z_iterate_proc();
            EXPECT_EQ(Z.x, c.orbit[k].x) << k;
            EXPECT_EQ(Z.y, c.orbit[k].y) << k;
            EXPECT_TRUE(cross_at(c.crosses[k].x, c.crosses[k].y)) << k;
        }
        ps_spool_stop();
        std::vector<Record> expected;
        // Each press writes the horizontal stroke and then the vertical one, and the records must
        // come in that order. The cross at pixel (350, 220) becomes {347, 580, 353, 580} and {350,
        // 577, 350, 583}.
        for (const Pixel &p : c.crosses) {
            expected.push_back({p.x - 3, 800 - p.y, p.x + 3, 800 - p.y});
            expected.push_back({p.x, 797 - p.y, p.x, 803 - p.y});
        }
        EXPECT_EQ(spool_records(read_file(path)), expected);
        EXPECT_EQ(log_without_spool_lines(), "");  // nothing but the spool's lines
    }
}

TEST_F(ZOrbitTest, MapIsZSquaredPlusCForEveryDegree) {
    // A degree of 3 must not change the map: (0.5 + 0.5i)^2 is 0.5i, and adding C gives 0.25,
    // whereas a cube would give -0.25i.
    d = 3;
    sp.Num_Crit_Pts = 2;
    C = {0.25, -0.5};
    Z = {0.5, 0.5};
    Z_iterate_proc();
    EXPECT_EQ(Z.x, 0.25);
    EXPECT_EQ(Z.y, 0.0);
}

TEST_F(ZOrbitTest, ResetMarksTheOriginAndTheNextPressMarksC) {
    C = {0.5, -0.25};
    Z = {3, 4};
    const std::string path = temp_file("reset.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    Z_reset_proc();
    ps_spool_stop();
    EXPECT_EQ(Z.x, 0.0);
    EXPECT_EQ(Z.y, 0.0);
    EXPECT_TRUE(cross_at(350, 400));
    EXPECT_EQ(count_ink(), 13);
    EXPECT_EQ(read_file(path).substr(120), "347 400 353 400 ln\n 350 397 350 403 ln\n \nshowpage");
    Z_iterate_proc();
    // Z was reset to 0, so the press lands on C itself: 350 + 0.5 * 180 = 440 and 400 + 0.25 * 180
    // = 445.
    EXPECT_TRUE(cross_at(440, 445));
}

TEST_F(ZOrbitTest, CrossIgnoresThePenModeAndDrawsAgainOnTheSamePoint) {
    PenMode = kRopXor;
    C = {-1, 0};
    Z_iterate_proc();
    Z_iterate_proc();
    Z_iterate_proc();  // back on -1: copy, not exclusive-or, so it stays
    EXPECT_TRUE(cross_at(170, 400));
    EXPECT_TRUE(cross_at(350, 400));
}

TEST_F(ZOrbitTest, EscapedZIsMarkedNowhere) {
    C = {1e200, 0};
    const std::string path = temp_file("escape.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    Z_iterate_proc();  // 1e200: far off the canvas
    EXPECT_EQ(Z.x, 1e200);
    Z_iterate_proc();  // overflows to infinity
    EXPECT_TRUE(std::isinf(Z.x));
    Z_iterate_proc();  // infinity times zero: not a number
    EXPECT_TRUE(std::isnan(Z.y));
    // A press that starts from a Z that is already not a number must also leave the canvas and the
    // file without a stroke.
    Z_iterate_proc();
    ps_spool_stop();
    EXPECT_EQ(count_ink(), 0);
    EXPECT_TRUE(spool_records(read_file(path)).empty());
}

TEST_F(ZOrbitTest, CrossAtTheCanvasEdgeIsDrawnAndOneBeyondItIsNot) {
    // Starting from Z = 0 makes the first press land exactly on C, so each z sets the cross's
    // place directly. At x -5 the right arm ends at -2 and misses the canvas. Near the bottom, a
    // centre at 1503 reaches up only to row 1500, which is off the canvas, while 1501 reaches row
    // 1498, which is on it.
    const struct {
        complex z;
        bool drawn;
    } cases[] = {
        {{-350.0 / 180, 0}, true},    // pixel x 0
        {{-353.0 / 180, 0}, true},    // x -3: the right arm reaches the canvas
        {{-355.0 / 180, 0}, false},   // x -5
        {{0, -1103.0 / 180}, false},  // y 1503
        {{0, -1101.5 / 180}, true},   // y 1501
        {{0, 1e9}, false},
    };
    for (const auto &c : cases) {
        clear_proc();
        C = c.z;
        Z = {0, 0};
        Z_iterate_proc();
        EXPECT_EQ(count_ink() > 0, c.drawn) << c.z.x << "," << c.z.y;
    }
}

TEST_F(ZOrbitTest, CrossOffTheCanvasStillGoesToTheFile) {
    // Z = 3i lies above the canvas (pixel y -140) but on the spooled page
    // (file y 940): the file keeps its cross, as it keeps every leg stroke.
    C = {0, 3};
    const std::string path = temp_file("above.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    Z_iterate_proc();
    ps_spool_stop();
    EXPECT_EQ(count_ink(), 0);
    const std::vector<Record> expected = {{347, 940, 353, 940}, {350, 937, 350, 943}};
    EXPECT_EQ(spool_records(read_file(path)), expected);
}

TEST_F(ZOrbitTest, WithoutACanvasOnlyTheFileGetsTheCross) {
    pw = nullptr;
    const std::string path = temp_file("nocanvas.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    Z_reset_proc();
    ps_spool_stop();
    // The two records are the two strokes of one cross; the missing canvas must not stop the spool
    // from getting them.
    EXPECT_EQ(spool_records(read_file(path)).size(), 2u);
}

}  // namespace
