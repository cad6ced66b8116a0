// The commands' own state as a whole: the lifts made (lifts.h), the Julia
// drawing on the canvas (julia.h) and the last cubic angles (cubic_angles.h).
#ifndef PLEXAS_COMMANDS_COMMANDS_STATE_H
#define PLEXAS_COMMANDS_COMMANDS_STATE_H

// Puts them back to their start values.
void commands_reset_globals();

#endif
