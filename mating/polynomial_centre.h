// The postcritically finite quadratic z^2 + c whose critical value has the
// external angle t: the centre of a hyperbolic component for a periodic t,
// a Misiurewicz parameter for a preperiodic one.
#ifndef PLEXAS_MATING_POLYNOMIAL_CENTRE_H
#define PLEXAS_MATING_POLYNOMIAL_CENTRE_H

#include <string>

#include "engine/complex.h"
#include "mating/doubling_orbit.h"

struct PolynomialCentre {
    complex c = {0, 0};
    bool ok = false;
    double residual = 0;  // |critical relation| at c
    std::string message;  // why ok is false
};

// c from the engine's verified refinement (refined_centre: a plexa of its
// own lifted and refined, the user's plexa, polynomial and log untouched);
// the residual is that of the critical relation f^n(0) = 0 for a periodic t
// of period n, f^n(0) + f^m(0) = 0 for preperiod m and m + period = n.  The
// orbit must be complete; t = 0 gives c = 0 without a plexa.
PolynomialCentre polynomial_centre(Angle t, const DoublingOrbit &orbit);

#endif
