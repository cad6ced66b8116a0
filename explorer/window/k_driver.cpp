#include "explorer/window/k_driver.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "commands/complex_text.h"
#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "explorer/c_marker.h"
#include "explorer/colour_picture.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"
#include "explorer/record_resize.h"
#include "explorer/view_history.h"
#include "explorer/view_maps.h"
#include "explorer/view_moves.h"
#include "explorer/threaded_compute.h"
#include "explorer/view_text.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/zoom_box.h"
#include "graphics/throttled_poll.h"
#include "qtkit/busy_pointer.h"
#include "qtkit/click_stop.h"
#include "qtkit/quiet_set.h"
#include "qtkit/status_line.h"

QPointer<ExplorerCanvas> M_canvas;
QPointer<QMenu> menu;
QPointer<QPushButton> compute_item;
QPointer<QPushButton> color_item;
QPointer<QPushButton> type_item;
QPointer<QPushButton> ps_spool_item;
QPointer<QLineEdit> where_item;
QPointer<QSpinBox> iterations_item;
QPointer<QLabel> message_item;
QPointer<QPushButton> back_item;
QPointer<QPushButton> forward_item;
QPointer<StatusLine> M_status;
QPointer<ExplorerCanvasArea> M_canvas_area;
int internal_state = 0;

namespace {

// The zoom box corners; kept from one mouse event to the next.
int t_left = 0, t_top = 0, t_right = 0, t_bottom = 0;

bool computing = false;
bool colour_mode = false;
// A picture (finished or stopped) has been computed on this canvas, so a
// new size computes it again.
bool have_picture = false;
// What the window last wrote into "Window:"; anything else was typed.
QString shown_where = QStringLiteral("(Center X, Center Y) Radius");
ViewHistory history;

// A left drag: where the left button went down, and whether it has moved
// far enough to be a pan rather than the first corner of a box.
QPoint drag_from;
bool left_held = false;
bool dragging = false;
constexpr int kDragThreshold = 4;  // pixels

// The click that stops the running work, while it runs.
ClickStop *active_stop = nullptr;
// The work's progress text, refreshed at each pump.
QString (*progress_text)() = nullptr;

int pending_side = 0;  // a resize waiting for its pause; 0 none

// Paint events and the progress line at most every 30 ms (the clock read at
// every call: the scan calls only every few hundred steps).  User input is
// swallowed by the ClickStop meanwhile; a click sets it.
constexpr std::chrono::milliseconds kPaintInterval(30);
ThrottledPoll paint_throttle(
    [] {
        if (M_status && progress_text) M_status->progress(progress_text());
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    },
    kPaintInterval, 1);

int iterations_field() {
    return iterations_item ? iterations_item->value() : iterations;
}

// Lets the picture show.  Stops the scan if the window went away meanwhile
// or a click came.
bool pump_paint_events() {
    paint_throttle.poll();
    return !M_canvas.isNull() && gp != nullptr && !(active_stop && active_stop->stopped());
}

QString window_text() {
    return QString::fromStdString(window_field_text(gp));
}

QString counted(long n) {
    return QString::fromStdString(grouped_count(n));
}

QString scan_progress() {
    const kqt_picture &p = gp->pict;
    return QStringLiteral("Compute: row %1 of %2, %3 pixels estimated \u2014 click to stop")
        .arg(p.j < 0 ? 0 : p.j + 1)
        .arg(p.width)
        .arg(counted(p.computed));
}

int colour_row = 0;
QString colour_progress() {
    return QStringLiteral("Color: row %1 of %2 \u2014 click to stop")
        .arg(colour_row + 1)
        .arg(width);
}

void show_message(const std::string &text) {
    goingson_printf("\n%s", text.c_str());
    if (message_item) {
        message_item->setText(QString::fromStdString(text));
        message_item->show();
    }
}

void clear_message() {
    if (message_item) {
        message_item->clear();
        message_item->hide();
    }
}

// Erase the shown box (drawing it again inverts it back), move its free
// corner to (x, y), square it and show it.
void drag_box_to(int x, int y) {
    draw_box(t_left, t_top, t_right, t_bottom);
    t_right = x;
    t_bottom = y;
    normalize_box(&t_left, &t_top, &t_right, &t_bottom);
    draw_box(t_left, t_top, t_right, t_bottom);
}

void update_history_buttons() {
    if (back_item) back_item->setEnabled(history.can_go_back());
    if (forward_item) forward_item->setEnabled(history.can_go_forward());
}

ExplorerView current_view() {
    return {gp->pict.mode, gp->pict.center, gp->pict.radius};
}

// The colour pass (or the black and white repaint) over the whole canvas,
// row by row; a click stops the colour pass.  False when it was stopped.
bool repaint_picture(bool in_colour) {
    if (!in_colour) {
        class_rows(gp, M_pw, 0, width);
        return true;
    }
    ClickStop stop;
    active_stop = &stop;
    progress_text = colour_progress;
    paint_throttle.restart();
    bool finished = true;
    for (colour_row = 0; colour_row < width; ++colour_row) {
        colour_rows(gp, M_pw, colour_row, colour_row + 1);
        if (!pump_paint_events()) {
            finished = false;
            break;
        }
    }
    active_stop = nullptr;
    progress_text = nullptr;
    return finished;
}

// Computes the record's view (after the zoom box, if any): the heart of
// Compute, of the mouse's zoom and pan, and of Back and Forward.
void run_compute(bool add_to_history) {
    if (computing || gp == nullptr) return;
    computing = true;
    clear_message();
    QString outcome;
    {
        BusyPointer busy;
        prepare_compute(iterations_field(), C);
        shown_where = window_text();
        if (where_item) where_item->setText(shown_where);
        internal_state = 0;
        if (add_to_history) history.shown(current_view());
        update_history_buttons();
        have_picture = true;
        {
            ClickStop stop;
            active_stop = &stop;
            progress_text = scan_progress;
            paint_throttle.restart();
            // Every core: workers make the estimates ahead in bands, the scan
            // stays here and paints as it goes; the picture and the spool are
            // those of the one-thread scan.
            compute_threaded(0, [](const ComputeProgress &) { return pump_paint_events(); });
            active_stop = nullptr;
            progress_text = nullptr;
        }
        if (gp == nullptr) {
            computing = false;
            return;
        }
        const kqt_picture &p = gp->pict;
        if (!p.done) {
            outcome =
                QStringLiteral("Compute stopped by a click at row %1 of %2, %3 pixels estimated")
                    .arg(p.j + 1)
                    .arg(p.width)
                    .arg(counted(p.computed));
        } else {
            outcome = QStringLiteral("Compute: done, %1 pixels estimated").arg(counted(p.computed));
            if (colour_mode && !repaint_picture(true))
                outcome += QStringLiteral("; colour stopped by a click");
        }
    }
    computing = false;
    if (M_status) M_status->idle(outcome);
}

// Takes a view the mouse or the history chose, if the scan can draw it.
void compute_view(const PlaneView &v, bool add_to_history) {
    if (computing || gp == nullptr) return;
    if (!drawable_view(v, width)) {
        if (M_status) M_status->idle(QStringLiteral("That view is beyond what the scan can draw"));
        return;
    }
    set_view(v.center, v.radius);
    run_compute(add_to_history);
}

void show_pointer(QPoint at) {
    if (!M_status || gp == nullptr) return;
    const complex z = {xp2v(gp, at.x()), yp2v(gp, at.y())};
    M_status->pointer_at(QString::fromStdString(complex_text(z, 10)),
                         QString::fromStdString(complex_text(z)));
}

}  // namespace

