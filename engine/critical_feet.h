// Mending the feet of the critical legs after a reading off.
#ifndef PLEXAS_ENGINE_CRITICAL_FEET_H
#define PLEXAS_ENGINE_CRITICAL_FEET_H

#include "engine/plexa.h"

// Puts the foot of each critical leg (legs 0 and 1 of every orbit) exactly on
// the critical point it approximates: 0 for z^d + C; for z^3 + A z + B the
// nearer of the two square roots of -A/3 (reads A).  Those feet are lifted as
// preimages of a critical value, a double root, so the rounding of the
// coefficients (1e-16) would split them by about 1e-8 and hold lifting at
// that distance from the answer.  Missing legs are skipped.
void mend_critical_feet(plexa *p);

#endif
