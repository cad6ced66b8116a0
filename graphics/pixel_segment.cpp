#include "pixel_segment.h"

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
// cannot overflow there, and the cut points of a far segment keep more bits.
using real = long double;

// Liang-Barsky: narrows [*t0, *t1] to the parameters where
// -kPixelGuard <= c + t*dc <= kPixelGuard.  False when nothing is left.
bool narrow(real c, real dc, real *t0, real *t1) {
    const real g = kPixelGuard;
    const real bounds[2][2] = {{-dc, c + g}, {dc, g - c}};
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
// rounding of very far segments from carrying it outside.
int truncate_in_guard(real v) {
    const real g = kPixelGuard;
    return saturate_pixel(static_cast<double>(v < -g ? -g : (v > g ? g : v)));
}

Pixel truncate(PixelPoint p) { return {saturate_pixel(p.x), saturate_pixel(p.y)}; }

}  // namespace

bool cut_segment(PixelPoint a, PixelPoint b, Pixel *p0, Pixel *p1) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
        !std::isfinite(b.y))
        return false;
    if (pixel_point_in_guard(a) && pixel_point_in_guard(b)) {
        *p0 = truncate(a);
        *p1 = truncate(b);
        return true;
    }
    const real ax = a.x, ay = a.y, dx = real(b.x) - ax, dy = real(b.y) - ay;
    real t0 = 0, t1 = 1;
    if (!narrow(ax, dx, &t0, &t1) || !narrow(ay, dy, &t0, &t1)) return false;
    *p0 = {truncate_in_guard(ax + t0 * dx), truncate_in_guard(ay + t0 * dy)};
    *p1 = {truncate_in_guard(ax + t1 * dx), truncate_in_guard(ay + t1 * dy)};
    return true;
}
