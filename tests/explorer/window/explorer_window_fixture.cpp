/*
 * Builds a new explorer window before each test and takes it down afterwards, with helpers that
 * stand in for the mouse. The window keeps its state in globals, so these are reset on both sides
 * of a test. The mouse helpers all go through send, which delivers to the canvas at once, and
 * canvas_bytes copies the pixels so that a test can compare the picture before and after.
 */
#include "tests/explorer/window/explorer_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include "explorer/explorer_state.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/k_driver.h"
#include "explorer/window/k_main.h"

namespace {

void reset_everything() {
    k_main_reset_globals();
    explorer_reset_globals();
}

void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
    QMouseEvent event(type, QPointF(at), M_canvas->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(M_canvas, &event);
}

}  // namespace

void ExplorerWindowTest::SetUp() {
    ensure_application();
    reset_everything();
    main_frame = std::make_unique<QWidget>();
    main_frame->setObjectName(QStringLiteral("frame"));
    k_main(main_frame.get());
    ASSERT_NE(M_frame, nullptr);
    ASSERT_FALSE(M_canvas.isNull());
}

void ExplorerWindowTest::TearDown() {
    reset_everything();
    // The globals are reset while the widgets still exist; only then does the frame go. The
    // working directory is restored before the scratch one is removed, so the process is not left
    // in a deleted folder.
    main_frame.reset();
    if (!saved_dir.isEmpty()) QDir::setCurrent(saved_dir);
    scratch.reset();
}

void ExplorerWindowTest::press(Qt::MouseButton button, QPoint at) {
    send(QEvent::MouseButtonPress, button, button, at);
}

void ExplorerWindowTest::release(Qt::MouseButton button, QPoint at) {
    send(QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}

void ExplorerWindowTest::move(QPoint at, Qt::MouseButtons held) {
    send(QEvent::MouseMove, Qt::NoButton, held, at);
}

void ExplorerWindowTest::zoom_box(QPoint from, QPoint to) {
    press(Qt::LeftButton, from);
    release(Qt::LeftButton, from);
    // The motion has no button held, which keeps it apart from a left drag, and that would pan.
    move(to);
    press(Qt::MiddleButton, to);
    release(Qt::MiddleButton, to);
}

Surface &ExplorerWindowTest::canvas_surface() {
    return M_canvas->surface();
}

std::vector<uint8_t> ExplorerWindowTest::canvas_bytes() {
    const Surface &s = canvas_surface();
    return std::vector<uint8_t>(s.bits(), s.bits() + s.width() * s.height());
}

QString ExplorerWindowTest::enter_scratch_dir() {
    scratch = std::make_unique<QTemporaryDir>();
    // Has to be read before the change of directory, since TearDown returns to it.
    saved_dir = QDir::currentPath();
    QDir::setCurrent(scratch->path());
    return scratch->path();
}
