/*
 * Builds the drawing areas of the main and New 3 windows and takes them down again. Creation makes
 * the surfaces first and publishes them through the raw pointers pw and new3_pw, then hangs the
 * widgets that show them into frames whose panels and layouts must already exist. The unique_ptrs
 * here keep ownership, so the raw pointers are good only until release_canvas_items. The cursor
 * variables are read both at creation and by show_busy_pointer, so the shapes put back after a
 * busy spell are the ones set at the start.
 */
#include "ui/canvas_items.h"

#include "commands/complex_text.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/display_list.h"
#include "qtkit/controls.h"
#include "qtkit/status_line.h"
#include "qtkit/surface_view.h"
#include "ui/main_canvas.h"
#include "ui/plexa_items.h"
#include "ui/window_procs.h"

#include <QLayout>
#include <QMouseEvent>
#include <QScrollArea>

#include <memory>

Qt::CursorShape panel_cursor = Qt::ArrowCursor;
Qt::CursorShape wait_cursor = Qt::WaitCursor;
Qt::CursorShape cursor = Qt::CrossCursor;

namespace {

std::unique_ptr<Surface> main_surface;
// The strokes that make the main picture, for Save Picture's vector formats.
std::unique_ptr<DisplayList> main_list;
std::unique_ptr<Surface> new3_surface;

}  // namespace

int create_canvas_items() {
    main_surface = std::make_unique<Surface>(kMainCanvasSide, kMainCanvasSide);
    new3_surface = std::make_unique<Surface>(kNew3CanvasSide, kNew3CanvasSide);
    main_list = std::make_unique<DisplayList>();
    // The surface is handed a bare pointer and does not own the list, so main_list has to live as
    // long as main_surface.
    main_surface->set_display_list(main_list.get());
    pw = main_surface.get();
    new3_pw = new3_surface.get();

    auto *scroll = new CentredScrollArea(frame);
    scroll->setObjectName(QStringLiteral("canvas_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget below hands the canvas to the scroll area, which
    // then deletes it.
    canvas = new MainCanvas(pw, main_canvas_colors(), nullptr);
    name_control(canvas, "Plexas canvas", "canvas", "plexa:canvas");
    canvas->setFixedSize(kMainCanvasSide, kMainCanvasSide);
    scroll->setWidget(canvas);
    frame->layout()->addWidget(scroll);
    // The cast is unchecked: it relies on create_frames giving the frame a QVBoxLayout. With the
    // stretch factor the scroll area takes the spare height and the panel and status line keep
    // theirs.
    static_cast<QBoxLayout *>(frame->layout())->setStretchFactor(scroll, 1);
    status_line = new StatusLine(
        "status", [] { return QString::fromStdString(complex_text(C)); }, frame);
    frame->layout()->addWidget(status_line);
    canvas->setMouseTracking(true);  // the coordinate under the pointer

    new3_canvas = new SurfaceView(new3_pw, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, new3_frame);
    name_control(new3_canvas, "Critical angles", "new3_canvas", "plexa:new3_canvas");
    new3_canvas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    new3_frame->layout()->addWidget(new3_canvas);
    static_cast<QBoxLayout *>(new3_frame->layout())->setStretchFactor(new3_canvas, 1);

    panel->setCursor(panel_cursor);
    canvas->setCursor(cursor);
    new3_canvas->setCursor(cursor);
    return 0;
}

void show_busy_pointer(bool busy) {
    if (canvas) canvas->setCursor(busy ? wait_cursor : cursor);
    if (panel) panel->setCursor(busy ? wait_cursor : panel_cursor);
    if (frame) {
        if (busy)
            frame->setCursor(wait_cursor);
        else
            frame->unsetCursor();
    }
}

void release_canvas_items() {
    // pw is cleared only while it still points at this surface; a pointer to some other surface is
    // left alone.
    if (pw == main_surface.get()) pw = nullptr;
    new3_pw = nullptr;
    // The surface goes before the list it points to.
    main_surface.reset();
    main_list.reset();
    new3_surface.reset();
}

QVector<QRgb> main_canvas_colors() {
    return {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(230, 0, 0), qRgb(120, 0, 0),
            qRgb(0, 120, 255)};
}
