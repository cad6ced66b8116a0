// Keeping windows on the screen, and the look of pressed toggles.
#ifndef PLEXAS_QTKIT_SCREEN_FIT_H
#define PLEXAS_QTKIT_SCREEN_FIT_H

#include <QPoint>
#include <QRect>

class QWidget;

// The available area (without panels and docks) of the screen holding
// `at`, or of the primary screen; an empty rectangle when there is none.
QRect available_area(QPoint at);
// Moves the window near `wanted` (its top left corner) so that it lies
// within the available area, first shrinking it to that area if it is
// larger (the window manager's frame is allowed for).  Nothing without a
// screen.
void keep_on_screen(QWidget *window, QPoint wanted);

// The application's style for checkable buttons: a pressed toggle is
// filled in dark blue with white text and a sunken border, so
// "pressed" and "released" can be told apart at a glance.
void apply_toggle_style();

#endif
