/*
 * Keeps the interface alive during a long Julia drawing without letting commands run inside it.
 * grab_mouse brackets the drawing: start_drawing installs the application event filter and grabs
 * the mouse, and end_drawing undoes both. In between, the drawing code calls poll(), which pumps
 * events; eventFilter sees them during that pump and may set stop_, which the same poll() then
 * returns. The progress counters at file level are zeroed at each start.
 */
#include "ui/qt_drawing_host.h"

#include "commands/complex_text.h"
#include "graphics/julia_routines.h"
#include "qtkit/click_stop.h"
#include "qtkit/status_line.h"
#include "ui/canvas_items.h"
#include "ui/main_canvas.h"
#include "ui/plexa_items.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

QtDrawingHost *host = nullptr;

}  // namespace

namespace {

// The progress line of a Julia drawing, at each pump: the counts so far, and
// a word when no new pixel has come for a long stretch.
long pixels_seen = 0;
long points_at_last_pixel = 0;
constexpr long kQuietStretch = 1000000;

void show_julia_progress() {
    if (!status_line) return;
    // A points count below the baseline means counting has started over, so the baseline moves
    // then as well; otherwise `quiet` would go negative. With the last pixel at 1800000 points and
    // 3000000 visited, `quiet` is 1200000 and the extra words appear.
    if (julia_pixels_plotted != pixels_seen || julia_points_visited < points_at_last_pixel) {
        pixels_seen = julia_pixels_plotted;
        points_at_last_pixel = julia_points_visited;
    }
    QString text = QStringLiteral("Julia set: %1 points, %2 pixels \u2014 click to stop")
                       .arg(QString::fromStdString(grouped_count(julia_points_visited)))
                       .arg(QString::fromStdString(grouped_count(julia_pixels_plotted)));
    const long quiet = julia_points_visited - points_at_last_pixel;
    if (quiet >= kQuietStretch)
        text += QStringLiteral("; no new pixel in the last %1 points")
                    .arg(QString::fromStdString(grouped_count(quiet)));
    status_line->progress(text);
}

}  // namespace

QtDrawingHost::QtDrawingHost()
    : pump_([] {
          show_julia_progress();
          // User input has to be included here: a click waiting in the queue must reach
          // eventFilter during the drawing to stop it.
          QCoreApplication::processEvents(QEventLoop::AllEvents);
      }) {}

QtDrawingHost::~QtDrawingHost() {
    if (drawing_) end_drawing();
}

void QtDrawingHost::set_busy(bool busy) {
    show_busy_pointer(busy);
}

void QtDrawingHost::grab_mouse(bool grab) {
    if (grab && !drawing_)
        start_drawing();
    else if (!grab && drawing_)
        end_drawing();
}

void QtDrawingHost::start_drawing() {
    drawing_ = true;
    stop_ = false;
    closed_ = nullptr;
    pump_.restart();
    pixels_seen = 0;
    points_at_last_pixel = 0;
    qApp->installEventFilter(this);
    // Qt lets only a visible widget grab the mouse; a null grabber_ tells end_drawing that there
    // is nothing to release.
    grabber_ = canvas ? canvas : frame;
    if (grabber_ && grabber_->isVisible())
        grabber_->grabMouse();
    else
        grabber_ = nullptr;
}

void QtDrawingHost::end_drawing() {
    drawing_ = false;
    if (grabber_) grabber_->releaseMouse();
    grabber_ = nullptr;
    qApp->removeEventFilter(this);
    // The filter is already removed, or it would swallow this close too. The close is queued so
    // that it does not run inside end_drawing, and the QPointer turns null if the window is
    // deleted before the call comes.
    if (QWidget *w = closed_) {
        closed_ = nullptr;
        QPointer<QWidget> later(w);
        QMetaObject::invokeMethod(
            qApp,
            [later] {
                if (later) later->close();
            },
            Qt::QueuedConnection);
    }
}

bool QtDrawingHost::poll() {
    if (!drawing_) return false;
    pump_.poll();
    return stop_;
}

bool QtDrawingHost::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow()) {
            closed_ = w;
            stop_ = true;
            event->ignore();
            return true;
        }
    }
    if (!is_user_input(type)) return QObject::eventFilter(watched, event);
    if (is_button(type)) stop_ = true;
    return true;
}

void install_drawing_host() {
    if (!host) host = new QtDrawingHost;
    drawing_host = host;
}

void remove_drawing_host() {
    // The global is cleared before the delete so that it does not point at a destroyed object; a
    // different host installed there is left alone.
    if (drawing_host == host) drawing_host = nullptr;
    delete host;
    host = nullptr;
}
