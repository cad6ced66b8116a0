/*
 * Moves and zooms the main view from the mouse, the wheel, the buttons and the sliders. Canvas
 * events and Home change the view first, then view_changed() copies it into the sliders and
 * redraws. Redraw and a user's move of the scale slider go the other way: take_parameters() comes
 * first, then the redraw. CentredScrollArea keeps the middle of the picture in place when its size
 * changes.
 */
#include "ui/main_canvas.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "commands/complex_text.h"
#include "commands/main_view.h"
#include "commands/z_orbit_log.h"
#include "graphics/canvas_state.h"
#include "qtkit/controls.h"
#include "qtkit/status_line.h"
#include "ui/commands.h"
#include "ui/main_plexa_view.h"
#include "ui/plexa_items.h"

// Turns null by itself when the StatusLine is deleted, so users test it before each call.
QPointer<StatusLine> status_line;

namespace {

constexpr int kZoomNotch = 120;     // angleDelta of one wheel notch
constexpr double kZoomStep = 1.25;  // scale factor per notch

// setValue() clamps to the range, so the range is widened first; otherwise the slider would not
// show the view, on which redraw_proc() relies. With maximum 500 and v 800 the maximum becomes
// 800; it is not narrowed again here.
void show_in_slider(QSlider *s, int v) {
    if (!s) return;
    if (v > s->maximum()) s->setMaximum(v);
    if (v < s->minimum()) s->setMinimum(v);
    s->setValue(v);
}

void view_changed() {
    show_view_in_parameters();
    redraw_main_plexa();
}

}  // namespace

void MainCanvas::mousePressEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    const bool shift_left =
        event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
    // The press only records where the drag began; the view moves once, on release.
    if (event->button() == Qt::MiddleButton || shift_left) {
        pan_from_ = at;
        panning_ = true;
        setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::RightButton) {
        pick_Z(main_canvas_point(at.x(), at.y()));
    }
    event->accept();
}

void MainCanvas::mouseMoveEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    const complex z = main_canvas_point(at.x(), at.y());
    if (status_line)
        status_line->pointer_at(QString::fromStdString(complex_text(z, 10)),
                                QString::fromStdString(complex_text(z)));
    event->accept();
}

void MainCanvas::mouseReleaseEvent(QMouseEvent *event) {
    // Shift is not tested here, so a pan begun with Shift and the left button ends even if Shift
    // was let go first.
    if (panning_ && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton)) {
        panning_ = false;
        setCursor(Qt::CrossCursor);
        const QPoint d = event->position().toPoint() - pan_from_;
        if (!d.isNull()) {
            pan_main_view(d.x(), d.y());
            view_changed();
        }
    }
    event->accept();
}

void MainCanvas::wheelEvent(QWheelEvent *event) {
    const int delta = event->angleDelta().y();
    event->accept();
    if (delta == 0) return;
    const QPoint at = event->position().toPoint();
    // A delta of 240 gives 1.25 squared, 1.5625, and -120 gives 0.8. Dividing as double keeps
    // parts of a notch; as integers, 60 / 120 would be 0 and the factor 1.
    if (zoom_main_view(at.x(), at.y(), std::pow(kZoomStep, delta / double(kZoomNotch))))
        view_changed();
}

void CentredScrollArea::resizeEvent(QResizeEvent *event) {
    const QSize old = event->oldSize();
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    // The very first size has no middle to keep.  The viewport has its new
    // size already; the old one differs from it as the area's size did.
    const bool had = settled_ && old.isValid() && old.width() > 0 && old.height() > 0;
    const QSize grown = event->size() - old;
    // Taken before the base handler, which may change the bars. Value 300, width grown by 200 to
    // 700: the old width is 500, the middle 550, and the new value 550 - 350 = 200.
    const QPoint middle(h->value() + (viewport()->width() - grown.width()) / 2,
                        v->value() + (viewport()->height() - grown.height()) / 2);
    QScrollArea::resizeEvent(event);
    if (!had) return;
    h->setValue(middle.x() - viewport()->width() / 2);
    v->setValue(middle.y() - viewport()->height() / 2);
}

void CentredScrollArea::showEvent(QShowEvent *event) {
    QScrollArea::showEvent(event);
    // Waits for the event loop, so resizes made while the area is first being shown do not count.
    QTimer::singleShot(0, this, [this] { settled_ = true; });
}

void redraw_proc() {
    take_parameters();  // the sliders show the view, or what the user set there
    redraw_main_plexa();
}

void home_proc() {
    home_main_view();
    // A scroll area's widget is a child of its viewport, hence two steps up.
    if (auto *area = qobject_cast<QScrollArea *>(canvas ? canvas->parentWidget()->parentWidget()
                                                        : nullptr)) {
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
    view_changed();
}

void show_view_in_parameters() {
    show_in_slider(param_scale, scale);
    show_in_slider(param_XCen, XCen);
    show_in_slider(param_YCen, YCen);
}

// setValue() does not emit actionTriggered, so show_view_in_parameters() causes no second redraw.
void tie_parameters_to_view() {
    if (!param_scale) return;
    // A user's move (drag, click, key, wheel), not a value set by code: the
    // value changes just after the action, so the redraw waits for it.
    QObject::connect(param_scale, &QAbstractSlider::actionTriggered, param_scale, [](int) {
        QTimer::singleShot(0, param_scale, [] {
            take_parameters();
            redraw_main_plexa();
        });
    });
}

void create_view_buttons() {
    QPushButton *redraw = make_button(panel, "Redraw", "redraw_proc", "plexa:redraw");
    QObject::connect(redraw, &QPushButton::clicked, redraw, [] { redraw_proc(); });
    redraw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QPushButton *home = make_button(panel, "Home", "home_proc", "plexa:home");
    QObject::connect(home, &QPushButton::clicked, home, [] { home_proc(); });
    home->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    // The buttons are found by object name, so they must already be in panel; one not found gets
    // no shortcut.
    const struct {
        const char *name;
        QKeyCombination key;
    } keys[] = {
        {"lift_proc", Qt::CTRL | Qt::Key_L},  {"liftN_proc", Qt::CTRL | Qt::Key_M},
        {"julia_proc", Qt::CTRL | Qt::Key_J}, {"HilightNextRay", Qt::CTRL | Qt::Key_O},
        {"k_item", Qt::CTRL | Qt::Key_T},
    };
    for (const auto &k : keys)
        if (auto *b = panel->findChild<QPushButton *>(QString::fromUtf8(k.name)))
            b->setShortcut(QKeySequence(k.key));
}
