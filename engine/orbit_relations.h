// The relations a plexa's angles impose on the critical orbits: how many
// distinct images each critical point has and onto which point each orbit
// closes.  Pure combinatorics, read from the plexa's rows.
#ifndef PLEXAS_ENGINE_ORBIT_RELATIONS_H
#define PLEXAS_ENGINE_ORBIT_RELATIONS_H

#include "engine/plexa.h"

// A point of a critical orbit: index 0 is critical point `orbit` itself,
// index i >= 1 its i-th image.
struct OrbitPointRef {
    int orbit;
    int index;
};

struct OrbitRelations {
    int orbits = 0;                       // 1: z^d + C; 2: z^3 + A z + B
    int degree = 2;                       // d, or 3 for the cubic
    int images[2] = {0, 0};               // n_k: images 1..n_k of critical point k
    OrbitPointRef closes_on[2];           // P(image n_k), or P(critical point) when
                                          // n_k is 0, equals this point
    long closes_on_leg[2] = {0, 0};       // the pivot: the leg of that point (in
                                          // row closes_on[k].orbit) the angles name
    bool through_other_critical = false;  // an angle of orbit 0 is a critical
                                          // angle of orbit 1
};

// Reads the relations off the plexa: leg i >= 2 of row k stands for image
// i - 1 of critical point k, legs 0 and 1 for the critical point, and the
// pivot names the point the orbit closes onto (a point of orbit 0 when the
// second orbit hits the first).  False for a plexa without legs, one with
// Num_Crit_Pts other than 1 or 2, or a cubic of degree other than 3.  When
// orbit 0 passes through the second critical point (one of its angles is a
// critical angle of orbit 1) the relations do not say so; the flag tells.
bool orbit_relations_of(const plexa *p, OrbitRelations *out);

// Preperiod and period of critical value k (the image 1, or the point the
// orbit closes onto when there is none) under P, as the angles give them:
// the same numbers as the angle's own preperiod and period under t -> d t.
int critical_value_preperiod(const OrbitRelations &rel, int k);
int critical_value_period(const OrbitRelations &rel, int k);

#endif
