// The main canvas under the mouse: wheel zoom, panning, Home and Redraw,
// picking Z, the status line, and the progress and stopping of long work.
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "qtkit/status_line.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/main_canvas.h"
#include "ui/plexa_items.h"

namespace {

using MainCanvasMouse = PlexaWindowsTest;

// Qt counts wheel turns in eighths of a degree, and 120 is one notch of a common mouse. The event
// carries the position both in the canvas and on the screen; the pixel delta stays empty, so the
// angle delta is the one that counts.
void wheel(QPoint at, int delta) {
    QWheelEvent e(QPointF(at), canvas->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and returns after the handler, so callers can check the view on
    // the next line.
    QCoreApplication::sendEvent(canvas, &e);
}

bool contains(const std::string &s, const char *part) {
    return s.find(part) != std::string::npos;
}

std::string status() {
    return status_line->text().toStdString();
}

}  // namespace

TEST_F(MainCanvasMouse, WheelZoomsAboutThePointerAndRedrawsTheLegs) {
    press("lift_proc");
    ASSERT_EQ(scale, 200);
    const long before = ink_pixels(pw);
    // With the centre at (350, 400) and scale 200, pixel (550, 200) is ((550 - 350)/200, (400 -
    // 200)/200) = 1 + i. At scale 250 the centre has to move to (550 - 250, 200 + 250) = (300,
    // 450) to hold that point still.
    wheel({550, 200}, 120);  // the point 1 + i stays under the pointer
    EXPECT_EQ(scale, 250);
    EXPECT_EQ(XCen + 1 * scale, 550);
    EXPECT_EQ(YCen - 1 * scale, 200);
    EXPECT_NE(ink_pixels(pw), before) << "the legs are drawn at the new view";
    // The lift takes its scale from this slider, so a slider left at 200 would undo the zoom at
    // the next press.
    EXPECT_EQ(find_control<QSlider>("param_scale")->value(), 250) << "Set Parameters shows it";
    press("lift_proc");  // the next command keeps the view
    EXPECT_EQ(scale, 250);
    EXPECT_EQ(XCen, 300);
}

TEST_F(MainCanvasMouse, DragsPanAndHomeComesBack) {
    press("lift_proc");
    // Two gestures pan: the middle button alone, and the left button with Shift.
    for (bool shift : {false, true}) {
        const Qt::MouseButton b = shift ? Qt::LeftButton : Qt::MiddleButton;
        const Qt::KeyboardModifiers m = shift ? Qt::ShiftModifier : Qt::NoModifier;
        const int x0 = XCen, y0 = YCen;
        QTest::mousePress(canvas, b, m, QPoint(400, 400));
        // No move event comes between press and release, so the pan must follow from these two
        // positions: 1499 - 400 = 1099 to the right and 300 - 400 = -100, which is upward.
        QTest::mouseRelease(canvas, b, m, QPoint(1500 - 1, 300));
        EXPECT_EQ(XCen, x0 + 1099);
        EXPECT_EQ(YCen, y0 - 100);
    }
    // Two drags bring XCen to 350 + 2 * 1099 = 2548, past the slider's first maximum of 1000. A
    // QSlider clamps its value to its range, so equality needs a wider range.
    EXPECT_EQ(find_control<QSlider>("param_XCen")->value(), XCen) << "the slider's bounds grew";
    // Five notches change the scale as well, so that Home has to restore all three numbers.
    wheel({10, 10}, 600);
    press("home_proc");
    EXPECT_EQ((std::vector<int>{XCen, YCen, scale}), (std::vector<int>{350, 400, 200}));
    const long home_ink = ink_pixels(pw);
    // The canvas is emptied first, so the ink counted afterwards can come from Redraw alone.
    press("clear_proc");
    press("redraw_proc");
    EXPECT_EQ(ink_pixels(pw), home_ink) << "Redraw draws the same legs again";
}

TEST_F(MainCanvasMouse, RightButtonPicksZAndIterateZListsTheOrbit) {
    press("lift_proc");
    LogMark log;
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, QPoint(450, 350));  // 0.5 + 0.25 i
    // 0.5 and 0.25 are exact in binary, so plain equality holds here.
    EXPECT_EQ(Z.x, 0.5);
    EXPECT_EQ(Z.y, 0.25);
    EXPECT_EQ(pw->pixel(450, 350), kColorTick) << "a small red cross";
    press("Z_iterate_proc");
    // One step of z^2 + C: the real part is x^2 - y^2 + C.x, the imaginary part 2xy + C.y. For
    // this Z the squares and products are exact doubles, so the one rounding is in adding C and an
    // exact comparison is possible.
    const complex z1 = {0.5 * 0.5 - 0.25 * 0.25 + C.x, 2 * 0.5 * 0.25 + C.y};
    char expected[200];
    // 17 significant digits tell any two doubles apart. The sign is printed on its own, so the
    // imaginary part is passed as its absolute value.
    std::snprintf(expected, sizeof expected, "\nZ = 0.5 + 0.25 i\nZ = %.17g %c %.17g i", z1.x,
                  z1.y < 0 ? '-' : '+', z1.y < 0 ? -z1.y : z1.y);
    EXPECT_EQ(log.added(), expected);
    EXPECT_EQ(Z.x, z1.x);
}

