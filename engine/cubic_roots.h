// Roots of w^3 + A w + B = 0 by Cardano's formula, in a fixed order.
#ifndef PLEXAS_ENGINE_CUBIC_ROOTS_H
#define PLEXAS_ENGINE_CUBIC_ROOTS_H

#include "engine/complex.h"

// Stores the three roots in *z1, *z2, *z3.  With A exactly 0 the roots are
// minus the principal cube root of B followed counter-clockwise by thirds of a
// turn; otherwise z1 = u + v, z2 = w u + w^2 v, z3 = w^2 u + w v with
// u = cbrt(sqrt(B^2/4 + A^3/27) - B/2), v = -A/(3u), w = exp(2 pi i / 3).
// Square and cube roots are those of complex.h (c_sqrt, c_cbrt).  Where the
// square root nearly cancels -B/2, their sum is formed as the equal quotient
// (A^3/27) / (sqrt(...) + B/2), so a small non-zero A still gives accurate
// roots in the same order.
// When A is non-zero but u still comes out exactly 0 (A^3/27 underflows), u is
// taken with the other sign of the square root, cbrt(-sqrt(...) - B/2); if
// that is 0 too (B is 0 as well) the roots are those of w^3 + A w = 0 in the
// order sqrt(-A), -sqrt(-A), 0 (c_sqrt), as the general formula orders them
// for real negative A.  The roots are finite for all finite A and B.
void cubic_roots(complex A, complex B, complex *z1, complex *z2, complex *z3);

#endif
