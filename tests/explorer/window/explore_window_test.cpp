// Exploring with the mouse and the keyboard: typed views, wheel zoom, drag
// pan, Back and Forward, colour, the progress line and a click's stop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWheelEvent>

#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "explorer/colour_picture.h"
#include "explorer/explorer_record.h"
#include "explorer/view_maps.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/k_driver.h"
#include "explorer/window/k_main.h"
#include "qtkit/status_line.h"
#include "tests/explorer/window/explorer_window_fixture.h"

namespace {

// Adds wheel and key input to the window fixture. Both helpers use sendEvent, which runs the
// handlers before it returns, so a test can read gp, the status line and the pixels on the next
// line without spinning an event loop.
class Explore : public ExplorerWindowTest {
  protected:
    // The delta goes into the angle field, where 120 is one notch of a common wheel, and the pixel
    // delta stays null as it does for a plain mouse.
    void wheel(QPoint at, int delta) {
        QWheelEvent e(QPointF(at), M_canvas->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(M_canvas, &e);
    }
    // The key goes straight to the given widget, so the test needs neither focus nor a visible
    // window.
    void key(QWidget *w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    std::string status() { return M_status->text().toStdString(); }
};

bool contains(const std::string &s, const char *part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

TEST_F(Explore, TypedViewIsTakenAndShownBackAtFullPrecision) {
    where_item->setText(QStringLiteral("(-0.75, 0.1) 0.05"));
    compute_item->click();
    // Exact comparison is meant: the typed decimal has to become the same double as the literal
    // here, with no rounding on the way through the field.
    EXPECT_EQ(gp->pict.center.x, -0.75);
    EXPECT_EQ(gp->pict.center.y, 0.1);
    EXPECT_EQ(gp->pict.radius, 0.05);
    // The text comes back in the window's own form, without the space typed after the comma.
    EXPECT_EQ(where_item->text(),
              QStringLiteral("(-0.75,0.1) 0.05"));
    // What the window wrote is the view again: Compute keeps it exactly.
    compute_item->click();
    EXPECT_EQ(gp->pict.center.y, 0.1);
    EXPECT_TRUE(contains(status(), "Compute: done")) << status();
}

TEST_F(Explore, BadTypedViewIsRefusedAndChangesNothing) {
    compute_item->click();
    const std::vector<uint8_t> picture = canvas_bytes();
    // The five inputs fail for different reasons: a zero radius, a missing radius, no numbers at
    // all, a centre that is not a number, and a negative radius.
    for (const char *typed : {"(0,0) 0", "(1,2)", "zoom please", "(nan,0) 1", "(0,0) -3"}) {
        SCOPED_TRACE(typed);
        // Emptied for each input, so the message found below belongs to this one and not to the
        // one before.
        goingson_reset();
        where_item->setText(QString::fromLatin1(typed));
        compute_item->click();
        EXPECT_TRUE(contains(goingson_memory(), "Window: ")) << goingson_memory();
        EXPECT_TRUE(contains(goingson_memory(), "the view is not changed"));
        EXPECT_EQ(gp->pict.radius, 1.4);
        EXPECT_EQ(canvas_bytes(), picture);
        // The frame has not been shown, so isVisible() would be false whatever the message does.
        // isVisibleTo asks whether it would appear if the frame did.
        EXPECT_TRUE(message_item->isVisibleTo(M_frame));
    }
}

TEST_F(Explore, EnterInAFieldRunsCompute) {
    where_item->setText(QStringLiteral("(0,0) 0.5"));
    key(where_item, Qt::Key_Return);
    EXPECT_EQ(gp->pict.radius, 0.5);
    EXPECT_EQ(gp->pict.done, 1);
    // The text is put in the spin box's inner editor, not passed through setValue, so Enter has to
    // make the box take it before the scan reads the count.
    iterations_item->findChild<QLineEdit *>()->setText(QStringLiteral("300"));
    key(iterations_item, Qt::Key_Enter);
    EXPECT_EQ(gp->pict.iterations, 300) << "the typed count is taken first";
}

TEST_F(Explore, WheelZoomsAboutThePointerAndBackAndForwardWalkTheViews) {
    compute_item->click();
    EXPECT_FALSE(back_item->isEnabled());
    const QPoint at(450, 150);
    // Taken before the wheel turns, because xp2v and yp2v read the current view. The same pixel
    // must map to the same point afterwards, within rounding.
    const double x = xp2v(gp, at.x()), y = yp2v(gp, at.y());
    wheel(at, 120);  // one notch in: half the half-side
    EXPECT_DOUBLE_EQ(gp->pict.radius, 0.7);
    EXPECT_NEAR(xp2v(gp, at.x()), x, 1e-12);
    EXPECT_NEAR(yp2v(gp, at.y()), y, 1e-12);
    EXPECT_EQ(gp->pict.done, 1) << "the new view is computed";
    // Each notch out doubles the radius, so two notches take 0.7 to 2.8.
    wheel(at, -240);  // two notches out
    EXPECT_DOUBLE_EQ(gp->pict.radius, 2.8);
    ASSERT_TRUE(back_item->isEnabled());
    // The views visited are 1.4, 0.7 and 2.8. Back gives 0.7 and then 1.4, where nothing earlier
    // is left and the button goes grey; Forward returns to 0.7.
    back_item->click();
    EXPECT_DOUBLE_EQ(gp->pict.radius, 0.7);
    back_item->click();
    EXPECT_DOUBLE_EQ(gp->pict.radius, 1.4);
    EXPECT_EQ(gp->pict.center.x, -0.7);
    EXPECT_FALSE(back_item->isEnabled());
    forward_item->click();
    EXPECT_DOUBLE_EQ(gp->pict.radius, 0.7);
    // Looking for the closing parenthesis and the radius leaves out the centre, whose digits
    // depend on rounding in the zoom.
    EXPECT_NE(where_item->text().indexOf(QStringLiteral(") 0.7")), -1)
        << where_item->text().toStdString();
}

TEST_F(Explore, LeftDragPansAndAClickIsStillABoxCorner) {
    compute_item->click();
    // The drag moves by (60, 40) pixels, so the point under (100, 200) now must lie under (160,
    // 240) when the button is released.
    const double x = xp2v(gp, 100), y = yp2v(gp, 200);
    press(Qt::LeftButton, {100, 200});
    move({130, 220}, Qt::LeftButton);
    move({160, 240}, Qt::LeftButton);
    EXPECT_EQ(internal_state, 0) << "a drag is no zoom box";
    release(Qt::LeftButton, {160, 240});
    EXPECT_EQ(gp->pict.radius, 1.4);
    EXPECT_NEAR(xp2v(gp, 160), x, 1e-12);
    EXPECT_NEAR(yp2v(gp, 240), y, 1e-12);
    EXPECT_EQ(gp->pict.done, 1);
    EXPECT_TRUE(back_item->isEnabled());
}

TEST_F(Explore, PointerShowsItsCoordinateAndCopyGivesFullPrecision) {
    compute_item->click();
    move({300, 300});
    // Pixel (300, 300) is the middle of a 601-pixel canvas, so it shows the centre, -0.7. Rounding
    // may leave the imaginary zero with either sign, and both are accepted.
    EXPECT_TRUE(contains(status(), "-0.7 + 0 i") || contains(status(), "-0.7 - 0 i")) << status();
    move({0, 0});
    // The top left corner is the centre moved by the radius: -0.7 - 1.4 and 1.4. Written with 17
    // significant digits these doubles read as below, which is enough to get the same doubles
    // back.
    EXPECT_EQ(M_status->copied_point().toStdString(), "-2.0999999999999996 + 1.3999999999999999 i");
}

TEST_F(Explore, RightPickIsMarkedAtOnce) {
    compute_item->click();
    const std::vector<uint8_t> before = canvas_bytes();
    press(Qt::RightButton, {100, 100});
    int changed = 0;
    const std::vector<uint8_t> after = canvas_bytes();
    // Counts the bytes that differ. Two strokes of five pixels share their middle one, so 5 + 5 -
    // 1 = 9.
    for (size_t k = 0; k < after.size(); ++k) changed += after[k] != before[k];
    EXPECT_EQ(changed, 9) << "a cross of two five-pixel strokes";
    EXPECT_EQ(C.x, xp2v(gp, 100));
}

TEST_F(Explore, ColourShadesTheExteriorAndBlackAndWhiteComesBack) {
    compute_item->click();
    const std::vector<uint8_t> bw = canvas_bytes();
    color_item->click();
    ASSERT_TRUE(color_item->isChecked());
    // The corner is near -2.1 + 1.4i, more than 2 from the origin and so outside the set; its
    // pixel must hold an exterior shade.
    const int corner = canvas_surface().pixel(0, 0);
    EXPECT_GE(corner, 1);
    EXPECT_LE(corner, kPaletteBands * kPaletteLevels);
    // 255 - corner is the index with its bits inverted, which must still show as another colour or
    // an inverted outline would vanish there.
    EXPECT_NE(M_canvas->color_of(corner), M_canvas->color_of(255 - corner));
    const QRgb shown = M_canvas->color_of(corner);
    EXPECT_FALSE(qRed(shown) == qGreen(shown) && qGreen(shown) == qBlue(shown))
        << "a colour, not a grey";
    wheel({300, 300}, 120);  // a new picture comes in colour too
    EXPECT_GE(canvas_surface().pixel(0, 0), 1);
    EXPECT_LT(canvas_surface().pixel(0, 0), 127);
    // Both changes have to be undone before the bytes can match: Back restores the view that bw
    // was taken from, and the second click turns colour off.
    back_item->click();
    color_item->click();
    EXPECT_EQ(canvas_bytes(), bw);
}

TEST_F(Explore, AClickStopsComputeAndTheLineSaysSo) {
    iterations_item->setValue(1000000);
    // About the parabolic point -3/4 orbits converge so slowly that nearly
    // every pixel takes the whole iteration limit.
    where_item->setText(QStringLiteral("(-0.75,0) 1e-3"));
    std::string seen;
    // At the scan's first pump: note the progress line, then click.
    QTimer::singleShot(0, [&seen] {
        // Runs inside compute_item->click(), when the scan lets events through, so the captured
        // reference to seen is still alive.
        seen = M_status->text().toStdString();
        // Posted, not sent, so the press waits in the queue instead of running inside this
        // callback. The queue takes ownership of the event, which is why it is made with new.
        QMouseEvent *click = new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                             M_canvas->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                                             Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::postEvent(M_canvas, click);
    });
    compute_item->click();
    EXPECT_TRUE(contains(seen, "Compute: row ")) << seen;
    EXPECT_TRUE(contains(seen, "click to stop")) << seen;
    EXPECT_EQ(gp->pict.done, 0) << "the scan stopped where it was";
    EXPECT_TRUE(contains(status(), "stopped by a click")) << status();
    EXPECT_EQ(internal_state, 0) << "the stopping click started no box";
    // The window answers again: a new Compute of a small view runs to the end.
    iterations_item->setValue(100);
    // The lower limit and the wider view replace the slow ones, so this scan ends quickly with
    // nobody to stop it.
    where_item->setText(QStringLiteral("(0,0) 2"));
    compute_item->click();
    EXPECT_EQ(gp->pict.done, 1);
}

TEST_F(Explore, CanvasFollowsTheWindowAndComputesAtTheNewSize) {
    compute_item->click();
    M_frame->show();
    M_canvas_area->resize(401, 450);
    // explorer_area_resized is told the size and explorer_apply_resize acts on it, so both calls
    // come before the width is read.
    explorer_area_resized(401, 450);
    explorer_apply_resize();
    EXPECT_EQ(width, 401);
    EXPECT_EQ(gp->pict.width, 401);
    EXPECT_EQ(canvas_surface().width(), 401);
    EXPECT_EQ(gp->pict.done, 1);
    EXPECT_EQ(gp->pict.radius, 1.4) << "the same view";
    // -0.1 lies inside the main cardioid, so 127 there shows that the picture was computed again
    // and that the maps follow the new width.
    EXPECT_EQ(canvas_surface().pixel(xv2p(gp, -0.1), yv2p(gp, 0)), 127);
    explorer_area_resized(5000, 5000);
    explorer_apply_resize();
    EXPECT_EQ(width, 2001) << "capped";
    M_frame->hide();
}
