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

#endif
