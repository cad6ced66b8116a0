#include "engine/refine_newton.h"

#include <cfloat>
#include <cmath>

namespace {

// The largest move of one unknown in one step.
constexpr double kLongestMove = 0.25;

// A change written as a + b[0] dp0 + b[1] dp1 in the parameters' changes.
struct Affine {
    complex a;
    complex b[2];
};

Affine constant_change(complex a) {
    return {a, {{0, 0}, {0, 0}}};
}

// The change of critical point k: 0 for z^d + C, +du or -du for the cubic.
Affine critical_point_change(const CriticalOrbit &o, int k) {
    Affine c = constant_change({0, 0});
    if (o.rel.orbits == 2) c.b[0] = {k == 0 ? 1.0 : -1.0, 0.0};
    return c;
}

// The linearised change of P(z) minus the point it should equal:
// P'(z) dz + dP/dp dp, with dz given.
Affine map_change(const CriticalOrbit &o, complex z, const Affine &dz) {
    complex slope;
    complex dp[2];
    orbit_map_derivatives(o, z, &slope, dp);
    Affine r;
    r.a = c_mul(slope, dz.a);
    for (int m = 0; m < 2; ++m) r.b[m] = c_add(c_mul(slope, dz.b[m]), dp[m]);
    return r;
}

Affine minus(Affine x, const Affine &y) {
    x.a = c_sub(x.a, y.a);
    for (int m = 0; m < 2; ++m) x.b[m] = c_sub(x.b[m], y.b[m]);
    return x;
}

complex evaluate(const Affine &x, const complex dp[2]) {
    return c_add(x.a, c_add(c_mul(x.b[0], dp[0]), c_mul(x.b[1], dp[1])));
}

// a / b by Smith's method: the derivatives along a long chain reach 1e100
// and more, whose squares (as c_div forms them) would overflow.
complex quotient(complex a, complex b) {
    if (std::fabs(b.x) >= std::fabs(b.y)) {
        double r = b.y / b.x;
        double t = b.x + b.y * r;
        return {(a.x + a.y * r) / t, (a.y - a.x * r) / t};
    }
    double r = b.x / b.y;
    double t = b.y + b.x * r;
    return {(a.x * r + a.y) / t, (a.y * r - a.x) / t};
}

struct Workspace {
    std::vector<Affine> change[2];  // change[k][i - 1] of image i
};

Affine point_change(const CriticalOrbit &o, const Workspace &w, OrbitPointRef at) {
    if (at.index == 0) return critical_point_change(o, at.orbit);
    return w.change[at.orbit][at.index - 1];
}

// One Newton step; returns the largest change, or NaN when the linear system
// is singular or not finite.
double newton_step(CriticalOrbit *o, Workspace *w) {
    int np = parameter_count(*o);
    Affine closing[2];
    for (int k = 0; k < o->rel.orbits; ++k) {
        // Along the chain: image i+1 - P(image i) = F, linearised, gives
        // d(image i+1) = P'(image i) d(image i) + dP/dp dp - F.
        complex from = critical_point(*o, k);
        Affine d_from = critical_point_change(*o, k);
        std::vector<Affine> &chain = w->change[k];
        chain.resize(o->image[k].size());
        for (size_t i = 0; i < o->image[k].size(); ++i) {
            complex to = o->image[k][i];
            complex f = c_sub(to, orbit_map(*o, from));
            Affine d = map_change(*o, from, d_from);
            d.a = c_sub(d.a, f);
            chain[i] = d;
            from = to;
            d_from = d;
        }
        // Closing: P(last) - target + P'(last) d(last) + dP/dp dp - d(target) = 0.
        OrbitPointRef target = o->rel.closes_on[k];
        complex g = c_sub(orbit_map(*o, from), orbit_point(*o, target));
        closing[k] = minus(map_change(*o, from, d_from), point_change(*o, *w, target));
        closing[k].a = c_add(closing[k].a, g);
    }
    complex dp[2] = {{0, 0}, {0, 0}};
    if (np == 1) {
        dp[0] = quotient(c_neg(closing[0].a), closing[0].b[0]);
    } else {
        complex det =
            c_sub(c_mul(closing[0].b[0], closing[1].b[1]), c_mul(closing[0].b[1], closing[1].b[0]));
        complex r0 = c_neg(closing[0].a);
        complex r1 = c_neg(closing[1].a);
        dp[0] = quotient(c_sub(c_mul(r0, closing[1].b[1]), c_mul(closing[0].b[1], r1)), det);
        dp[1] = quotient(c_sub(c_mul(closing[0].b[0], r1), c_mul(r0, closing[1].b[0])), det);
    }
    // Along a long chain the linear prediction of the far images multiplies
    // the change of the parameters by their derivatives (1e15 and more), far
    // beyond where it holds: a step is shortened so no unknown moves more
    // than kLongestMove, which leaves the steps near the answer whole.
    double largest = 0.0;
    auto note = [&largest](complex z) {
        double m = c_abs(z);
        if (!(m <= largest)) largest = m;  // NaN sticks
    };
    for (int k = 0; k < o->rel.orbits; ++k)
        for (size_t i = 0; i < o->image[k].size(); ++i) note(evaluate(w->change[k][i], dp));
    for (int m = 0; m < np; ++m) note(dp[m]);
    if (!std::isfinite(largest)) return largest;
    double shorten = largest > kLongestMove ? kLongestMove / largest : 1.0;
    for (int k = 0; k < o->rel.orbits; ++k) {
        for (size_t i = 0; i < o->image[k].size(); ++i) {
            complex d = c_scale(evaluate(w->change[k][i], dp), shorten);
            o->image[k][i] = c_add(o->image[k][i], d);
        }
    }
    for (int m = 0; m < np; ++m) o->param[m] = c_add(o->param[m], c_scale(dp[m], shorten));
    largest *= shorten;
    return largest;
}

}  // namespace

NewtonOutcome newton_on_critical_orbit(CriticalOrbit *orbit, int max_steps) {
    NewtonOutcome out;
    Workspace w;
    int settling = -1;  // steps left once the step reached rounding level
    double previous = INFINITY;
    while (out.steps < max_steps) {
        double step = newton_step(orbit, &w);
        ++out.steps;
        out.last_step = step;
        if (!std::isfinite(step)) return out;
        double tiny = 8.0 * DBL_EPSILON * orbit_scale(*orbit);
        if (settling < 0 && step <= tiny) settling = 2;
        // Near rounding level a step that no longer shrinks is noise.
        if (settling < 0 && step <= 1e-9 * orbit_scale(*orbit) && step >= previous) settling = 1;
        if (settling >= 0 && settling-- == 0) break;
        previous = step;
    }
    out.converged = std::isfinite(out.last_step) && out.last_step <= 1e-9 * orbit_scale(*orbit);
    return out;
}
