// The graphics module's state as a whole.
#ifndef PLEXAS_GRAPHICS_GRAPHICS_STATE_H
#define PLEXAS_GRAPHICS_GRAPHICS_STATE_H

// Puts every graphics global back to its start value, then the engine's
// (engine_reset_globals): the main spool file is closed without a trailer,
// the canvas mapping, ticks, highlighted leg, Z and pw, the pen mode and
// size, the Julia depth, counters and point limit, and drawing_host (null:
// no display).  Surfaces and hosts are not owned, so none is freed.
//
// Each module's reset resets the modules below it too, so a caller calls
// only the reset of the highest module it uses.
void graphics_reset_globals();

#endif
