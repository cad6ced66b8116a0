// The explorer core's state as a whole.
#ifndef PLEXAS_EXPLORER_EXPLORER_STATE_H
#define PLEXAS_EXPLORER_EXPLORER_STATE_H

// Puts every global of the explorer's core back to its start value, then the
// graphics and engine globals (graphics_reset_globals): the explorer spool
// file is closed without a trailer, the pen (colour, mode, point, line
// routine, M_pw null), the record gp freed and the zoom box, width,
// iterations and allocator restored.  The window's own state (its widgets,
// its zoom-box drag) is k_main_reset_globals' (explorer/window/k_main.h).
void explorer_reset_globals();

#endif
