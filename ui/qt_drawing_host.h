// The drawing host of the program: what a Julia drawing needs from Qt.
//
// While a drawing runs (from grab_mouse(true) to grab_mouse(false)) an
// application event filter swallows every user input event (mouse, wheel,
// keys, touch, tablet, context menus, window closing), so no command can run
// inside the drawing; a mouse button pressed or released anywhere sets the
// stop flag that poll() reports.  A window closed during the drawing is
// closed again once the drawing is over.
#ifndef PLEXAS_UI_QT_DRAWING_HOST_H
#define PLEXAS_UI_QT_DRAWING_HOST_H

#include "graphics/drawing_host.h"
#include "graphics/throttled_poll.h"

#include <QObject>

class QWidget;

class QtDrawingHost : public QObject, public DrawingHost {
  public:
    // Pumps Qt's events at most every 10 ms (ThrottledPoll's interval).
    QtDrawingHost();
    ~QtDrawingHost() override;

    void set_busy(bool busy) override;
    void grab_mouse(bool grab) override;
    bool poll() override;

    bool drawing() const { return drawing_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void start_drawing();
    void end_drawing();

    bool drawing_ = false;
    bool stop_ = false;
    QWidget *grabber_ = nullptr;
    QWidget *closed_ = nullptr;  // a window the user tried to close meanwhile
    ThrottledPoll pump_;
};

// Makes a host the global drawing_host / removes it again.
void install_drawing_host();
void remove_drawing_host();

#endif
