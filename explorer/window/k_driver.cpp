#include "explorer/window/k_driver.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/view_maps.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/zoom_box.h"
#include "graphics/throttled_poll.h"
#include "qtkit/busy_pointer.h"
#include "qtkit/quiet_set.h"

QPointer<ExplorerCanvas> M_canvas;
QPointer<QMenu> menu;
QPointer<QPushButton> compute_item;
QPointer<QPushButton> color_item;
QPointer<QPushButton> type_item;
QPointer<QPushButton> ps_spool_item;
QPointer<QLineEdit> where_item;
QPointer<QSpinBox> iterations_item;
QPointer<QLabel> message_item;
int internal_state = 0;

namespace {

// The zoom box corners; kept from one mouse event to the next.
int t_left = 0, t_top = 0, t_right = 0, t_bottom = 0;

bool computing = false;

// Paint and other non-input events, let through at most every 30 ms (the
// clock read at every call: the scan calls only every few hundred steps).
constexpr std::chrono::milliseconds kPaintInterval(30);
ThrottledPoll paint_throttle(
    [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }, kPaintInterval, 1);

int iterations_field() {
    return iterations_item ? iterations_item->value() : iterations;
}

// Lets the picture show.  Stops the scan if the window went away meanwhile.
bool pump_paint_events() {
    paint_throttle.poll();
    return !M_canvas.isNull() && gp != nullptr;
}

QString window_text() {
    return QString::fromStdString(window_field_text(gp));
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

}  // namespace

void compute_it() {
    if (computing || gp == nullptr) return;
    computing = true;
    {
        BusyPointer busy;
        prepare_compute(iterations_field(), C);
        if (where_item) where_item->setText(window_text());
        internal_state = 0;
        paint_throttle.restart();
        run_scan(pump_paint_events);
    }
    computing = false;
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
}

void color_proc() {}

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
    if (pressed && event->button() == Qt::RightButton) {
        pick_parameter(gp, {xp2v(gp, at.x()), yp2v(gp, at.y())});
        dispABC();
    } else if (pressed && event->button() == Qt::LeftButton) {
        if (internal_state > 0) draw_box(t_left, t_top, t_right, t_bottom);
        t_left = t_right = at.x();
        t_top = t_bottom = at.y();
        draw_box(t_left, t_top, t_right, t_bottom);
        internal_state = 1;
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

void k_driver_reset_globals() {
    internal_state = 0;
    t_left = t_top = t_right = t_bottom = 0;
    computing = false;
}
