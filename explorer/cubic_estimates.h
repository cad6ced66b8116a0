// Iteration of the cubic P(z) = z^3 + A z + B and distance estimates for
// one point, in its dynamical space and in its two parameter slices.
//
// The cubic has the critical points +-w, w = sqrt(-A/3) (c_sqrt), and the
// critical value P(w) = B + (2/3) A w.  An escaping orbit gets the estimate
// |z_n| ln|z_n| / (2 |dz_n|) of distance_estimates.h (the potential
// ln|z_n| / 3^n over twice its gradient).  Orbits escape once |z|^2 exceeds
// max(escape, |A| + |B| + 3), beyond which |P(z)| >= 2 |z|, so a large A or
// B cannot pass for an escape; the escape index counts from z_0, the start
// (dynamical space) or the critical point (parameter slices).  A derivative
// beyond 1e150 gives the estimate 0 rather than an overflow.  Bounded orbits
// get no estimate (0).  Nothing here allocates or reads a global.
#ifndef PLEXAS_EXPLORER_CUBIC_ESTIMATES_H
#define PLEXAS_EXPLORER_CUBIC_ESTIMATES_H

#include "engine/complex.h"

// The bound on |z|^2 beyond which every orbit of z^3 + a z + b escapes.
double cubic_escape_bound(complex a, complex b, double escape);

// Dynamical space: the orbit of z0, dz <- (3 z^2 + A) dz from 1.  Writes
// the escape index (0 for a start beyond the bound, iterations + 1 for a
// bounded orbit) and the estimate in plane units.
void setdist_cubic_j(complex a, complex b, complex z0, int iterations, double escape, int *icnt,
                     double *distance);

// A parameter slice: `point` is B (slice kSliceB, A = a fixed) or A (slice
// kSliceA, B = b fixed).  Both critical orbits are followed, with their
// derivatives with respect to the varying coefficient from the critical
// value on (d/dB of P(w) is 1, d/dA is w, so A = 0 is no singularity):
// dz <- (3 z^2 + A) dz + 1 for B, + z for A.  When both stay bounded,
// *icnt = iterations + 1 and *distance = 0 (the point is in the slice's
// connectedness locus); otherwise *icnt is the first escape index and
// *distance the larger estimate of the escaping orbits: the point is at
// least that far from where that orbit stays bounded, a set holding the
// locus.
void setdist_cubic_slice(complex a, complex b, int slice, complex point, int iterations,
                         double escape, int *icnt, double *distance);

#endif
