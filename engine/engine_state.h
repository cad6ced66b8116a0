// The engine's state as a whole.
#ifndef PLEXAS_ENGINE_ENGINE_STATE_H
#define PLEXAS_ENGINE_ENGINE_STATE_H

// Puts every engine global back to its start value: releases the legs of
// both plexas first, then resets the pruning settings, the polynomial, the
// read-off branch, the angle globals and the Goings on log (emptied, memory
// sink restored).  The engine is the lowest module: this resets nothing
// else (graphics_reset_globals and explorer_reset_globals call it).
void engine_reset_globals();

#endif
