// The critical orbits of a polynomial as unknowns: the parameters and every
// point the relations name, with the map and its derivatives.
//
// One orbit: P(z) = z^d + C, parameter C, critical point 0.  Two: the cubic
// written P(z) = z^3 - 3 u^2 z + B, parameters u and B, critical points u
// (the first) and -u, so A = -3 u^2.  Carrying u rather than A keeps apart
// the two critical points, which A alone names only up to their order.
#ifndef PLEXAS_ENGINE_CRITICAL_ORBIT_H
#define PLEXAS_ENGINE_CRITICAL_ORBIT_H

#include <vector>

#include "engine/complex.h"
#include "engine/orbit_relations.h"

struct CriticalOrbit {
    OrbitRelations rel;
    complex param[2] = {{0, 0}, {0, 0}};  // C; or u and B
    std::vector<complex> image[2];        // image[k][i - 1]: i-th image of
                                          // critical point k
};

// Number of parameters: 1 (C) or 2 (u, B).
inline int parameter_count(const CriticalOrbit &o) {
    return o.rel.orbits;
}
complex critical_point(const CriticalOrbit &o, int k);
complex orbit_point(const CriticalOrbit &o, OrbitPointRef at);
// P(z), P'(z) and the derivatives of P(z) by the parameters (dp[0], dp[1]).
complex orbit_map(const CriticalOrbit &o, complex z);
void orbit_map_derivatives(const CriticalOrbit &o, complex z, complex *dz, complex dp[2]);
// The coefficients the rest of the program uses: C, or A = -3 u^2 and B.
complex orbit_C(const CriticalOrbit &o);
complex orbit_A(const CriticalOrbit &o);
complex orbit_B(const CriticalOrbit &o);

// The relations as residuals, each F = (the point) - P(the point before),
// for every image and each closing (P(last) - the point it closes onto).
// Returns the largest |F| divided by the size of the terms it is made of
// times the double rounding unit: a value of a few units means the
// relations hold to rounding level.  *largest, if given, gets the largest
// |F| itself.  Not finite when a point is not.
double relation_residual_in_ulps(const CriticalOrbit &o, double *largest);

// The largest modulus among the parameters and points, at least 1.
double orbit_scale(const CriticalOrbit &o);

// The unknowns seeded from the plexa's feet: image i of orbit k from the foot
// of leg i + 1 of row k; C from the foot of leg 2 (the critical value, as
// reading off takes it); for the cubic u from half the difference of the two
// critical legs' feet and B from the mean of the two critical values' feet.
// False when the relations cannot be read (see orbit_relations_of).
bool seed_critical_orbit(const plexa *p, CriticalOrbit *out);

#endif
