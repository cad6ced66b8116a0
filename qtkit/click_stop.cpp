/*
 * Sorts Qt event types into user input and clicks, and uses both answers in a filter on the
 * application object, which sees an event before the widget it is meant for. The filter alone sets
 * the stop flag and nothing clears it, so a new run of work needs a new ClickStop.
 */
#include "qtkit/click_stop.h"

#include <QCoreApplication>

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Drop:
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return true;
        default:
            return false;
    }
}

bool is_button(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::NonClientAreaMouseButtonPress ||
           type == QEvent::NonClientAreaMouseButtonRelease || type == QEvent::TabletPress ||
           type == QEvent::TabletRelease || type == QEvent::TouchBegin || type == QEvent::TouchEnd;
}

// The application object must exist before this runs and must still exist when the destructor
// removes the filter.
ClickStop::ClickStop() {
    QCoreApplication::instance()->installEventFilter(this);
}

ClickStop::~ClickStop() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// A click is noticed only while events are processed, so long work has to call this often to stop
// promptly.
bool ClickStop::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return stopped_;
}

bool ClickStop::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (!is_user_input(type)) return QObject::eventFilter(watched, event);
    // A key press or wheel turn is dropped without setting the flag; a button press sets it and is
    // dropped as well.
    if (is_button(type)) stopped_ = true;
    return true;
}
