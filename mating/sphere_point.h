// Points of the Riemann sphere held in two charts, so that infinity, the
// critical points 0 and infinity and everything near them are exact.
#ifndef PLEXAS_MATING_SPHERE_POINT_H
#define PLEXAS_MATING_SPHERE_POINT_H

#include "engine/complex.h"

// chart 1: the point z = u; chart 2: the point z = 1/u (u = 0 is infinity).
// Points made by this folder keep |u| <= 1.
struct SpherePoint {
    complex u;
    int chart;
};

// Homogeneous coordinates [x : y] of the point: (u, 1) or (1, u).
inline void sphere_homogeneous(SpherePoint p, complex *x, complex *y) {
    if (p.chart == 1) {
        *x = p.u;
        *y = {1, 0};
    } else {
        *x = {1, 0};
        *y = p.u;
    }
}

// The point [x : y] in the chart where |u| <= 1 (chart 1 on a tie).  [0 : 0]
// gives a NaN point.
SpherePoint sphere_from_homogeneous(complex x, complex y);

// The point of the plane z, or of chart 2 for |z| > 1.
SpherePoint sphere_from_plane(complex z);

// The chart-1 value z (infinite parts for infinity).
complex sphere_plane_value(SpherePoint p);

// Chordal distance |x1 y2 - x2 y1| / (|(x1, y1)| |(x2, y2)|): at most 1,
// the same in either chart.
double chordal(SpherePoint a, SpherePoint b);

#endif
