// Iteration of z -> z^d + c and distance estimates for one point, any
// degree d >= 2.
//
// The potential of an escaping orbit is G = ln|z_n| / d^n and its gradient
// |dz_n| / (|z_n| d^n); the d^n of both cancel in G / (2 |grad G|), the
// Koebe quarter estimate, so the estimate is |z_n| ln|z_n| / (2 |dz_n|) as
// in degree 2 (exterior_estimate), with the degree-d derivative recursion
// dz <- d z^(d-1) dz (+ 1 in parameter space).  Where z^d leaves double
// range (d ln|z| above about 700, which needs d > 470) the escape is taken
// in logarithms: ln|z_n| = d ln|z_{n-1}|, ln|dz_n| = ln d + (d - 1)
// ln|z_{n-1}| + ln|dz_{n-1}|.  A derivative beyond 1e150 (a point far
// closer to the set than any pixel) gives the estimate 0 rather than an
// overflow.  Escape indices and the escape bound are those of
// distance_estimates.h; bounded orbits get no estimate (0) in either
// space.  Nothing here allocates or reads a global.
#ifndef PLEXAS_EXPLORER_MULTIBROT_ESTIMATES_H
#define PLEXAS_EXPLORER_MULTIBROT_ESTIMATES_H

#include "engine/complex.h"

// Parameter space: the orbit of 0 under z^degree + c.  degree >= 2,
// iterations >= 1.  Writes the escape index (or iterations + 1) and the
// estimate in plane units.
void setdist_md(complex c, long degree, int iterations, double escape, int *icnt, double *distance);
// Dynamical space: the orbit of z0 under z^degree + c; a start beyond the
// bound escapes at index 0 with derivative 1.
void setdist_jd(complex c, long degree, complex z0, int iterations, double escape, int *icnt,
                double *distance);

// z^k for k >= 0 by repeated squaring (z^0 = 1).
complex c_pow(complex z, long k);

#endif
