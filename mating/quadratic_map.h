// Quadratic rational maps in the mating's normal form: critical points 0 and
// infinity, R(1) = 1.  R(z) = M(z^2) with M the Moebius map sending 0, inf,
// 1 to v1 = R(0), v2 = R(inf), 1.
#ifndef PLEXAS_MATING_QUADRATIC_MAP_H
#define PLEXAS_MATING_QUADRATIC_MAP_H

#include "mating/sphere_point.h"

// R(z) = (a z^2 + b) / (c z^2 + d), acting on [X : Y] as
// [a X^2 + b Y^2 : c X^2 + d Y^2].
struct QuadraticMap {
    complex a, b, c, d;
};

// The map with R(0) = v1, R(inf) = v2, R(1) = 1, from homogeneous
// [p1 : q1] = v1 and [p2 : q2] = v2:
// a = (q1 - p1) p2, b = (p2 - q2) p1, c = (q1 - p1) q2, d = (p2 - q2) q1.
// Unscaled, so that the formula is exact in the charts' values.  It
// degenerates (all zero) when v1 or v2 is 1, or v1 = v2.
QuadraticMap normal_form_map(SpherePoint v1, SpherePoint v2);

// The same map scaled so that d = -1 (or, when d is 0, so that the largest
// coefficient has modulus 1).
QuadraticMap scaled_map(QuadraticMap m);

// R(z).
SpherePoint map_image(const QuadraticMap &m, SpherePoint z);

// The two preimages +u, -u of w: u^2 = [X : Y] with X = d x - b y and
// Y = a y - c x for w = [x : y], put in chart 1 when |X| <= |Y| and in
// chart 2 otherwise, so |u| <= 1.  The critical points come out exact:
// w = v1 gives 0, w = v2 gives infinity (u = 0 in chart 2).
void map_preimages(const QuadraticMap &m, SpherePoint w, SpherePoint out[2]);

// Of the two preimages of w, the one on the side of ref: Re(u conj(r)) >= 0
// when ref is in u's chart, Re(u r) >= 0 otherwise (the nearer root, in
// either chart and in the chordal metric).
SpherePoint nearest_preimage(const QuadraticMap &m, SpherePoint w, SpherePoint ref);

// A square root of a with non-negative real part, from two real square
// roots (no angle is formed; callers choose the sign).
complex half_plane_sqrt(complex a);

#endif
