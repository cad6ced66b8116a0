// LIFT, Many Lifts, Lift extra Plexa and Julia Set through the real windows.
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "explorer/pen.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "graphics/ray_drawing.h"
#include "graphics/surface.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/plexa_items.h"

using LiftCommands = PlexaWindowsTest;

// Opening New 2, entering 1/7, deriving its expansion and lifting is one chain: the lifts work on
// the orbit that new2_set_rb built, so the order of presses matters.
TEST_F(LiftCommands, TutorialFindsTheRabbit) {
    press("new2_item");
    set_number("new2_num", 1);
    set_number("new2_den", 7);
    press("new2_set_rb");
    // 1/7 equals 001/(2^3 - 1) in base 2, so it is purely periodic: the leading part comes out
    // empty and the three digits repeat.
    EXPECT_EQ(text_of("new2_leading"), QString());
    EXPECT_EQ(text_of("new2_repeating"), QString("001"));
    EXPECT_EQ(text_of("new2_sector"), QString("  0,0,1"));
    EXPECT_GT(ink_pixels(pw), 0) << "legs on the canvas";
    // Five presses (45 lifts) settle C to the sixth decimal the log shows;
    // the lifts converge geometrically, a sixth press brings C within 1e-6.
    const complex rabbit = {-0.12256116687665, 0.74486176661974};
    // Nlifts still has its start value of 10, and liftN_proc lifts one time fewer, hence nine
    // lifts a press.
    for (int i = 0; i < 5; ++i) press("liftN_proc");
    complex shown = {0, 0};
    ASSERT_TRUE(last_C(goingson_text(), &shown));
    // Half a unit in the sixth decimal is 5e-7, the largest gap that rounding alone can leave
    // between the log and C.
    EXPECT_NEAR(shown.x, C.x, 5e-7) << "the log shows C rounded to six decimals";
    EXPECT_NEAR(shown.y, C.y, 5e-7);
    EXPECT_NEAR(shown.x, rabbit.x, 2e-6);
    EXPECT_NEAR(shown.y, rabbit.y, 2e-6);
    press("liftN_proc");
    ASSERT_TRUE(last_C(goingson_text(), &shown));
    EXPECT_NEAR(shown.x, rabbit.x, 1e-6);
    EXPECT_NEAR(shown.y, rabbit.y, 1e-6);
    // C is read directly here, with no rounding from the log, so the bound can be tighter than the
    // one for the shown value.
    EXPECT_NEAR(C.x, rabbit.x, 2e-7);
    EXPECT_NEAR(C.y, rabbit.y, 2e-7);
}

