// The Matings window through its real controls: Mate, the refusal of
// conjugate limbs, Many Pullbacks, Julia Set and Basins on the main canvas.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include <string>

#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "graphics/ray_drawing.h"
#include "graphics/surface.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/plexa_items.h"

namespace {

// Sets the two angles n1/d1 and n2/d2 and starts nothing. Tests that skip it work with the start
// values 1/7 and 1/3.
void enter_angles(int n1, int d1, int n2, int d2) {
    set_number("mate_num1", n1);
    set_number("mate_den1", d1);
    set_number("mate_num2", n2);
    set_number("mate_den2", d2);
}

std::string status_text() {
    return text_of("mate_status").toStdString();
}

}  // namespace

using MatingsWindow = PlexaWindowsTest;

TEST_F(MatingsWindow, RabbitWithBasilicaGivesTheMapInTheLog) {
    press("mate_item");
    ASSERT_TRUE(mate_frame->isVisible());
    EXPECT_EQ(mate_frame->windowTitle().toStdString(), "Matings");
    enter_angles(1, 7, 1, 3);
    LogMark mark;
    press("mating_mate_proc");
    const std::string added = mark.added();
    // Checked as a prefix that stops before the number of pullbacks, which the test leaves open.
    EXPECT_EQ(added.rfind("\n\nMating 1/7 with 1/3: converged after ", 0), 0u) << added;
    // Doubling takes 1/7 to 2/7, 4/7 and back, a period of 3, and 1/3 to 2/3 and back, a period of
    // 2. This is why the relations read R^3(0) = 0 and R^2(inf) = inf. For a, the label alone is
    // checked.
    for (const char *line : {"\na = ", "\nd = -1.000000 + i 0.000000", "\nv1 = R(0) = -0.050564",
                             "\nRelations: R^3(0) = 0, R^2(inf) = inf"})
        EXPECT_NE(added.find(line), std::string::npos) << line;
    EXPECT_EQ(status_text(), "Mating: converged");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "busy pointer left on";
}

TEST_F(MatingsWindow, ConjugateLimbsAreRefusedWithTheReason) {
    press("mate_item");
    // 6/7 is 1 - 1/7, the mirror image of the first angle, which puts the two points in conjugate
    // limbs.
    enter_angles(1, 7, 6, 7);
    LogMark mark;
    press("mating_mate_proc");
    // The whole added text is compared, so no coefficients may follow the refusal.
    EXPECT_EQ(mark.added(),
              "\n\nMating 1/7 with 6/7: not matable\n"
              "Not matable: c1 and c2 lie in the 1/3 and 2/3 limbs.");
    EXPECT_EQ(status_text(), "Mating: not matable");
    // Julia Set has nothing to draw and says so.
    clear_proc();
    // A fresh mark, so that the refusal logged above does not count as output of Julia Set. The
    // canvas was cleared just before, which lets the zero ink below show that nothing was drawn.
    LogMark julia;
    press("mating_julia_proc");
    EXPECT_NE(julia.added().find("Julia Set: the mating gives no map to draw."), std::string::npos);
    EXPECT_EQ(ink_pixels(pw), 0);
}

TEST_F(MatingsWindow, ManyPullbacksAddsNLiftsPullbacks) {
    press("mate_item");
    set_number("param_Nlifts", 6);
    LogMark mark;
    press("mating_pullbacks_proc");
    // The second press carries on from the first instead of starting again, so the report goes
    // from 6 to 12. Unlike Many Lifts, the command does the full N lifts, not one fewer.
    press("mating_pullbacks_proc");
    const std::string added = mark.added();
    EXPECT_NE(added.find("stopped after 6 pullbacks"), std::string::npos) << added;
    EXPECT_NE(added.find("stopped after 12 pullbacks"), std::string::npos) << added;
}

TEST_F(MatingsWindow, JuliaSetDrawsRsJuliaSetAndAClickStopsIt) {
    press("mate_item");
    clear_proc();
    LogMark mark;
    press("mating_julia_proc");  // mates first: nothing was mated yet
    EXPECT_NE(mark.added().find("converged"), std::string::npos);
    EXPECT_GT(julia_points_visited, 1000);
    const long drawn = ink_pixels(pw);
    EXPECT_GT(drawn, 500);
    // One unit is scale pixels, so this pixel, scale to the left of the centre, is the point -1.
    EXPECT_EQ(pw->pixel(XCen - scale, YCen), kColorInk) << "the start point -1";
    EXPECT_EQ(status_text(), "Julia set of R: done");

    // At a depth that would take very long, a click ends it.
    find_control<QDoubleSpinBox>("param_depth")->setValue(1e10);
    // Scheduled before the press, because the press does not return until the drawing ends.
    click_canvas_after(50);
    press("mating_julia_proc");
    EXPECT_EQ(Jfinished, 1);
    EXPECT_EQ(status_text(), "Julia set of R: stopped");
}

TEST_F(MatingsWindow, BasinsColourTheCanvasAndViewFromInfinitySwapsThem) {
    press("mate_item");
    press("mating_basins_proc");
    // The centre pixel shows the point 0 in the plain view and infinity in the view from infinity,
    // so its colour tells which view was drawn.
    const int x = XCen, y = YCen;
    EXPECT_EQ(pw->pixel(x, y), 2) << "0 lies in the rabbit's basin";
    // The corner lies far from 0 and takes colour 3, the basin of the cycle through infinity.
    EXPECT_EQ(pw->pixel(kMainCanvasSide - 1, kMainCanvasSide - 1), 3);
    find_control<QCheckBox>("mate_from_infinity")->setChecked(true);
    // The basins are drawn again by the command after the box is checked; the colour at the centre
    // is then that of infinity's basin.
    press("mating_basins_proc");
    EXPECT_EQ(pw->pixel(x, y), 3);
    EXPECT_EQ(status_text(), "Basins: done");
}