TEST_F(MainCanvasMouse, StatusLineShowsThePointAndCopiesAtFullPrecision) {
    press("lift_proc");  // scale 200
    QTest::mouseMove(canvas, QPoint(360, 390));
    // (360 - 350)/200 and (400 - 390)/200 are both 0.05. The line shows the short form; the
    // clipboard gets 17 digits, which reveal that 0.05 is not exact in binary.
    EXPECT_EQ(status(), "0.05 + 0.05 i");
    press("status_copy_point");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "0.050000000000000003 + 0.050000000000000003 i");
    press("status_copy_c");
    complex c;
    // sscanf stops after the first number, so this reads the real part and leaves the rest of the
    // text alone.
    ASSERT_EQ(std::sscanf(QApplication::clipboard()->text().toStdString().c_str(), "%lf", &c.x), 1);
    EXPECT_EQ(c.x, C.x) << "C to the last bit";
}

TEST_F(MainCanvasMouse, JuliaShowsProgressAndAClickStopsIt) {
    // The largest depth the field takes, so that the drawing is still running when the timers
    // below fire.
    find_control<QDoubleSpinBox>("param_depth")->setValue(1e10);
    std::string seen;
    // press returns when the drawing has ended, so the status reader and the click must both be
    // scheduled before it. The text is read at 150 ms, ahead of the click at 300 ms that replaces
    // it.
    QTimer::singleShot(150, [&seen] { seen = status(); });
    click_canvas_after(300);
    press("julia_proc");
    EXPECT_TRUE(contains(seen, "Julia set: ")) << seen;
    EXPECT_TRUE(contains(seen, " points, ")) << seen;
    EXPECT_TRUE(contains(seen, "pixels \u2014 click to stop")) << seen;
    EXPECT_EQ(Jfinished, 1);
    EXPECT_TRUE(contains(status(), "stopped by a click")) << status();
}

TEST_F(MainCanvasMouse, ManyLiftsShowsProgressAndAClickStopsIt) {
    find_control<QSpinBox>("param_Nlifts")->setValue(100);
    std::string seen;
    // Posted now, the click reaches the event loop after the first lift.
    QTimer::singleShot(0, [&seen] {
        // Read before the click, while the line still shows the progress. N lifts of 100 means 99
        // lifts, which is the total shown.
        seen = status();
        QTest::mouseClick(canvas, Qt::LeftButton);
    });
    LogMark log;
    press("liftN_proc");
    EXPECT_TRUE(contains(seen, "Many Lifts: 1 of 99 lifts")) << seen;
    EXPECT_TRUE(contains(log.added(), "Many Lifts stopped by a click after 1 of 99 lifts"))
        << log.added();
    EXPECT_TRUE(contains(status(), "stopped by a click after 1 of 99")) << status();
    EXPECT_TRUE(contains(log.added(), "C = ")) << "the coefficients so far";
}

TEST_F(MainCanvasMouse, PictureKeepsItsCentreWhenTheWindowIsResized) {
    auto *area = find_control<QScrollArea>("canvas_scroll");
    // Smaller than the canvas, so that both scroll bars have room to move. The pending events must
    // run before the bars are set, because their ranges follow the new layout.
    frame->resize(700, 600);
    process_pending_events();
    area->horizontalScrollBar()->setValue(200);
    area->verticalScrollBar()->setValue(300);
    // The scroll value plus half the viewport is the canvas point in the middle of the view.
    const QPoint middle(200 + area->viewport()->width() / 2, 300 + area->viewport()->height() / 2);
    frame->resize(900, 700);
    process_pending_events();
    const QPoint now(area->horizontalScrollBar()->value() + area->viewport()->width() / 2,
                     area->verticalScrollBar()->value() + area->viewport()->height() / 2);
    // Halving an odd viewport size drops half a pixel, so one pixel of difference is allowed.
    EXPECT_NEAR(now.x(), middle.x(), 1);
    EXPECT_NEAR(now.y(), middle.y(), 1);
}

TEST_F(MainCanvasMouse, EnterInAFieldRunsItsWindowsCommand) {
    press("new2_item");
    set_number("new2_den", 7);
    QTest::keyClick(find_widget("new2_den"), Qt::Key_Return);
    EXPECT_EQ(den, 7);
    EXPECT_EQ(text_of("new2_repeating"), QString("001")) << "Set Repeating Expansion ran";
    // 0001 repeated in base 2 is 1/(2^4 - 1) = 1/15, so den changes from 7 to 15 if Enter reached
    // the command.
    type_into("new2_repeating", "0001");
    QTest::keyClick(find_control<QLineEdit>("new2_repeating"), Qt::Key_Enter);
    EXPECT_EQ(den, 15) << "Set Angles ran";
    press("new2_item");
    set_number("xplexa_num", 1);
    set_number("xplexa_den", 3);
    QTest::keyClick(find_widget("xplexa_den"), Qt::Key_Return);
    EXPECT_EQ(xden, 3);
}
