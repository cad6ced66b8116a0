// Start-up: the windows, the Goings on text, the blank canvas, the plexas.
#include "tests/ui/plexa_windows_fixture.h"

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/surface.h"
#include "ui/canvas_items.h"
#include "ui/goingson_window.h"
#include "ui/plexa_app.h"
#include "ui/plexa_items.h"

#include <QIcon>
#include <QPlainTextEdit>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Holds the address of each global window pointer, not its value; the loop reads the pointer
// through it, so a window that was not built shows up as null.
struct FrameCase {
    QWidget **frame;
    const char *title;
    int width;
    int height;
    bool shown;
};

}  // namespace

using StartupTest = PlexaWindowsTest;

TEST_F(StartupTest, FramesHaveTheirTitlesSizesAndVisibility) {
    const FrameCase cases[] = {
        {&frame, "Plexas", 700, 900, true},
        {&goingson_frame, "Goings on", 300, 300, true},
        {&help_frame, "Help...", 700, 500, false},
        {&xplexa_frame, "Set Extra Plexa Angle", 330, 150, false},
        {&param_frame, "Set Parameters", 375, 450, false},
        {&new2_frame, "New 2", 475, 350, false},
        {&new3_frame, "New 3", 395, 550, false},
        {&mate_frame, "Matings", 395, 550, false},
    };
    for (const FrameCase &c : cases) {
        QWidget *f = *c.frame;
        // An assertion, because the lines below dereference f.
        ASSERT_NE(f, nullptr) << c.title;
        EXPECT_EQ(f->windowTitle().toStdString(), c.title);
        EXPECT_TRUE(f->isWindow()) << c.title;
        EXPECT_EQ(f->size(), QSize(c.width, c.height)) << c.title;
        EXPECT_EQ(f->isVisible(), c.shown) << c.title;
        // Every other frame has the main frame as parent but is still a window of its own. Qt
        // deletes children with their parent, so these windows cannot outlive the main frame.
        if (f != frame) {
            EXPECT_EQ(f->parentWidget(), frame) << c.title;
        }
    }
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_FALSE(frame->windowIcon().isNull());
}

// The whole text is compared, so a missing, extra or reordered line at start-up fails. The counts
// follow from doubling the angles modulo 1: 1/12 and 7/12 both go to 1/6, then 1/3, 2/3 and back
// to 1/3. That leaves 1/12, 7/12 and 1/6 before the cycle and two angles in it; starting from 1/6,
// only one comes before it.
TEST_F(StartupTest, GoingsOnHoldsTheAboutTextThenBothPlexaReports) {
    const std::string expected = std::string(about_text) +
                                 // the extra plexa of 1/6: orbit and summary only
                                 "\n\nplexa with 1 preperiodic and 2 periodic legs"
                                 // the main plexa of 1/12 and 7/12
                                 "\nOrbit 0:\n"
                                 "(1/12, 7/12), 1/6,  Pivot=1/3, 2/3"
                                 "\n\nplexa with 3 preperiodic and 2 periodic legs";
    EXPECT_EQ(goingson_text(), expected);
}

