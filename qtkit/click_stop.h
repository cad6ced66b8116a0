// Long work that a click stops: while a ClickStop lives, an application
// event filter swallows every user input event (mouse, wheel, keys, touch,
// tablet, context menus, drops), so no command can run inside the work, and
// a mouse button pressed or released anywhere sets stopped().  The work
// pumps the event loop itself (pump()) so its picture and its progress line
// show; nothing else is let through.
#ifndef PLEXAS_QTKIT_CLICK_STOP_H
#define PLEXAS_QTKIT_CLICK_STOP_H

#include <QEvent>
#include <QObject>

// Mouse, wheel, keys, touch, tablet, context menu, drag and drop.
bool is_user_input(QEvent::Type type);
// A press or release of a mouse button, a pen or a touch.
bool is_button(QEvent::Type type);

class ClickStop : public QObject {
  public:
    ClickStop();
    ~ClickStop() override;
    ClickStop(const ClickStop &) = delete;
    ClickStop &operator=(const ClickStop &) = delete;

    bool stopped() const { return stopped_; }
    // Runs the pending events (input is swallowed); true once a click came.
    bool pump();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool stopped_ = false;
};

#endif