void compute_it() {
    if (computing || gp == nullptr) return;
    if (where_item && where_item->text() != shown_where) {
        complex center;
        double radius = 0;
        std::string why;
        const std::string typed = view_part_of_field(where_item->text().toStdString(), gp);
        if (!parse_view_text(typed, &center, &radius, &why)) {
            show_message("Window: " + why + "; the view is not changed.");
            return;
        }
        if (!drawable_view({center, radius}, width)) {
            show_message(
                "Window: that half-side is too small for doubles at that centre; the view is "
                "not changed.");
            return;
        }
        // The typed view replaces any zoom box.
        if (internal_state > 0) draw_box(t_left, t_top, t_right, t_bottom);
        set_view(center, radius);
    }
    run_compute(true);
}

void menu_proc(QAction *item) {
    if (gp == nullptr || item == nullptr) return;
    int mode = kParameterSpace, slice = kSliceB;
    space_of_item(item->text().toStdString().c_str(), &mode, &slice);
    select_space(mode, iterations_field(), C, slice);
    if (menu) menu->setDefaultAction(item);
    // The canvas was cleared with any box on it; a box kept in the state
    // would be drawn back (not erased) by the next mouse event.
    internal_state = 0;
    have_picture = false;
}

void color_proc(bool on) {
    colour_mode = on;
    if (M_canvas) M_canvas->set_colors(on ? explorer_palette_colors() : explorer_colors());
    if (gp == nullptr || !gp->pict.done || computing || !have_picture) return;
    computing = true;
    const bool finished = repaint_picture(on);
    computing = false;
    if (M_status)
        M_status->idle(finished ? QString() : QStringLiteral("Colour stopped by a click"));
}

void back_proc() {
    if (gp == nullptr || computing) return;
    if (const ExplorerView *v = history.can_go_back() ? history.back() : nullptr) {
        gp->pict.mode = v->mode;
        compute_view({v->center, v->radius}, false);
    }
}

void forward_proc() {
    if (gp == nullptr || computing) return;
    if (const ExplorerView *v = history.can_go_forward() ? history.forward() : nullptr) {
        gp->pict.mode = v->mode;
        compute_view({v->center, v->radius}, false);
    }
}

