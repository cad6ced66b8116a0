#include "engine/refine_lift_check.h"

#include <cmath>
#include <cstdio>

#include "engine/cubic_roots.h"

namespace {

// Steps of the segment from a source's foot to its refined point: the
// preimage is followed by continuity along it.
constexpr int kDragSteps = 16;

// The preimage under the refined polynomial of a that is nearest b.
complex preimage_near(const CriticalOrbit &o, complex a, complex b) {
    if (o.rel.orbits == 2) {
        complex z[3];
        cubic_roots(orbit_A(o), c_sub(orbit_B(o), a), &z[0], &z[1], &z[2]);
        complex best = z[0];
        for (int i = 1; i < 3; ++i)
            if (c_abs2(c_sub(z[i], b)) < c_abs2(c_sub(best, b))) best = z[i];
        return best;
    }
    complex w = c_sub(a, orbit_C(o));
    int d = o.rel.degree;
    if (d == 2) {
        // The square root by the half-angle formulas: no atan2, no pow.
        double m = c_abs(w);
        double x = std::sqrt(0.5 * (m + std::fabs(w.x)));
        complex s = x == 0.0   ? complex{0.0, 0.0}
                    : w.x >= 0 ? complex{x, w.y / (2.0 * x)}
                               : complex{std::fabs(w.y) / (2.0 * x), std::copysign(x, w.y)};
        return c_abs2(c_sub(s, b)) <= c_abs2(c_add(s, b)) ? s : c_neg(s);
    }
    double r = std::pow(c_abs(w), 1.0 / d);
    double base = std::atan2(w.y, w.x) / d;
    double turn = kTwoPi / d;
    double k = std::nearbyint((std::atan2(b.y, b.x) - base) / turn);
    return polar(r, base + k * turn);
}

// The end of the lift of `source` at angle num/den whose foot is carried on
// to the point `to`.
complex lifted_foot(const CriticalOrbit &o, const ray *source, long num, long den, complex to) {
    complex z = polar(1000.0, (static_cast<double>(num) * kTwoPi) / static_cast<double>(den));
    const node *n = source->end;
    for (int i = 0; i < source->length && n != nullptr; ++i, n = n->prev)
        z = preimage_near(o, n->node, z);
    complex from = source->ray->node;
    for (int s = 1; s <= kDragSteps; ++s) {
        double t = static_cast<double>(s) / kDragSteps;
        z = preimage_near(o, c_add(from, c_scale(c_sub(to, from), t)), z);
    }
    return z;
}

// The point a lift of the plexa's leg i of row k comes from, and its leg:
// the critical value's leg for legs 0 and 1, leg i + 1, the pivot leg for the
// last.
struct Source {
    OrbitPointRef point;
    const ray *leg;
};

Source source_of(const plexa *p, const CriticalOrbit &o, int k, long i) {
    int n = o.rel.images[k];
    OrbitPointRef closing = o.rel.closes_on[k];
    const ray *pivot_leg = p->rays[closing.orbit][o.rel.closes_on_leg[k]];
    if (i <= 1) return n > 0 ? Source{{k, 1}, p->rays[k][2]} : Source{closing, pivot_leg};
    if (i - 1 < n) return {{k, static_cast<int>(i)}, p->rays[k][i + 1]};
    return {closing, pivot_leg};
}

void say(std::string *why, const char *fmt, int k, long i, double a, double b) {
    if (why == nullptr) return;
    char text[200];
    std::snprintf(text, sizeof text, fmt, k, i, a, b);
    *why = text;
}

}  // namespace

bool legs_land_on_their_points(const plexa *p, const CriticalOrbit &o, const OrbitPoints &pts,
                               std::string *why) {
    for (int k = 0; k < o.rel.orbits; ++k) {
        for (long i = 0; i < p->length[k]; ++i) {
            OrbitPointRef own = {k, i <= 1 ? 0 : static_cast<int>(i - 1)};
            Source from = source_of(p, o, k, i);
            complex to = orbit_point(o, from.point);
            complex z = lifted_foot(o, from.leg, p->num[k][i], p->den[k], to);
            int at = pts.index_of(own);
            double miss = c_abs(c_sub(z, pts.at[at]));
            double trust = kTrustFraction * pts.separation[at];
            if (miss < trust) continue;
            // Name the point it went to, if any.
            size_t nearest = 0;
            for (size_t j = 1; j < pts.at.size(); ++j)
                if (c_abs(c_sub(z, pts.at[j])) < c_abs(c_sub(z, pts.at[nearest]))) nearest = j;
            if (static_cast<int>(nearest) != at &&
                c_abs(c_sub(z, pts.at[nearest])) < kTrustFraction * pts.separation[nearest]) {
                say(why,
                    "the lift of leg %d.%ld lands on another orbit point (%.3g from its own, "
                    "separation %.3g): the angles select another polynomial",
                    k, i, miss, pts.separation[at]);
            } else {
                say(why,
                    "the lift of leg %d.%ld lands %.3g from its point, beyond the trust radius "
                    "%.3g",
                    k, i, miss, trust);
            }
            return false;
        }
    }
    return true;
}
