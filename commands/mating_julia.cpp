/*
 * Draws a Julia set by walking the tree of preimages of one starting point. julia_draw_with calls
 * draw_from_start, which begins the recursion in inverse_image; spherical_derivative supplies the
 * factor by which each step's bound grows, and that bound decides how deep a branch goes. The
 * picture for a file goes through the same drawing call, with a point limit.
 */
#include "commands/mating_julia.h"

#include <cmath>

#include "commands/mating_text.h"
#include "engine/goingson.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"

namespace {

struct Drawing {
    QuadraticMap map;
    bool from_infinity;
};

complex shown_point(const Drawing &dr, SpherePoint z) {
    if (dr.from_infinity) z.chart = 3 - z.chart;  // 1/z: the same value in the other chart
    return sphere_plane_value(z);
}

// Depth first, as the polynomial's inverse iteration: both preimages of a
// point have the same bound, since R is even.
void inverse_image(const Drawing &dr, SpherePoint z, double deriv, long level) {
    // Plotted before the depth test, so the point where a branch ends is still drawn.
    julia_visit_point(shown_point(dr, z), level);
    SpherePoint pre[2];
    map_preimages(dr.map, z, pre);
    double bound = deriv * spherical_derivative(dr.map, pre[0]);
    if (bound == 0.0) bound = 1.0;  // z is a critical value: its preimage is critical
    if (!julia_may_descend(bound)) return;
    for (const SpherePoint &u : pre) {
        // Tested before each preimage, so a stop raised deep in the first branch unwinds the whole
        // recursion without entering the second.
        if (Jfinished != 0) break;
        inverse_image(dr, u, bound, level + 1);
    }
}

void draw_from_start(void *context) {
    const Drawing &dr = *static_cast<const Drawing *>(context);
    // Given in chart 1, where the coordinate is z itself.
    inverse_image(dr, SpherePoint{{-1, 0}, 1}, 1.0, 0);
}

}  // namespace

double spherical_derivative(const QuadraticMap &m, SpherePoint z) {
    complex x, y;
    sphere_homogeneous(z, &x, &y);
    const complex xx = c_mul(x, x), yy = c_mul(y, y);
    const complex p = c_add(c_mul(m.a, xx), c_mul(m.b, yy));
    const complex q = c_add(c_mul(m.c, xx), c_mul(m.d, yy));
    const complex det = c_sub(c_mul(m.a, m.d), c_mul(m.b, m.c));
    const double image = c_abs2(p) + c_abs2(q);
    if (!(image > 0)) return 0.0;
    // Numerator and denominator both have degree 4 in (X, Y), so the scale of the homogeneous pair
    // cancels. For R(z) = z^2 at z = 1, with X = Y = 1, this is 2 * 1 * 1 * 2 / 2 = 2.
    return 2.0 * c_abs(c_mul(x, y)) * c_abs(det) * (c_abs2(x) + c_abs2(y)) / image;
}

bool draw_mating_julia(const QuadraticMap &m, bool from_infinity, long max_points) {
    Drawing dr{m, from_infinity};
    return julia_draw_with(draw_from_start, &dr, max_points);
}

JuliaPicture mating_julia_picture(const QuadraticMap &m, const std::string &path, double depth) {
    return spooled_julia_picture(
        path, depth, [&m] { return draw_mating_julia(m, false, kJuliaBatchPointLimit); });
}

bool julia_set_of_mating(const MatingResult &r, bool from_infinity) {
    if (!mating_has_map(r)) {
        goingson_append("\nJulia Set: the mating gives no map to draw.");
        return false;
    }
    // Cleared only once there is a map, so a refusal leaves the highlight as it was.
    HilightedRay = -1;
    draw_mating_julia(r.map, from_infinity);
    return true;
}
