// Iteration of z -> z^2 + c and distance estimates for one point.
//
// Parameter space (setdist_m): the point is the parameter c and the orbit
// starts at 0.  An escaping orbit gets the exterior estimate
// |z_n| ln|z_n| / (2 |dz_n/dc|); a bounded orbit is searched for an attracting
// cycle, whose derivatives give an interior estimate.  Dynamical space
// (setdist_j): the point is z0, c is fixed, and only escaping orbits get an
// estimate.  Distances are in plane units; 0 means "no estimate".
//
// The escape bound is compared with |z|^2 (strictly: |z|^2 == escape stays).
// The escape index is the first k with |z_k|^2 > escape, or iterations + 1
// for an orbit that stayed bounded.  Nothing here allocates, draws or keeps
// state; no global is read or written.
#ifndef PLEXAS_EXPLORER_DISTANCE_ESTIMATES_H
#define PLEXAS_EXPLORER_DISTANCE_ESTIMATES_H

#include "engine/complex.h"
#include "engine/limits.h"  // kMinIterations, kMaxIterations (buffers hold one more)

// Parameter space.  `c` the parameter; iterations in [1, kMaxIterations];
// `seq` a work buffer of at least iterations + 1 entries (nothing is carried
// between calls); `epsilon` the cycle tolerance in plane units (the caller
// passes a hundredth of a pixel).  Writes the escape index to *icnt and the
// estimate to *distance.  A cycle whose refined point is not a number gives a
// NaN estimate (IEEE rules, no traps); callers reject it.
void setdist_m(const complex *c, int iterations, double escape, int *icnt, double *distance,
               complex *seq, double epsilon);

// Dynamical space.  (cx, cy) the fixed parameter, (zx, zy) the start z0.
// A start with |z0|^2 > escape gives *icnt = 0 and the estimate of z0 itself
// (derivative 1); a bounded orbit gives iterations + 1 and 0.
void setdist_j(double cx, double cy, double zx, double zy, int iterations, double escape, int *icnt,
               double *distance);

// Orbit of 0 under z^2 + c stored in seq[0..k]: returns the escape index k
// (the escaping value is stored) or iterations + 1 with seq[0..iterations]
// filled.  With `dfdc` not null, also writes dz_k/dc for the k returned (or
// for k = iterations when bounded), computed alongside the orbit exactly as
// calc_dfdc(k, seq) computes it.
int iterate2_m(complex c, int iterations, double escape, complex *seq, complex *dfdc = nullptr);

// |z| ln|z| / (2 |dz|): the exterior estimate from the escaping value z and
// its derivative dz (dz_n/dc in parameter space, dz_n/dz0 in dynamical space).
double exterior_estimate(complex z, complex dz);
// The interior estimate of parameter c whose orbit seq[0..iterations] stayed
// bounded, as setdist_m gives it; 0 when no usable attracting cycle is found.
double interior_estimate(const complex *seq, int iterations, complex c, double epsilon);

// dz_n/dc from the stored orbit seq[0..n-1]: d <- 2 z_k d + 1 from d = 0.
complex calc_dfdc(int n, const complex *seq);

// The shortest distance back from seq[iterations] to an earlier orbit value
// strictly inside the open square of half-side epsilon around it, or 0 when
// there is none.
int find_cycle(const complex *seq, int iterations, double epsilon);

// Five Newton-like steps x <- x - (f^p(x) - x) / (f^p)'(x) from x0 for the
// map z^2 + c; the divisor is the cycle's multiplier itself.
complex newton(complex x0, int p, complex c);

#endif
