// The drawing host held for one long command (a mating, its basins): the
// busy pointer and the mouse grab on for the session's lifetime, so that
// the host's poll sees a click anywhere and the picture grows meanwhile.
#ifndef PLEXAS_COMMANDS_HOST_SESSION_H
#define PLEXAS_COMMANDS_HOST_SESSION_H

#include "graphics/drawing_host.h"

// Reads drawing_host once, at construction; with no host (plexa-batch,
// headless tests) it does nothing and stop_requested() is always false.
class HostSession {
  public:
    HostSession();
    ~HostSession();
    HostSession(const HostSession &) = delete;
    HostSession &operator=(const HostSession &) = delete;

    // Lets the toolkit run (at most every 10 ms, as the host decides) and
    // returns true once a mouse button has been pressed or released since
    // the session began.  Stays true after that.
    bool stop_requested();

  private:
    DrawingHost *host_;
    bool stopped_ = false;
};

#endif
