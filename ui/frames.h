// The program's windows: the main frame "Plexas" and its seven secondary
// frames, and the panels inside them.
//
// Secondary frames are top-level windows owned by the main frame (deleted
// with it, never before); they are shown and hidden by their toggles.  A
// secondary frame closed from the window manager is hidden and its toggle is
// released (without running the toggle's procedure), exactly as if the user
// had released the toggle.  Closing the main frame ends the event loop.
#ifndef PLEXAS_UI_FRAMES_H
#define PLEXAS_UI_FRAMES_H

class QPushButton;
class QWidget;

// Creates `frame` and the secondary frames (all hidden; start-up shows
// `frame` and `goingson_frame` once they are filled), then the explorer's
// window (k_main).  Writes the frame globals of plexa_items.h.
int create_frames();
// Creates `panel` (flow layout) and the five vertical panels in their frames.
int create_panels();

// Ties a secondary frame to its toggle: closing the frame from the window
// manager releases the toggle.  Used for the explorer's frame too.
void tie_frame_to_toggle(QWidget *secondary, QPushButton *toggle);

// Shows or hides a frame; a shown frame is also raised above the others.
void show_frame(QWidget *f, bool shown);

#endif
