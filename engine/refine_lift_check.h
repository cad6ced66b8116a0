// The check that a refined polynomial is the one the angles select: one more
// lift of the plexa through it must bring every leg back to its own point.
#ifndef PLEXAS_ENGINE_REFINE_LIFT_CHECK_H
#define PLEXAS_ENGINE_REFINE_LIFT_CHECK_H

#include <string>

#include "engine/orbit_points.h"
#include "engine/plexa.h"

// Trust radius of a point, as a fraction of its separation from the nearest
// other orbit point: a lifted foot closer than this to a point can only mean
// that point.
constexpr double kTrustFraction = 0.25;

// For every leg of the plexa (row k, index i), follows the preimages of its
// source leg (the leg it is lifted from: leg i + 1, the pivot leg for the
// last, the critical value's leg for legs 0 and 1) through the refined
// polynomial, from polar(1000, angle of leg i) inward to the source's foot
// and on, along a straight segment, to the refined point the source stands
// for.  The preimage at each node is the one nearest the previous, as
// lifting takes it.  True when every such lift ends within the trust radius
// of the refined point of leg i itself; otherwise false with *why naming the
// first leg that lands elsewhere (on another orbit point: the angles select
// another polynomial, or nowhere near one).  The plexa, its legs and the
// globals are not changed.
bool legs_land_on_their_points(const plexa *p, const CriticalOrbit &o, const OrbitPoints &pts,
                               std::string *why);

#endif
