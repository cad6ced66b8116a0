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
    int lifts = 0;            // plexa lifts made
    double last_change = 0;   // |C| moved by the last lift
    double newton_moved = 0;  // distance the Newton polish moved c
    double residual = 0;      // |critical relation| at c after the polish
    std::string message;      // why ok is false
};

// c from the workbench's plexa (angles t/2 and (t+1)/2 at the critical
// point), lifted until C moves by less than 1e-13 (at most 2000 lifts),
// then a few Newton steps on the critical relation f^n(0) = 0 for a
// periodic t of period n, f^n(0) + f^m(0) = 0 for preperiod m and
// m + period = n.  The main plexa's state (sp, d, C, A, B, shift, the
// pruning settings, the node-limit count) and the log's sink are saved and
// put back: the plexa used is a private one, and its listing is not logged.
// The orbit must be complete; t = 0 gives c = 0 without a plexa.
PolynomialCentre polynomial_centre(Angle t, const DoublingOrbit &orbit);

#endif
