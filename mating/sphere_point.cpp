/*
 * Converts between plane values, homogeneous coordinates and the two charts, and measures distance
 * on [x : y], where infinity needs no special case.
 */
#include "mating/sphere_point.h"

#include <limits>

SpherePoint sphere_from_homogeneous(complex x, complex y) {
    double ax = c_abs2(x), ay = c_abs2(y);
    if (ax == 0 && ay == 0) {
        double nan = std::numeric_limits<double>::quiet_NaN();
        return {{nan, nan}, 1};
    }
    // The divisor is the coordinate of larger modulus, so it is not zero here: [3 : 1] becomes u =
    // 1/3 in chart 2.
    if (ax <= ay) return {c_div(x, y), 1};
    return {c_div(y, x), 2};
}

SpherePoint sphere_from_plane(complex z) {
    return sphere_from_homogeneous(z, {1, 0});
}

complex sphere_plane_value(SpherePoint p) {
    if (p.chart == 1) return p.u;
    if (p.u.x == 0 && p.u.y == 0) {
        double inf = std::numeric_limits<double>::infinity();
        return {inf, inf};
    }
    return c_inv(p.u);
}

double chordal(SpherePoint a, SpherePoint b) {
    complex x1, y1, x2, y2;
    sphere_homogeneous(a, &x1, &y1);
    sphere_homogeneous(b, &x2, &y2);
    complex cross = c_sub(c_mul(x1, y2), c_mul(x2, y1));
    return c_abs(cross) / std::sqrt((c_abs2(x1) + c_abs2(y1)) * (c_abs2(x2) + c_abs2(y2)));
}
