// The basins of the two superattracting cycles of a mating's map.
#include "commands/mating_basins.h"

#include <gtest/gtest.h>

#include "commands/mating_commands.h"
#include "tests/commands/mating_fixture.h"

class MatingBasins : public MatingCanvasTest {
  protected:
    // The small canvas leaves the fixture's origin (350, 400) outside it, so a test that reads
    // particular points sets its own mapping.
    MatingBasins() : MatingCanvasTest(300, 200) {}
};

TEST(BasinOf, ZSquaredSplitsAtTheUnitCircle) {
    const QuadraticMap square = normal_form_map({{0, 0}, 1}, {{0, 0}, 2});
    // |0.9 + 0.3i|^2 is 0.90, inside the circle. The same pair in chart 2 stands for its
    // reciprocal, which lies outside, hence the other basin two lines down.
    EXPECT_EQ(basin_of(square, {{0.9, 0.3}, 1}), 1);
    EXPECT_EQ(basin_of(square, {{0, 0}, 1}), 1);
    EXPECT_EQ(basin_of(square, {{0.9, 0.3}, 2}), 2);
    EXPECT_EQ(basin_of(square, {{0, 0}, 2}), 2);
    // Points of J in exact arithmetic stay on it; others near J leave it,
    // the circle being repelling.
    EXPECT_EQ(basin_of(square, {{-1, 0}, 1}), 0) << "on J: -1 -> 1 -> 1";
    EXPECT_EQ(basin_of(square, {{0, 1}, 2}), 0) << "on J: -i -> -1";
    EXPECT_EQ(basin_of(square, {{NAN, 0}, 1}), 0);
}

TEST_F(MatingBasins, EachSideReachesItsOwnCycle) {
    MatingResult r = mate_command({1, 7, 1, 3});
    // With the origin in the middle, 50 pixels to the unit show about -3 to 3 across and -2 to 2
    // down, wide enough for both basins.
    scale = 50;
    XCen = 150;
    YCen = 100;
    BasinsOutcome out = draw_mating_basins(r, false);
    ASSERT_TRUE(out.drawn) << out.message;
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(out.pixels[0] + out.pixels[1] + out.pixels[2], 300L * 200);
    EXPECT_GT(out.pixels[1], 1000);
    EXPECT_GT(out.pixels[2], 1000);
    // 0 is the rabbit's critical point; far out lies the basilica's side.
    EXPECT_EQ(canvas_.pixel(XCen, YCen), kBasinZeroColor);
    EXPECT_EQ(canvas_.pixel(0, 0), kBasinInfinityColor);
    EXPECT_NE(goingson_memory().find("\nBasins: "), std::string::npos);
    // Seen from infinity the sides change places.
    BasinsOutcome flipped = draw_mating_basins(r, true);
    EXPECT_EQ(canvas_.pixel(XCen, YCen), kBasinInfinityColor);
    EXPECT_NE(flipped.message.find("view from inf"), std::string::npos);
}

TEST_F(MatingBasins, RefusedWithoutTwoPeriodicSidesOrAMap) {
    // 1/6 doubles to 1/3 and never returns to itself, so that side has no superattracting cycle.
    // The second pair has periodic angles but gives no map.
    struct Case {
        MatingAngles angles;
        const char *why;
    } cases[] = {
        {{1, 6, 1, 3}, "periodic"},
        {{1, 7, 6, 7}, "no map"},
    };
    for (const Case &c : cases) {
        MatingResult r = mate_command(c.angles);
        // The canvas is blanked after the mating, so a 0 at its centre afterwards shows that the
        // refused call painted nothing.
        canvas_.rop(0, 0, 300, 200, kRopCopy, 0);
        BasinsOutcome out = draw_mating_basins(r, false);
        EXPECT_FALSE(out.drawn);
        EXPECT_NE(out.message.find(c.why), std::string::npos) << out.message;
        EXPECT_EQ(canvas_.pixel(150, 100), 0) << "nothing drawn";
    }
    MatingResult r = mate_command({1, 7, 1, 3});
    pw = nullptr;
    EXPECT_FALSE(draw_mating_basins(r, false).drawn);
}

TEST_F(MatingBasins, AClickStopsAfterThePixelInHand) {
    MatingResult r = mate_command({1, 7, 1, 3});
    // One poll goes with each pixel: 300 fill row 0 and 150 more reach x = 149 of row 1. Pixel
    // (149, 1) is therefore the last one drawn and (150, 1) the first left blank.
    ClickAfterHost host(450);
    drawing_host = &host;
    BasinsOutcome out = draw_mating_basins(r, false);
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.pixels[0] + out.pixels[1] + out.pixels[2], 450);
    EXPECT_NE(canvas_.pixel(149, 1), 0) << "the row in hand is drawn up to the click";
    EXPECT_EQ(canvas_.pixel(150, 1), 0);
    EXPECT_EQ(canvas_.pixel(0, 2), 0);
}