TEST_F(StartupTest, AboutTextIsFourShortLinesNamingAuthorsAndContact) {
    const std::string about = about_text;
    // Guards the substr below: with fewer than two characters, size() - 2 would wrap round to a
    // huge position.
    ASSERT_GE(about.size(), 2u);
    EXPECT_EQ(about.substr(about.size() - 2), "\n\n");
    // Four lines of text, each short enough for the Goings on window, then
    // the blank line.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Each newline closes one entry, and text after the last newline would not be collected.
    // "a\nb\n\n" gives "a", "b" and "", so four lines and the blank one make five entries.
    for (std::string::size_type end; (end = about.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(about.substr(start, end - start));
    // Must stop the test on failure, since the lines below index entries 0 to 4.
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(lines[i].empty()) << i;
        EXPECT_LE(lines[i].size(), 64u) << lines[i];
    }
    EXPECT_EQ(lines[4], "");
    EXPECT_NE(about.find("Plexas"), std::string::npos);
    EXPECT_NE(about.find("the Plexas developers"), std::string::npos);
    EXPECT_NE(about.find("the project's issue tracker"), std::string::npos);
}

TEST_F(StartupTest, MainPlexaIsBuiltAndReadOffExtraPlexaHasNoLegs) {
    // Numerators share one denominator per orbit: 1 and 7 over 12 are the angles 1/12 and 7/12 of
    // the start-up report. The length 5 is also the report's 3 preperiodic plus 2 periodic legs.
    EXPECT_EQ(sp.Num_Crit_Pts, 1);
    EXPECT_EQ(sp.deg, 2);
    EXPECT_EQ(sp.length[0], 5);
    EXPECT_EQ(sp.den[0], 12);
    EXPECT_EQ(sp.num[0][0], 1);
    EXPECT_EQ(sp.num[0][1], 7);
    for (int i = 0; i < 5; ++i) EXPECT_NE(sp.rays[0][i], nullptr) << i;
    // Reading off made the pivot copy the first lift needs.
    EXPECT_NE(sp.pivotray[0], nullptr);

    EXPECT_EQ(sp1.Num_Crit_Pts, 0);
    EXPECT_EQ(sp1.length[0], 4);  // its orbit is known...
    // Goes through all kMaxOrbit slots, not just the four of the known orbit.
    for (int i = 0; i < kMaxOrbit; ++i)
        EXPECT_EQ(sp1.rays[0][i], nullptr) << i;  // ...but it has no legs
}

TEST_F(StartupTest, NothingIsDrawnAtStart) {
    ASSERT_NE(find_control<QWidget>("canvas"), nullptr);
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->width(), kMainCanvasSide);
    EXPECT_EQ(pw->height(), kMainCanvasSide);
    // Value 0 is the background, which main_canvas_colors makes white. The main canvas counts its
    // nonzero pixels, so a failure tells how much was drawn; the New 3 canvas stops at the first
    // one.
    long ink = 0;
    for (int i = 0; i < pw->width() * pw->height(); ++i) ink += pw->bits()[i] != 0;
    EXPECT_EQ(ink, 0);
    ASSERT_NE(new3_pw, nullptr);
    for (int i = 0; i < new3_pw->width() * new3_pw->height(); ++i) ASSERT_EQ(new3_pw->bits()[i], 0);
}

// The panel and main canvas shapes are also the ones the drawing host must restore when it stops
// being busy.
TEST_F(StartupTest, PointersAreArrowOnThePanelAndCrossOnTheCanvases) {
    EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(new3_canvas->cursor().shape(), Qt::CrossCursor);
}

TEST_F(StartupTest, CanvasesLieBelowTheirPanels) {
    // New 3 starts hidden, so it is opened and pending events are run to let its layout settle
    // before positions are read.
    press("new3_item");
    process_pending_events();
    // Both points are mapped into the main frame, because positions relative to different parents
    // cannot be compared.
    const QPoint panel_bottom = panel->mapTo(frame, QPoint(0, panel->height()));
    const QPoint canvas_top = canvas->parentWidget()->mapTo(frame, QPoint(0, 0));
    EXPECT_GE(canvas_top.y(), panel_bottom.y());
    // The panel is only as tall as its rows of buttons.
    EXPECT_LT(panel->height(), 200);
    // QRect::bottom() is the last row inside the panel, while the mapped point above is the first
    // row below it. For a panel at 0 with height 100 they are 99 and 100, so a canvas starting at
    // 100 needs "greater than" here and "at least" there.
    const int new3_panel_bottom = new3_panel->geometry().bottom();
    EXPECT_GT(new3_canvas->geometry().top(), new3_panel_bottom);
}

// A plain TEST, because it must look at the state after plexa_shutdown, which the fixture reaches
// only once a test is over. It therefore makes the application and starts the program itself.
TEST(Shutdown, LeavesNoWindowsAndResetsTheGlobals) {
    test_application();
    // The count is compared with the one from before start-up, so the test does not depend on
    // there being no other top-level widgets.
    const int tops_before = static_cast<int>(QApplication::topLevelWidgets().size());
    static char name[] = "plexa";
    char *argv[] = {name, nullptr};
    plexa_startup(1, argv);
    // Moves the global off its start value 1, so that the check below can tell a reset from a
    // value never touched.
    xnum = 5;
    plexa_shutdown();
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(textsw, nullptr);
    EXPECT_EQ(pw, nullptr);
    EXPECT_EQ(xnum, 1);
    // Start-up had given the main plexa a length of 5, so 0 means it was cleared as well.
    EXPECT_EQ(sp.length[0], 0);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), tops_before);
}

TEST(MainCanvasColours, TicksShowInAClearRed) {
    const QVector<QRgb> colors = main_canvas_colors();
    // Four entries cover the pixel values 0 to 3, and the indexing below relies on them being
    // there.
    ASSERT_EQ(colors.size(), 4);
    EXPECT_EQ(colors[0], qRgb(255, 255, 255));
    EXPECT_EQ(colors[1], qRgb(0, 0, 0));
    EXPECT_GT(qRed(colors[2]), 200);
    EXPECT_EQ(qGreen(colors[2]), 0);
    EXPECT_EQ(qBlue(colors[2]), 0);
    EXPECT_LT(qRed(colors[3]), qRed(colors[2]));  // 1 ^ 2: a dark red
}
