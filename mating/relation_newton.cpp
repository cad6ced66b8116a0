/*
 * Refines the two critical values until the given orbit relations hold to rounding. Every quantity
 * is a jet, a value with its two complex derivatives, so running the critical orbits also yields
 * the Jacobian of the relations. Each Newton step rebuilds the map and both orbits from the
 * current values, then solves a 2 by 2 linear system.
 */
#include "mating/relation_newton.h"

#include <algorithm>
#include <vector>

#include "mating/quadratic_map.h"

namespace {

// A value with its derivatives in the two unknowns.
struct Jet {
    complex v, d1, d2;
};

Jet jet_mul(Jet a, Jet b) {
    return {c_mul(a.v, b.v), c_add(c_mul(a.d1, b.v), c_mul(a.v, b.d1)),
            c_add(c_mul(a.d2, b.v), c_mul(a.v, b.d2))};
}
Jet jet_add(Jet a, Jet b) {
    return {c_add(a.v, b.v), c_add(a.d1, b.d1), c_add(a.d2, b.d2)};
}
Jet jet_sub(Jet a, Jet b) {
    return {c_sub(a.v, b.v), c_sub(a.d1, b.d1), c_sub(a.d2, b.d2)};
}
// The factor s counts as a constant, although orbit computes it from the point itself.
Jet jet_scale(Jet a, double s) {
    return {c_scale(a.v, s), c_scale(a.d1, s), c_scale(a.d2, s)};
}
Jet constant(double x) {
    return {{x, 0}, {0, 0}, {0, 0}};
}

struct Homogeneous {
    Jet x, y;
};

// The homogeneous point of a chart value u that is unknown number `which`.
Homogeneous unknown_point(complex u, int chart, int which) {
    // The derivative is 1 in the point's own unknown and 0 in the other; the chart stays fixed, so
    // Newton moves u alone.
    Jet ju = {u, {which == 1 ? 1.0 : 0.0, 0}, {which == 2 ? 1.0 : 0.0, 0}};
    return chart == 1 ? Homogeneous{ju, constant(1)} : Homogeneous{constant(1), ju};
}

// Orbit points 0 .. steps of a critical point under the map of (v1, v2).
std::vector<Homogeneous> orbit(const Homogeneous &v1, const Homogeneous &v2, Homogeneous start,
                               int steps) {
    // The coefficients of normal_form_map, rebuilt as jets because they too depend on both
    // unknowns.
    Jet s = jet_sub(v1.y, v1.x), t = jet_sub(v2.x, v2.y);
    Jet a = jet_mul(s, v2.x), b = jet_mul(t, v1.x), c = jet_mul(s, v2.y), d = jet_mul(t, v1.y);
    std::vector<Homogeneous> out{start};
    Homogeneous p = start;
    for (int k = 0; k < steps; ++k) {
        Jet x2 = jet_mul(p.x, p.x), y2 = jet_mul(p.y, p.y);
        p = {jet_add(jet_mul(a, x2), jet_mul(b, y2)), jet_add(jet_mul(c, x2), jet_mul(d, y2))};
        // Each step squares the coordinates, so without rescaling a long orbit would overflow or
        // underflow. A zero point is left as it is, which avoids dividing by zero.
        double big = std::max(c_abs(p.x.v), c_abs(p.y.v));
        if (big > 0 && std::isfinite(big)) {
            p.x = jet_scale(p.x, 1 / big);
            p.y = jet_scale(p.y, 1 / big);
        }
        out.push_back(p);
    }
    return out;
}

struct Residuals {
    Jet e[2];
    double chordal[2];
};

Residuals residuals(SpherePoint v1, SpherePoint v2, const CriticalRelation rel[2]) {
    Homogeneous h1 = unknown_point(v1.u, v1.chart, 1);
    Homogeneous h2 = unknown_point(v2.u, v2.chart, 2);
    int steps = std::max(rel[0].j, rel[1].j);
    // Both orbits run to the largest index in either relation, since a relation may refer to
    // either one: j = 3, i = 0 and j = 2, i = 1 need 3 steps, hence 4 points.
    for (int r = 0; r < 2; ++r) steps = std::max(steps, rel[r].i);
    std::vector<Homogeneous> orbits[2] = {
        orbit(h1, h2, {constant(0), constant(1)}, steps),
        orbit(h1, h2, {constant(1), constant(0)}, steps),
    };
    Residuals out;
    for (int r = 0; r < 2; ++r) {
        const Homogeneous &p = orbits[rel[r].critical][rel[r].j];
        const Homogeneous &q = orbits[rel[r].other][rel[r].i];
        // Zero exactly when p and q are the same projective point; dividing by both norms below
        // removes the arbitrary scale.
        out.e[r] = jet_sub(jet_mul(p.x, q.y), jet_mul(q.x, p.y));
        double np = std::sqrt(c_abs2(p.x.v) + c_abs2(p.y.v));
        double nq = std::sqrt(c_abs2(q.x.v) + c_abs2(q.y.v));
        out.chordal[r] = c_abs(out.e[r].v) / (np * nq);
    }
    return out;
}

double largest(const Residuals &r) {
    double e = std::max(r.chordal[0], r.chordal[1]);
    return std::isfinite(e) ? e : 1;
}

}  // namespace

double relation_residual(SpherePoint v1, SpherePoint v2, const CriticalRelation rel[2]) {
    return largest(residuals(v1, v2, rel));
}

RelationPolish polish_relations(SpherePoint v1, SpherePoint v2, const CriticalRelation rel[2]) {
    RelationPolish out{v1, v2};
    for (out.steps = 0; out.steps < 30; ++out.steps) {
        Residuals r = residuals(out.v1, out.v2, rel);
        complex det = c_sub(c_mul(r.e[0].d1, r.e[1].d2), c_mul(r.e[0].d2, r.e[1].d1));
        // Written as a negation so that a NaN determinant also ends the loop, keeping the last
        // values.
        if (!(c_abs2(det) > 0)) break;
        // Cramer's rule for J step = e, where row r of J holds d1 and d2 of e[r]; the step is then
        // subtracted.
        complex step1 = c_div(c_sub(c_mul(r.e[0].v, r.e[1].d2), c_mul(r.e[1].v, r.e[0].d2)), det);
        complex step2 = c_div(c_sub(c_mul(r.e[0].d1, r.e[1].v), c_mul(r.e[1].d1, r.e[0].v)), det);
        if (!std::isfinite(step1.x + step1.y + step2.x + step2.y)) break;
        out.v1.u = c_sub(out.v1.u, step1);
        out.v2.u = c_sub(out.v2.u, step2);
        if (c_abs(step1) + c_abs(step2) < 1e-15) {
            // The break skips the loop's own increment, so the step just applied is counted here.
            ++out.steps;
            break;
        }
    }
    // Evaluated again because r belongs to the values before the last step.
    out.residual = relation_residual(out.v1, out.v2, rel);
    out.moved = chordal(out.v1, v1) + chordal(out.v2, v2);
    out.ok = out.residual < 1e-12;
    return out;
}
