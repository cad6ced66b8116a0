// The postcritical set of z^2 + c for a critical value of angle t, as the
// formal mating marks it.
#ifndef PLEXAS_MATING_MARKED_POINTS_H
#define PLEXAS_MATING_MARKED_POINTS_H

#include <vector>

#include "engine/complex.h"
#include "mating/doubling_orbit.h"

// z[k] for the landing points of the angles 2^j t (j = 0, 1, ...) in the
// order they are met: z[0] = c, the critical value.  Angles of the orbit
// that land on one point (closer than 1e-8, relative) are one point.
// succ[k] is the index of f(z[k]); angle[k] the numerator (over the
// orbit's den) of the first angle that landed on z[k].  For a periodic
// angle the last point is the critical point, set to 0 exactly, and
// `critical` is its index; otherwise critical is -1.
struct MarkedPoints {
    std::vector<complex> z;
    std::vector<int> succ;
    std::vector<long> angle;
    long den = 1;
    int critical = -1;
};

// From the centre (or Misiurewicz parameter) c and the orbit of its angle,
// which must be complete.
MarkedPoints postcritical_points(complex c, const DoublingOrbit &orbit);

#endif
