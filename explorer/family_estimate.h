// The estimate of one plane point in the explorer's family and space: the
// quadratic estimates of distance_estimates.h for z^2 + c, those of
// multibrot_estimates.h for z^d + c, those of cubic_estimates.h for the
// cubic.  No global is read or written.
#ifndef PLEXAS_EXPLORER_FAMILY_ESTIMATE_H
#define PLEXAS_EXPLORER_FAMILY_ESTIMATE_H

#include "engine/complex.h"
#include "explorer/explorer_family.h"
#include "explorer/explorer_record.h"

// What the estimates of one picture share, by value.
struct EstimateView {
    int mode;               // kParameterSpace, else dynamical space
    int iterations;         // in [1, kMaxIterations]
    double escape;          // bound on |z|^2
    double epsilon;         // cycle tolerance of setdist_m, plane units
    complex c;              // the fixed parameter of z^d + c's dynamical space
    ExplorerFamily family;  // which polynomials
};

// The view of the record p: its mode, iterations, escape, c and family, and
// the cycle tolerance of a hundredth of a pixel.
EstimateView estimate_view(const kqt_picture &p);

// Escape index and estimate of plane point v: setdist_m (with `seq`, at
// least iterations + 1 entries) or setdist_j for the quadratic family,
// setdist_md / setdist_jd for z^d + c, setdist_cubic_slice /
// setdist_cubic_j for the cubic (seq unused but for the quadratic
// parameter space).
void estimate_point(const EstimateView &view, complex v, complex *seq, int *n, double *dist);

#endif
