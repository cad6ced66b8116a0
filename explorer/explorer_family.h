// Which polynomial family the explorer draws: z^d + c (one critical point)
// or the cubic z^3 + A z + B (two critical points), and for the cubic's
// parameter space which slice through (A, B) the plane shows.
#ifndef PLEXAS_EXPLORER_EXPLORER_FAMILY_H
#define PLEXAS_EXPLORER_EXPLORER_FAMILY_H

#include "engine/complex.h"

// Cubic parameter slices: the plane point is B with A fixed, or A with B
// fixed.
constexpr int kSliceB = 0;  // "A fixed, B varies"
constexpr int kSliceA = 1;  // "B fixed, A varies"

// Plain data (the explorer record is filled field by field).
struct ExplorerFamily {
    long degree;  // d of z^d + c, kMinDegree..kMaxDegree; 3 for the cubic
    int cubic;    // 0: z^d + c; 1: z^3 + A z + B
    int slice;    // kSliceB or kSliceA: the cubic's parameter plane
    complex a;    // the cubic's A (fixed unless the plane point is A)
    complex b;    // the cubic's B (fixed unless the plane point is B)
};

// z^2 + c, the family of the original explorer: degree 2 (or an unset
// degree below it) and not the cubic.  Its estimates are the quadratic ones.
bool is_quadratic(const ExplorerFamily &f);
// Same family and degree (the slice and the coefficients aside): a change
// of kind needs another default view.
bool same_kind(const ExplorerFamily &x, const ExplorerFamily &y);

// The quadratic family: degree 2, slice B, A = B = 0.
ExplorerFamily quadratic_family();
// The family of the main plexa: the cubic with the current A, B when sp has
// two critical points, else z^d + c with the current d.  `slice` is kept as
// given.  Reads sp.Num_Crit_Pts, d, A, B.
ExplorerFamily polynomial_family(int slice);

// The view a space of the family starts with (plane units): the quadratic
// parameter space centre (-0.7, 0) half-side 1.4; the degree-d locus and the
// cubic's B slice (0, 0) and 2; the cubic's A slice (0, 0) and 4; every
// dynamical space (0, 0) and 2.
void default_view(const ExplorerFamily &f, bool parameter_space, complex *center, double *radius);

// What a parameter-space marker marks: C for z^d + c, else the varying
// coefficient (B or A) of the slice.
complex marked_parameter(const ExplorerFamily &f, complex c);

// Words naming the plane for the "Window:" field: "" for z^d + c,
// "A fixed, B varies" or "B fixed, A varies" for a cubic parameter slice,
// "Julia set" for the cubic's dynamical space.
const char *plane_name(const ExplorerFamily &f, bool parameter_space);

#endif
