// The Matings window: two angles, Mate, Many Pullbacks, Julia Set and
// Basins for the mating of two quadratic polynomials.
//
// Its controls live in mate_panel with these objectNames: the fields
// mate_num1, mate_den1, mate_num2, mate_den2 (start 1/7 and 1/3, 0 to
// 6666666), the buttons mating_mate_proc, mating_pullbacks_proc,
// mating_julia_proc, mating_basins_proc, the check box mate_from_infinity
// and the message mate_status (the progress of long work).
#ifndef PLEXAS_UI_MATINGS_WINDOW_H
#define PLEXAS_UI_MATINGS_WINDOW_H

// Creates the controls in mate_panel (which must exist) and forgets any
// mating of an earlier window.
void create_matings_panel();

void mating_mate_proc();       // "Mate"
void mating_pullbacks_proc();  // "Many Pullbacks": "N lifts:" pullbacks more
void mating_julia_proc();      // "Julia Set" of R (mates first when needed)
void mating_basins_proc();     // "Basins" (mates first when needed)

#endif
