// Newton's method on the critical orbit relations of a normal-form map.
#ifndef PLEXAS_MATING_RELATION_NEWTON_H
#define PLEXAS_MATING_RELATION_NEWTON_H

#include "mating/mating_relations.h"
#include "mating/sphere_point.h"

struct RelationPolish {
    SpherePoint v1, v2;   // the polished critical values
    double residual = 1;  // largest chordal distance between the two sides of a relation
    double moved = 0;     // chordal distance moved, v1 and v2 together
    int steps = 0;
    bool ok = false;  // the residual came below 1e-12
};

// The unknowns are the chart values of v1 and v2, each in its own chart.
// The orbits run in homogeneous coordinates, [X : Y] -> [a X^2 + b Y^2 :
// c X^2 + d Y^2], from [0 : 1] and [1 : 0]; each relation's residual
// X1 Y2 - X2 Y1 is holomorphic without poles, and its derivatives are
// carried exactly along the orbits (each step's rescaling is a constant,
// which leaves the Newton step unchanged).
RelationPolish polish_relations(SpherePoint v1, SpherePoint v2, const CriticalRelation rel[2]);

// The largest chordal residual of the relations for the map of (v1, v2).
double relation_residual(SpherePoint v1, SpherePoint v2, const CriticalRelation rel[2]);

#endif
