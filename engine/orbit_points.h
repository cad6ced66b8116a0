// All the points of the critical orbits in one list, with how far each lies
// from the nearest other one.
#ifndef PLEXAS_ENGINE_ORBIT_POINTS_H
#define PLEXAS_ENGINE_ORBIT_POINTS_H

#include <utility>
#include <vector>

#include "engine/critical_orbit.h"

struct OrbitPoints {
    std::vector<OrbitPointRef> ref;  // orbit 0's critical point and images,
                                     // then orbit 1's
    std::vector<complex> at;
    std::vector<double> separation;               // distance to the nearest point that is
                                                  // not the same (farther than `same`)
    std::vector<std::pair<int, int>> coincident;  // pairs within `same`
    int first[2] = {0, 0};                        // where each orbit's points begin

    // Position in the list of a point.
    int index_of(OrbitPointRef point) const { return first[point.orbit] + point.index; }
};

// Lists the points, their separations and the pairs that lie within `same`
// of each other and so count as one point (O(N^2) for N points; N is below
// 600).  A NaN distance counts as coincident.
OrbitPoints list_orbit_points(const CriticalOrbit &o, double same);

#endif
