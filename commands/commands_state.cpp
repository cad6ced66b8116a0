/*
 * Assigns start values directly to globals declared by three other command headers; the angles
 * return to 1/6, 1/2, 1/6, 1/2.
 */
#include "commands/commands_state.h"

#include "commands/cubic_angles.h"
#include "commands/julia.h"
#include "commands/lifts.h"

void commands_reset_globals() {
    lifts_made = 0;
    julia_shown = JuliaShown{};
    const Fraction start[4] = {{1, 6}, {1, 2}, {1, 6}, {1, 2}};
    for (int k = 0; k < 4; ++k) cubic_angles_built[k] = start[k];
}
