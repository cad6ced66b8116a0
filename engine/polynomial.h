// The current polynomial: z^d + C for one critical point, z^3 + A z + B for
// two.  Lifting reads it, reading off and the explorer write it.
#ifndef PLEXAS_ENGINE_POLYNOMIAL_H
#define PLEXAS_ENGINE_POLYNOMIAL_H

#include "engine/complex.h"

extern long d;     // degree setting, start 2
extern complex C;  // start (-1, 0)
extern complex A;  // start (0, 0)
extern complex B;  // start (0, 0)

// Puts d, C, A, B back to their start values.
void polynomial_reset_globals();

#endif
