// The "Koebe Quarter theorem" window: creation, showing, and the C marker.
#ifndef PLEXAS_EXPLORER_WINDOW_K_MAIN_H
#define PLEXAS_EXPLORER_WINDOW_K_MAIN_H

class QWidget;

// The explorer's frame, owned by the main frame; hidden at start.
extern QWidget *M_frame;

// Creates the explorer record (gp) and the hidden window owned by `frame`.
void k_main(QWidget *frame);
// Shows the window when pressed, hides it otherwise.
void k_proc(bool pressed);
// Marks the current C in parameter space (inverting cross, spooled).
void mark_m_space();

// Builds the window at screen position (x, y): the frame "Koebe Quarter
// theorem" (a top-level window owned by `frame`, which may be null), its
// panel and its width x width canvas, whose surface becomes the pen's M_pw;
// line_to_routine = line_to.  An earlier explorer window is destroyed first.
// Called by k_main with (100, 100).
void init_graphics(QWidget *frame, int x, int y);

// Destroys the window (if it still exists), finishes any spool file and
// forgets the window's pointers and zoom box.  The record gp is left alone.
void k_main_reset_globals();

#endif
