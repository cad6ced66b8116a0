// The drawing host: busy pointer, grab, input swallowed while drawing, a
// mouse button stops the drawing.
#include "ui/qt_drawing_host.h"

#include "tests/ui/plexa_windows_fixture.h"

#include "graphics/drawing_host.h"
#include "graphics/julia_routines.h"
#include "ui/plexa_items.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

void send_mouse(QWidget *w, QEvent::Type type) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

using DrawingHostTest = PlexaWindowsTest;

TEST_F(DrawingHostTest, IsTheProgramsHost) {
    EXPECT_NE(dynamic_cast<QtDrawingHost *>(drawing_host), nullptr);
}

TEST_F(DrawingHostTest, BusyPointerOnFrameCanvasAndPanelThenBack) {
    drawing_host->set_busy(true);
    EXPECT_EQ(canvas->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(panel->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(frame->cursor().shape(), Qt::WaitCursor);
    drawing_host->set_busy(false);
    EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DrawingHostTest, WhileDrawingInputIsSwallowedAndAButtonStops) {
    auto *host = dynamic_cast<QtDrawingHost *>(drawing_host);
    ASSERT_NE(host, nullptr);
    host->grab_mouse(true);
    EXPECT_TRUE(host->drawing());
    EXPECT_EQ(QWidget::mouseGrabber(), canvas);
    EXPECT_FALSE(host->poll());

    // A key press reaches no control and does not stop the drawing.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(new2_item, &space);
    EXPECT_FALSE(host->poll());

    // A click on a button runs nothing but stops the drawing.
    send_mouse(new2_item, QEvent::MouseButtonPress);
    send_mouse(new2_item, QEvent::MouseButtonRelease);
    EXPECT_FALSE(new2_item->isChecked());
    EXPECT_TRUE(host->poll());

    host->grab_mouse(false);
    EXPECT_FALSE(host->drawing());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(host->poll());
    // Input reaches the controls again.
    send_mouse(new2_item, QEvent::MouseButtonPress);
    send_mouse(new2_item, QEvent::MouseButtonRelease);
    EXPECT_TRUE(new2_item->isChecked());
}

TEST_F(DrawingHostTest, ClosingAWindowWhileDrawingStopsAndClosesAfterwards) {
    press("param_item");
    auto *host = dynamic_cast<QtDrawingHost *>(drawing_host);
    host->grab_mouse(true);
    param_frame->close();
    EXPECT_TRUE(param_frame->isVisible());
    EXPECT_TRUE(host->poll());
    host->grab_mouse(false);
    process_pending_events();
    EXPECT_FALSE(param_frame->isVisible());
    EXPECT_FALSE(param_item->isChecked());
}

TEST_F(DrawingHostTest, AClickStopsAJuliaDrawingStartedFromItsButton) {
    param_depth->setValue(1e10);  // far deeper than a test could wait for
    QWidget *julia = find_control<QWidget>("julia_proc");
    ASSERT_NE(julia, nullptr);
    // The click waits in the queue; the drawing's first pump delivers it.
    const QPointF at(5, 5);
    QCoreApplication::postEvent(
        canvas, new QMouseEvent(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    press("julia_proc");
    EXPECT_EQ(Jfinished, 1);
    EXPECT_GT(julia_points_visited, 0);
    EXPECT_FALSE(dynamic_cast<QtDrawingHost *>(drawing_host)->drawing());
    EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);
}
