// Mark Orbit (HilightNextRay).
#include "graphics/ray_drawing.h"

#include "tests/graphics/main_canvas_fixture.h"

namespace {

struct LegId {
    int crit;
    int index;
};

class MarkOrbitTest : public MainCanvasTest {
  protected:
    // The pixels these legs cover when drawn thick (1 where covered).
    std::vector<uint8_t> highlight_of(const std::vector<LegId> &legs) {
        Surface scratch(kMainCanvasSide, kMainCanvasSide);
        pw = &scratch;
        PenSize = 3;
        for (const LegId &l : legs) draw_ray(sp.rays[l.crit][l.index], XCen, YCen, scale);
        PenSize = 1;
        pw = &canvas_;
        std::vector<uint8_t> mask(scratch.bits(),
                                  scratch.bits() + kMainCanvasSide * kMainCanvasSide);
        for (uint8_t &m : mask) m = m != 0;
        return mask;
    }
    // `picture` with the highlight of `mask` painted on it.
    static std::vector<uint8_t> painted(std::vector<uint8_t> picture,
                                        const std::vector<uint8_t> &mask) {
        for (size_t k = 0; k < picture.size(); ++k)
            if (mask[k]) picture[k] = kColorHilight;
        return picture;
    }

    struct Press {
        int hilighted;             // HilightedRay afterwards
        std::string line;          // what the press appends to the log
        std::vector<LegId> shown;  // the legs highlighted afterwards
    };
    // Presses Mark Orbit once per row and checks the log, the index and that
    // the canvas is the starting picture with exactly the new highlight on it.
    void press_through(const std::vector<Press> &presses) {
        const std::vector<uint8_t> base = snapshot();
        for (size_t k = 0; k < presses.size(); ++k) {
            const Press &p = presses[k];
            goingson_reset();
            HilightNextRay();
            EXPECT_EQ(goingson_memory(), p.line) << "press " << k + 1;
            EXPECT_EQ(HilightedRay, p.hilighted) << "press " << k + 1;
            EXPECT_EQ(PenMode, kRopCopy);
            EXPECT_EQ(PenSize, 1);
            const std::vector<uint8_t> h = highlight_of(p.shown);
            // The old highlight is gone to the pixel; the new one stands in
            // its own colour over the legs.
            EXPECT_EQ(differing_pixels(snapshot(), painted(base, h)), 0) << "press " << k + 1;
            EXPECT_GT(differing_pixels(h, std::vector<uint8_t>(h.size(), 0)), 100)
                << "press " << k + 1;
        }
    }
};

TEST_F(MarkOrbitTest, StartUpPlexaWalksItsOrbitAndCyclesFromThePivot) {
    build_startup_plexa();
    ASSERT_EQ(sp.length[0], 5);
    ASSERT_EQ(sp.pivot[0], 3);
    draw_plexa(sp, XCen, YCen, scale);
    press_through({
        {0, "1/12\n", {{0, 1}, {0, 0}}},  // the first press shows the leg at 7/12 too
        {1, "7/12\n", {{0, 1}}},
        {2, "1/6\n", {{0, 2}}},
        {3, "Pivot=1/3\n", {{0, 3}}},
        {4, "2/3\n", {{0, 4}}},
        {3, "Pivot=1/3\n", {{0, 3}}},
        {4, "2/3\n", {{0, 4}}},
        {3, "Pivot=1/3\n", {{0, 3}}},
    });
}

TEST_F(MarkOrbitTest, PivotAtLegZeroIsMarkedOnTheFirstPress) {
    // Angle 2/7: legs 1/7, 9/14, 2/7, 4/7, closing on leg 0.
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 2, 9, 14, 0, 0, 1);
    ASSERT_EQ(sp.pivot[0], 0);
    press_through({
        {0, "Pivot=1/7\n", {{0, 1}, {0, 0}}},
        {1, "9/14\n", {{0, 1}}},
        {2, "2/7\n", {{0, 2}}},
        {3, "4/7\n", {{0, 3}}},
        {0, "Pivot=1/7\n", {{0, 1}, {0, 0}}},
    });
}

TEST_F(MarkOrbitTest, TwoCriticalPointsRunOverBothOrbitsAndWrap) {
    // Two orbits that stay apart: 1/7, 2/7, 4/7 closing on leg 0 and 1/5, 3/5
    // closing on its leg 1.
    sp.Num_Crit_Pts = 2;
    sp.Second_Hits_First = 0;
    const long nums[2][3] = {{1, 2, 4}, {1, 3, 0}};
    sp.den[0] = 7;
    sp.den[1] = 5;
    sp.length[0] = 3;
    sp.length[1] = 2;
    sp.pivot[0] = 0;
    sp.pivot[1] = 1;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < sp.length[k]; ++i) {
            sp.num[k][i] = nums[k][i];
            sp.rays[k][i] = make_initial_leg(nums[k][i], sp.den[k]);
        }
    press_through({
        {0, "Pivot=1/7\n", {{0, 1}, {0, 0}}},
        {1, "2/7\n", {{0, 1}}},
        {2, "4/7\n", {{0, 2}}},
        {3, "1/5\n", {{1, 1}, {1, 0}}},  // leg 0 of the second orbit comes with its leg 1
        {4, "Pivot=3/5\n", {{1, 1}}},
        {0, "Pivot=1/7\n", {{0, 1}, {0, 0}}},
    });
}

