#include "graphics/pixel_segment.h"

#include <cmath>

PixelPoint pixel_point(complex z, int center_x, int center_y, int scale) {
    const double s = scale;
    return {center_x + z.x * s, center_y - z.y * s};
}

bool pixel_point_in_guard(PixelPoint p) {
    return std::fabs(p.x) <= kPixelGuard && std::fabs(p.y) <= kPixelGuard;  // false for NaN
}

namespace {

// The arithmetic of the cut is in long double: differences of finite doubles
// cannot overflow there, and a far end keeps more bits.
using real = long double;
constexpr real kGuard = kPixelGuard;
// Beyond this, a segment with both ends outside the guard is not drawn: the
// sum of two such coordinates that should land near the canvas would carry
// an error of more than a sixteenth of a pixel in long double.
constexpr real kExactLimit = real(1LL << 60);

// Moves p along the line from the point q (inside the guard) until p lies
// on the guard square.  The slope is a ratio of differences from q, exact to
// the last bits whatever the size of p.
void pull_inside(real qx, real qy, real *px, real *py) {
    if (*px > kGuard || *px < -kGuard) {
        const real bx = *px > 0 ? kGuard : -kGuard;
        *py = qy + (bx - qx) * ((*py - qy) / (*px - qx));
        *px = bx;
    }
    if (*py > kGuard || *py < -kGuard) {
        const real by = *py > 0 ? kGuard : -kGuard;
        *px = qx + (by - qy) * ((*px - qx) / (*py - qy));
        *py = by;
    }
}

// Liang-Barsky: narrows [*t0, *t1] to the parameters where
// -kGuard <= c + t*dc <= kGuard.  False when nothing is left.
bool narrow(real c, real dc, real *t0, real *t1) {
    const real bounds[2][2] = {{-dc, c + kGuard}, {dc, kGuard - c}};
    for (const auto &b : bounds) {
        const real p = b[0], q = b[1];
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const real r = q / p;
        if (p < 0) {
            if (r > *t1) return false;
            if (r > *t0) *t0 = r;
        } else {
            if (r < *t0) return false;
            if (r < *t1) *t1 = r;
        }
    }
    return true;
}

// A cut point lies on the guard square up to rounding; clamping keeps the
// rounding from carrying it outside.
int truncate_in_guard(real v) {
    return saturate_pixel(static_cast<double>(v < -kGuard ? -kGuard : (v > kGuard ? kGuard : v)));
}

Pixel truncate(PixelPoint p) {
    return {saturate_pixel(p.x), saturate_pixel(p.y)};
}

bool finite(PixelPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

bool cut_segment(PixelPoint a, PixelPoint b, Pixel *p0, Pixel *p1) {
    if (!finite(a) || !finite(b)) return false;
    const bool a_in = pixel_point_in_guard(a), b_in = pixel_point_in_guard(b);
    if (a_in && b_in) {
        *p0 = truncate(a);
        *p1 = truncate(b);
        return true;
    }
    if (a_in || b_in) {  // the inside end stays exactly where it is
        const PixelPoint q = a_in ? a : b, far = a_in ? b : a;
        real fx = far.x, fy = far.y;
        pull_inside(q.x, q.y, &fx, &fy);
        const Pixel cut = {truncate_in_guard(fx), truncate_in_guard(fy)};
        *p0 = a_in ? truncate(a) : cut;
        *p1 = a_in ? cut : truncate(b);
        return true;
    }
    const real ax = a.x, ay = a.y, bx = b.x, by = b.y;
    if (std::fabs(ax) > kExactLimit || std::fabs(ay) > kExactLimit || std::fabs(bx) > kExactLimit ||
        std::fabs(by) > kExactLimit)
        return false;
    const real dx = bx - ax, dy = by - ay;
    real t0 = 0, t1 = 1;
    if (!narrow(ax, dx, &t0, &t1) || !narrow(ay, dy, &t0, &t1)) return false;
    *p0 = {truncate_in_guard(ax + t0 * dx), truncate_in_guard(ay + t0 * dy)};
    *p1 = {truncate_in_guard(ax + t1 * dx), truncate_in_guard(ay + t1 * dy)};
    return true;
}