TEST_F(LiftCommands, FirstLiftTakesTheSliderScaleAndEndsTheHighlight) {
    // The variable starts at 180 while the slider stands at 200; the two agree after the first
    // lift.
    EXPECT_EQ(scale, 180);
    press("HilightNextRay");
    // -1 stands for no highlighted leg, so this makes sure there is a highlight for the lift to
    // end.
    EXPECT_NE(HilightedRay, -1);
    LogMark mark;
    press("lift_proc");
    EXPECT_EQ(scale, 200);
    EXPECT_EQ(HilightedRay, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "busy pointer left on";
    complex c = {0, 0};
    ASSERT_TRUE(last_C(mark.added(), &c));
    EXPECT_NEAR(c.x, C.x, 1e-6);
    EXPECT_NEAR(c.y, C.y, 1e-6);
    EXPECT_GT(ink_pixels(pw), 0);
}

TEST_F(LiftCommands, ManyLiftsLiftsOneTimeFewerThanNLifts) {
    // The dots string holds one dot per lift, so its length is nlifts - 1: nine dots for 10.
    struct Case {
        int nlifts;
        std::string dots;
    } cases[] = {{1, ""}, {2, "."}, {10, "........."}};
    for (const Case &c : cases) {
        set_number("param_Nlifts", c.nlifts);
        complex before = C;
        LogMark mark;
        press("liftN_proc");
        EXPECT_EQ(Nlifts, c.nlifts);
        std::string added = mark.added();
        // rfind with start position 0 can match nowhere but at 0, so this is a test for a prefix.
        // With nlifts 2 the added text has to begin with a newline, one dot, a newline and "C = ".
        EXPECT_EQ(added.rfind("\n" + c.dots + "\nC = ", 0), 0u) << added;
        EXPECT_EQ(occurrences(added, "C = "), 1);
        // With N lifts at 1 there are no lifts: C must stay bit for bit the same, yet it is still
        // reported and the legs are still drawn.
        if (c.nlifts == 1) {
            EXPECT_EQ(C.x, before.x);
            EXPECT_EQ(C.y, before.y);
        } else {
            EXPECT_NE(C.x, before.x);
        }
        EXPECT_GT(ink_pixels(pw), 0);
        EXPECT_EQ(HilightedRay, -1);
    }
}

TEST_F(LiftCommands, LiftExtraPlexaReportsTheRayEndAndShowsOnlyItsLegs) {
    auto *lift_item = find_control<QPushButton>("xplexa_lift_item");
    ASSERT_NE(lift_item, nullptr);
    EXPECT_FALSE(lift_item->isEnabled()) << "no extra angle yet";
    press("xplexa_item");
    press("xplexa_set_angles");
    EXPECT_TRUE(lift_item->isEnabled());
    LogMark mark;
    press("xplexa_lift_item");
    // The foot is read through this pointer on the next line, so a null has to end the test here.
    ASSERT_NE(sp1.rays[0][1], nullptr);
    complex foot = sp1.rays[0][1]->ray->node;
    char expected[300];
    // %lf prints six decimals, and the comparison below covers the whole added text, so any
    // further output from the command fails it.
    std::snprintf(expected, sizeof expected, "\nEnd of ray with angle 1/6 is (%lf,%lf)", foot.x,
                  foot.y);
    EXPECT_EQ(mark.added(), expected);
    EXPECT_EQ(HilightedRay, -1);

    // The canvas holds exactly the extra plexa's legs.
    Surface only_extra(pw->width(), pw->height());
    // draw_ray draws on the surface that the global pw points to, so pw is turned to the scratch
    // surface for the loop.
    Surface *shown = pw;
    pw = &only_extra;
    for (long i = 0; i < sp1.length[0]; ++i) draw_ray(sp1.rays[0][i], XCen, YCen, scale);
    // Restored before the next ASSERT, which would leave the test on failure with pw pointing at a
    // destroyed local.
    pw = shown;
    // Without ink here, two blank canvases would compare equal and prove nothing.
    ASSERT_GT(ink_pixels(&only_extra), 0);
    EXPECT_EQ(std::vector<uint8_t>(pw->bits(), pw->bits() + 1500 * 1500),
              std::vector<uint8_t>(only_extra.bits(), only_extra.bits() + 1500 * 1500));
}

TEST_F(LiftCommands, JuliaSetTakesTheDepthAndDrawsOverThePicture) {
    press("lift_proc");
    press("HilightNextRay");
    // Counted with legs and highlight in place, so that the larger count after julia_proc shows
    // ink added over the picture.
    long legs_ink = ink_pixels(pw);
    auto *depth = find_control<QDoubleSpinBox>("param_depth");
    ASSERT_NE(depth, nullptr);
    depth->setValue(50);
    press("julia_proc");
    EXPECT_EQ(julia_depth, 50.0);
    EXPECT_EQ(HilightedRay, -1);
    EXPECT_GT(julia_points_visited, 1);
    EXPECT_GT(ink_pixels(pw), legs_ink);

    press("new3_item");
    press("new3_set_item");
    // Zeroed so that the count left by the quadratic picture cannot satisfy the check for the
    // cubic.
    julia_points_visited = 0;
    press("julia_proc");
    EXPECT_GT(julia_points_visited, 1) << "the cubic is drawn by DoJulia1";
}

TEST_F(LiftCommands, LiftMarksCInTheExplorerAndManyLiftsDoesNot) {
    ASSERT_NE(M_pw, nullptr);
    auto picture = [] {
        return std::vector<uint8_t>(M_pw->bits(), M_pw->bits() + M_pw->width() * M_pw->height());
    };
    // One copy serves both comparisons, so Many Lifts has to run first, while the explorer is
    // still without the mark that LIFT makes.
    std::vector<uint8_t> before = picture();
    press("liftN_proc");
    EXPECT_EQ(picture(), before) << "Many Lifts leaves the explorer alone";
    press("lift_proc");
    EXPECT_NE(picture(), before) << "LIFT marks C";
}
