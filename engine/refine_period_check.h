// The check that a refined critical orbit has exactly the period and
// preperiod its angles give: no critical point returns early and no point
// enters a cycle early.
#ifndef PLEXAS_ENGINE_REFINE_PERIOD_CHECK_H
#define PLEXAS_ENGINE_REFINE_PERIOD_CHECK_H

#include <string>

#include "engine/orbit_points.h"

// Points that coincide (pts.coincident) are allowed only when both lie on a
// cycle that does not pass through a critical point: there several angles
// of the cycle may land at one point, so the cycle's points can repeat with
// a period q dividing the angles' period (the angles 1/3 and 2/3 both land
// at the fixed point alpha in the 1/2-limb).  Any other coincidence is a
// critical point that returns early (a centre of smaller period), or a point
// off the cycles meeting another (a smaller preperiod): false, with *why.
// On success point_period[k] is the period of critical value k's cycle as a
// set of points (q above; the angles' period for a periodic critical point).
bool exact_period_and_preperiod(const CriticalOrbit &o, const OrbitPoints &pts, int point_period[2],
                                std::string *why);

#endif