TEST_F(MarkOrbitTest, SecondOrbitHittingTheFirstMarksBothPivotsOnTheFirstOrbit) {
    d = 3;
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, 1, 4, 9, 2, 5, 9);
    ASSERT_EQ(sp.Second_Hits_First, 1);
    press_through({
        {0, "1/9\n", {{0, 1}, {0, 0}}},
        {1, "4/9\n", {{0, 1}}},
        {2, "1/3\n", {{0, 2}}},
        {3, "Pivot1=Pivot0=0/1\n", {{0, 3}}},
        {4, "2/9\n", {{1, 1}, {1, 0}}},
        {5, "5/9\n", {{1, 1}}},
        {6, "2/3\n", {{1, 2}}},
        {0, "1/9\n", {{0, 1}, {0, 0}}},
    });
}

TEST_F(MarkOrbitTest, AfterClearTheNextPressShowsOnlyTheNewHighlight) {
    build_startup_plexa();
    draw_plexa(sp, XCen, YCen, scale);
    HilightNextRay();
    HilightNextRay();  // leg 1 marked
    clear_proc();
    HilightNextRay();  // nothing of leg 1 is left to erase; leg 2 shows
    EXPECT_EQ(differing_pixels(snapshot(),
                               painted(std::vector<uint8_t>(kMainCanvasSide * kMainCanvasSide, 0),
                                       highlight_of({{0, 2}}))),
              0);
    EXPECT_EQ(HilightedRay, 2);
}

TEST_F(MarkOrbitTest, SpoolGetsTheStrokesOfTheErasedAndTheNewHighlight) {
    build_startup_plexa();
    HilightNextRay();
    const std::string path = temp_file("mark.ps");
    ASSERT_TRUE(ps_spool_start(path.c_str()));
    HilightNextRay();  // erase legs 1 and 0, show leg 1
    ps_spool_stop();
    long segments = 0;
    for (int i : {1, 0, 1}) segments += sp.rays[0][i]->length - 2;
    EXPECT_EQ(long(spool_records(read_file(path)).size()), 7 * segments);
}

TEST_F(MarkOrbitTest, HighlightStandsOutOverEveryStrokeOfItsLeg) {
    build_startup_plexa();
    draw_plexa(sp, XCen, YCen, scale);
    HilightNextRay();
    HilightNextRay();  // leg 1 alone
    const std::vector<uint8_t> mask = highlight_of({{0, 1}});
    long covered = 0;
    for (size_t k = 0; k < mask.size(); ++k)
        if (mask[k]) {
            ++covered;
            EXPECT_EQ(canvas_.bits()[k], kColorHilight) << "no stroke cancels another";
        }
    EXPECT_GT(covered, 3 * (sp.rays[0][1]->length - 2)) << "thicker than a plain leg";
}

TEST_F(MarkOrbitTest, PlexaWithoutLegsIsLeftAlone) {
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 1, 599, 0, 0, 1);  // ORBIT TOO LONG: no legs
    ASSERT_EQ(sp.length[0], 0);
    for (int n : {1, 0, 2}) {
        sp.Num_Crit_Pts = n;
        goingson_reset();
        HilightNextRay();
        EXPECT_EQ(goingson_memory(), "");
        EXPECT_EQ(HilightedRay, -1);
        EXPECT_EQ(count_ink(), 0);
        EXPECT_EQ(PenMode, kRopCopy);
        EXPECT_EQ(PenSize, 1);
    }
}

TEST_F(MarkOrbitTest, IndexLeftFromAnotherPlexaStartsOverWithoutErasing) {
    build_startup_plexa();
    for (int stale : {17, -5}) {
        clear_proc();
        HilightedRay = stale;
        goingson_reset();
        HilightNextRay();
        EXPECT_EQ(goingson_memory(), "1/12\n");
        EXPECT_EQ(HilightedRay, 0);
        EXPECT_EQ(differing_pixels(snapshot(), painted(std::vector<uint8_t>(
                                                           kMainCanvasSide * kMainCanvasSide, 0),
                                                       highlight_of({{0, 1}, {0, 0}}))),
                  0);
    }
}

TEST_F(MarkOrbitTest, WithoutACanvasOnlyTheLogAndTheIndexMove) {
    build_startup_plexa();
    pw = nullptr;
    HilightNextRay();
    HilightNextRay();
    EXPECT_EQ(goingson_memory().substr(goingson_memory().size() - 10), "1/12\n7/12\n");
    EXPECT_EQ(HilightedRay, 1);
}

}  // namespace
