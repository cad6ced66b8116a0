/*
 * Derives a new centre and radius from a zoom or a drag, and tests whether doubles can tell a
 * view's neighbouring pixels apart.
 */
#include "explorer/view_moves.h"

#include <cmath>
#include <limits>

#include "engine/limits.h"
#include "explorer/view_maps.h"

PlaneView zoomed_about(gptr g, int px, int py, double factor) {
    const kqt_picture &p = g->pict;
    const double fx = xp2v(g, px), fy = yp2v(g, py);
    // The centre's offset from the fixed point shrinks with the radius: fixed point 1, centre 0
    // and factor 0.5 put the centre at 0.5.
    return {{fx + (p.center.x - fx) * factor, fy + (p.center.y - fy) * factor}, p.radius * factor};
}

PlaneView panned(gptr g, int x0, int y0, int x1, int y1) {
    const kqt_picture &p = g->pict;
    const double step = (p.radius + p.radius) / (p.width - 1);  // plane units per pixel
    // The signs differ because rows grow downward while plane y grows upward.
    return {{p.center.x - (x1 - x0) * step, p.center.y + (y1 - y0) * step}, p.radius};
}

bool drawable_view(const PlaneView &v, int width) {
    if (!std::isfinite(v.center.x) || !std::isfinite(v.center.y) || !std::isfinite(v.radius))
        return false;
    if (std::fabs(v.center.x) > kMaxViewExtent || std::fabs(v.center.y) > kMaxViewExtent)
        return false;
    if (!(v.radius > 0) || v.radius > kMaxViewExtent) return false;
    // The floor of 1 keeps the tolerance from vanishing near the origin.
    const double size = std::fmax(std::fmax(std::fabs(v.center.x), std::fabs(v.center.y)), 1.0);
    const double pixel = (v.radius + v.radius) / (width > 1 ? width - 1 : 1);
    return pixel > 4 * std::numeric_limits<double>::epsilon() * size;
}
