// What a long drawing needs from the toolkit, without knowing the toolkit.
#ifndef PLEXAS_GRAPHICS_DRAWING_HOST_H
#define PLEXAS_GRAPHICS_DRAWING_HOST_H

class DrawingHost {
  public:
    virtual ~DrawingHost() = default;
    // Busy pointer on the main frame / canvas on or off.
    virtual void set_busy(bool busy) = 0;
    // Grab (or release) the mouse for the whole screen for one drawing.
    virtual void grab_mouse(bool grab) = 0;
    // Called at every visited point.  Lets the picture grow on screen (pumping
    // events at most every 10 ms) and returns true when a mouse button was
    // pressed or released since the drawing began.  Key presses do not count.
    virtual bool poll() = 0;
};

// The host used by Julia drawings; not owned; null when there is no display
// (plexa-batch, tests): then no pointer, no grab and no poll.
extern DrawingHost *drawing_host;

// Puts drawing_host back to null (no display).
void drawing_host_reset_globals();

#endif