void ps_spool_proc(bool pressed) {
    std::string message;
    if (pressed) {
        if (explorer_spool_start(kExplorerSpoolFile, &message)) {
            clear_message();
        } else {
            set_quietly(ps_spool_item.data(), false);
            show_message(message);
        }
    } else if (!explorer_spool_stop(&message)) {
        show_message(message);
    }
}

void do_Mcanvas_mouse_event(QMouseEvent *event) {
    if (gp == nullptr || event == nullptr) return;
    const QEvent::Type type = event->type();
    const QPoint at = event->position().toPoint();
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (type == QEvent::MouseMove) show_pointer(at);
    if (pressed && event->button() == Qt::RightButton) {
        pick_parameter(gp, {xp2v(gp, at.x()), yp2v(gp, at.y())});
        dispABC();
        draw_c_marker(gp, C);
    } else if (pressed && event->button() == Qt::LeftButton) {
        if (internal_state > 0) draw_box(t_left, t_top, t_right, t_bottom);
        t_left = t_right = at.x();
        t_top = t_bottom = at.y();
        draw_box(t_left, t_top, t_right, t_bottom);
        internal_state = 1;
        drag_from = at;
        left_held = true;
        dragging = false;
    } else if (type == QEvent::MouseMove && (event->buttons() & Qt::LeftButton) && left_held) {
        if (!dragging && (at - drag_from).manhattanLength() > kDragThreshold) {
            // A drag, not a corner: the box goes, the view will follow.
            if (internal_state > 0) draw_box(t_left, t_top, t_right, t_bottom);
            internal_state = 0;
            dragging = true;
        }
        if (dragging && M_status)
            M_status->idle(QStringLiteral("Pan by %1, %2 pixels: release to compute")
                               .arg(at.x() - drag_from.x())
                               .arg(at.y() - drag_from.y()));
    } else if (type == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton) {
        const bool pan = dragging;
        left_held = false;
        dragging = false;
        if (pan) compute_view(panned(gp, drag_from.x(), drag_from.y(), at.x(), at.y()), true);
    } else if (type == QEvent::MouseMove && event->buttons() == Qt::NoButton &&
               internal_state == 1) {
        drag_box_to(at.x(), at.y());
    } else if (pressed && event->button() == Qt::MiddleButton && internal_state == 1) {
        drag_box_to(at.x(), at.y());
        internal_state = 2;
        // A box dragged leftward or upward is the same square with its
        // corners swapped: the view never gets a negative half-side.
        int l = t_left, t = t_top, r = t_right, b = t_bottom;
        order_box(&l, &t, &r, &b);
        top = t;
        left = l;
        right = r;
    }
}

void do_Mcanvas_wheel_event(QWheelEvent *event) {
    if (gp == nullptr || event == nullptr) return;
    const int delta = event->angleDelta().y();
    event->accept();
    if (delta == 0) return;
    const QPoint at = event->position().toPoint();
    // A notch (120) halves the half-side; finer wheels zoom in proportion.
    const double factor = std::pow(0.5, delta / 120.0);
    if (internal_state > 0) draw_box(t_left, t_top, t_right, t_bottom);
    internal_state = 0;
    compute_view(zoomed_about(gp, at.x(), at.y(), factor), true);
}

void do_Mcanvas_leave() {
    if (M_status && !M_status->working()) M_status->pointer_at(QString(), M_status->copied_point());
}

void explorer_area_resized(int w, int h) {
    const int side = std::min(w, h);
    if (side <= 0) return;
    pending_side = side;
    QTimer::singleShot(150, M_canvas_area.data(), [] { explorer_apply_resize(); });
}

void explorer_apply_resize() {
    if (pending_side <= 0 || gp == nullptr || M_canvas_area.isNull()) return;
    if (computing || explorer_spooling()) return;  // tried again at the next resize
    const int side = std::clamp(pending_side, kMinExplorerWidth, kMaxExplorerWidth);
    pending_side = 0;
    if (side == width) return;
    if (internal_state > 0) draw_box(t_left, t_top, t_right, t_bottom);
    internal_state = 0;
    delete M_canvas.data();  // its surface goes with it; M_pw becomes null
    resize_explorer_record(side);
    M_canvas = new ExplorerCanvas(width, M_canvas_area);
    M_canvas->setObjectName(QStringLiteral("M_canvas"));
    M_canvas->setAccessibleName(QStringLiteral("Koebe Quarter theorem canvas"));
    M_canvas->setProperty("helpKey", QStringLiteral("plexa:M_canvas"));
    if (colour_mode) M_canvas->set_colors(explorer_palette_colors());
    M_canvas->show();
    if (have_picture) run_compute(false);
}

void k_driver_reset_globals() {
    internal_state = 0;
    t_left = t_top = t_right = t_bottom = 0;
    computing = false;
    colour_mode = false;
    have_picture = false;
    shown_where = QStringLiteral("(Center X, Center Y) Radius");
    history.clear();
    left_held = dragging = false;
    pending_side = 0;
    active_stop = nullptr;
    progress_text = nullptr;
}
