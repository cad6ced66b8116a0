// What the limit of the pullback says about R: which marked points the
// mating identified, and the critical orbit relations R^j(c) = R^i(c').
#ifndef PLEXAS_MATING_MATING_RELATIONS_H
#define PLEXAS_MATING_MATING_RELATIONS_H

#include <vector>

#include "mating/marked_points.h"
#include "mating/sphere_point.h"

// A marked point: side 0 is b, the fixed point 1 made of the angle-0 rays
// of both polynomials; side 1 or 2 with index k is point k of that side's
// MarkedPoints (k = 0 its critical value), and index -1 that side's
// critical point (0 for side 1, inf for side 2) when it is not marked.
struct MarkedName {
    int side;
    int index;
};

// R^j(c) = R^i(other): critical point 0 is z = 0 (f1's), 1 is z = inf (f2's).
struct CriticalRelation {
    int critical = 0;
    int j = 0;
    int other = 0;
    int i = 0;
};

struct MatingCombinatorics {
    // Groups of two or more marked points closer than the tolerance.
    std::vector<std::vector<MarkedName>> identified;
    // relation[0] for the critical point 0, relation[1] for infinity; found
    // as the first repeat of the orbit of inf, then of 0, on the groups
    // (the critical points are grouped too, marked or not).
    CriticalRelation relation[2];
    // The postcritical set has 4 groups and holds neither critical point:
    // R's orbifold is (2,2,2,2), the Lattes case.
    bool orbifold_2222 = false;
};

// From a configuration laid out as Tracks keeps it (side 1, then side 2).
MatingCombinatorics mating_combinatorics(const SpherePoint *config, const MarkedPoints &side1,
                                         const MarkedPoints &side2, double tolerance);

#endif
