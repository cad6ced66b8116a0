// Newton's method on the critical orbit relations.
#ifndef PLEXAS_ENGINE_REFINE_NEWTON_H
#define PLEXAS_ENGINE_REFINE_NEWTON_H

#include "engine/critical_orbit.h"

struct NewtonOutcome {
    int steps = 0;           // Newton steps taken
    bool converged = false;  // the last steps came down to rounding level
    double last_step = 0.0;  // largest change of an unknown in the last step
};

// Newton's method on all the relations of the orbit at once, from the values
// in *orbit, which it replaces.  The Jacobian is one bidiagonal chain per
// orbit (each image depends on the one before) plus a dense column for each
// parameter and one entry for the point each orbit closes onto; each step is
// solved in O(n): every change along a chain is carried as an affine
// function of the parameters' changes, and the closing relations leave a
// 1 x 1 (or 2 x 2) system.  Stops when a step is at rounding level (two
// more steps are then taken to settle it), when steps stop shrinking there,
// or after max_steps.  Reads no globals.
NewtonOutcome newton_on_critical_orbit(CriticalOrbit *orbit, int max_steps);

#endif
