#include "mating/quadratic_map.h"

#include <algorithm>

QuadraticMap normal_form_map(SpherePoint v1, SpherePoint v2) {
    complex p1, q1, p2, q2;
    sphere_homogeneous(v1, &p1, &q1);
    sphere_homogeneous(v2, &p2, &q2);
    complex s = c_sub(q1, p1);
    complex t = c_sub(p2, q2);
    return {c_mul(s, p2), c_mul(t, p1), c_mul(s, q2), c_mul(t, q1)};
}

QuadraticMap scaled_map(QuadraticMap m) {
    complex f;
    if (m.d.x != 0 || m.d.y != 0) {
        f = c_neg(c_inv(m.d));
    } else {
        double big = std::max({c_abs(m.a), c_abs(m.b), c_abs(m.c)});
        f = {big > 0 ? 1 / big : 1, 0};
    }
    return {c_mul(m.a, f), c_mul(m.b, f), c_mul(m.c, f), c_mul(m.d, f)};
}

SpherePoint map_image(const QuadraticMap &m, SpherePoint z) {
    complex x, y;
    sphere_homogeneous(z, &x, &y);
    complex x2 = c_mul(x, x), y2 = c_mul(y, y);
    return sphere_from_homogeneous(c_add(c_mul(m.a, x2), c_mul(m.b, y2)),
                                   c_add(c_mul(m.c, x2), c_mul(m.d, y2)));
}

complex half_plane_sqrt(complex a) {
    double r = c_abs(a);
    if (r == 0) return {0, 0};
    if (a.x >= 0) {
        double s = std::sqrt(0.5 * (r + a.x));
        return {s, a.y / (2 * s)};
    }
    double t = std::sqrt(0.5 * (r - a.x));
    return {std::fabs(a.y) / (2 * t), std::copysign(t, a.y)};
}

namespace {

// +u, chart: the root of [X : Y] in the chart where it has modulus <= 1.
SpherePoint preimage_root(const QuadraticMap &m, SpherePoint w) {
    complex x, y;
    sphere_homogeneous(w, &x, &y);
    complex X = c_sub(c_mul(m.d, x), c_mul(m.b, y));
    complex Y = c_sub(c_mul(m.a, y), c_mul(m.c, x));
    if (c_abs2(X) <= c_abs2(Y)) return {half_plane_sqrt(c_div(X, Y)), 1};
    return {half_plane_sqrt(c_div(Y, X)), 2};
}

}  // namespace

void map_preimages(const QuadraticMap &m, SpherePoint w, SpherePoint out[2]) {
    out[0] = preimage_root(m, w);
    out[1] = {c_neg(out[0].u), out[0].chart};
}

SpherePoint nearest_preimage(const QuadraticMap &m, SpherePoint w, SpherePoint ref) {
    SpherePoint u = preimage_root(m, w);
    // Same chart: the sign of Re(u conj r); other chart, where the reference
    // in u's chart is 1/r with the direction of conj r: the sign of Re(u r).
    double side = ref.chart == u.chart ? u.u.x * ref.u.x + u.u.y * ref.u.y
                                       : u.u.x * ref.u.x - u.u.y * ref.u.y;
    if (side < 0) u.u = c_neg(u.u);
    return u;
}
