// Roots of w^3 + A w + B = 0 by Cardano's formula, in a fixed order.
#ifndef PLEXAS_ENGINE_CUBIC_ROOTS_H
#define PLEXAS_ENGINE_CUBIC_ROOTS_H

#include "complex.h"

// Stores the three roots in *z1, *z2, *z3.  With A exactly 0 the roots are
// minus the principal cube root of B followed counter-clockwise by thirds of a
// turn; otherwise z1 = u + v, z2 = w u + w^2 v, z3 = w^2 u + w v with
// u = cbrt(sqrt(B^2/4 + A^3/27) - B/2), v = -A/(3u), w = exp(2 pi i / 3).
// When A is non-zero but u comes out exactly 0, the root of the degenerate
// cubic is computed with the other sign of the square root instead, so the
// roots stay finite (see cubic_roots.cpp).
void cubic_roots(complex A, complex B, complex *z1, complex *z2, complex *z3);

#endif
