/*
 * Holds a critical orbit as a set of unknowns and measures how well they satisfy the relations.
 * seed_critical_orbit fills the relations, parameters and images from a plexa's feet; the other
 * functions read that structure and branch on its number of orbits. In the cubic case param[0] is
 * u, not A, so the coefficients are derived on request.
 */
#include "engine/critical_orbit.h"

#include <cfloat>
#include <cmath>

namespace {

// An exponent of 0 gives 1, so the derivative of a degree 1 map is still right.
complex power(complex z, int n) {
    complex r = {1.0, 0.0};
    for (int i = 0; i < n; ++i) r = c_mul(r, z);
    return r;
}

const complex &foot(const plexa *p, int row, long leg) {
    return p->rays[row][leg]->ray->node;
}

// |z^d| + |C| (or |z^3| + |3 u^2 z| + |B|): the size of the terms of P(z).
double map_terms(const CriticalOrbit &o, complex z) {
    double r = c_abs(z);
    if (o.rel.orbits == 1) return std::pow(r, o.rel.degree) + c_abs(o.param[0]);
    return r * r * r + 3.0 * c_abs2(o.param[0]) * r + c_abs(o.param[1]);
}

}  // namespace

complex critical_point(const CriticalOrbit &o, int k) {
    if (o.rel.orbits == 1) return {0.0, 0.0};
    return k == 0 ? o.param[0] : c_neg(o.param[0]);
}

// Index 0 is the critical point itself, which is not stored in image; index i sits in slot i - 1.
complex orbit_point(const CriticalOrbit &o, OrbitPointRef at) {
    if (at.index == 0) return critical_point(o, at.orbit);
    return o.image[at.orbit][at.index - 1];
}

complex orbit_map(const CriticalOrbit &o, complex z) {
    if (o.rel.orbits == 1) return c_add(power(z, o.rel.degree), o.param[0]);
    complex u = o.param[0];
    complex z2 = c_mul(z, z);
    // The cubic is evaluated as (z^2 - 3 u^2) z + B.
    complex a = c_scale(c_mul(u, u), 3.0);
    return c_add(c_mul(c_sub(z2, a), z), o.param[1]);
}

void orbit_map_derivatives(const CriticalOrbit &o, complex z, complex *dz, complex dp[2]) {
    if (o.rel.orbits == 1) {
        *dz = c_scale(power(z, o.rel.degree - 1), o.rel.degree);
        dp[0] = {1.0, 0.0};
        dp[1] = {0.0, 0.0};
        return;
    }
    complex u = o.param[0];
    *dz = c_scale(c_sub(c_mul(z, z), c_mul(u, u)), 3.0);
    // The parameter is u, so the derivative of -3 u^2 z by it is -6 u z.
    dp[0] = c_scale(c_mul(u, z), -6.0);
    dp[1] = {1.0, 0.0};
}

complex orbit_C(const CriticalOrbit &o) {
    return o.param[0];
}
complex orbit_A(const CriticalOrbit &o) {
    return c_scale(c_mul(o.param[0], o.param[0]), -3.0);
}
complex orbit_B(const CriticalOrbit &o) {
    return o.param[1];
}

double relation_residual_in_ulps(const CriticalOrbit &o, double *largest) {
    double worst = 0.0;
    double worst_abs = 0.0;
    auto weigh = [&](complex from, complex to) {
        double f = c_abs(c_sub(orbit_map(o, from), to));
        // DBL_MIN keeps the divisor above zero when every term is 0, so an exact 0 = 0 relation
        // weighs 0 and not NaN.
        double terms = map_terms(o, from) + c_abs(to) + DBL_MIN;
        double ulps = f / (terms * DBL_EPSILON);
        if (!(ulps <= worst)) worst = ulps;  // NaN sticks
        if (!(f <= worst_abs)) worst_abs = f;
    };
    // Walks each orbit from its critical point through its images, then checks the closing. Two
    // images give three residuals; no images leave only the closing.
    for (int k = 0; k < o.rel.orbits; ++k) {
        complex from = critical_point(o, k);
        for (complex z : o.image[k]) {
            weigh(from, z);
            from = z;
        }
        weigh(from, orbit_point(o, o.rel.closes_on[k]));
    }
    if (largest != nullptr) *largest = worst_abs;
    return worst;
}

double orbit_scale(const CriticalOrbit &o) {
    double s = 1.0;
    for (int m = 0; m < parameter_count(o); ++m) s = std::fmax(s, c_abs(o.param[m]));
    for (int k = 0; k < o.rel.orbits; ++k)
        for (complex z : o.image[k]) s = std::fmax(s, c_abs(z));
    return s;
}

// Built in a local and moved out at the end, so *out is untouched when the relations cannot be
// read.
bool seed_critical_orbit(const plexa *p, CriticalOrbit *out) {
    CriticalOrbit o;
    if (!orbit_relations_of(p, &o.rel)) return false;
    for (int k = 0; k < o.rel.orbits; ++k) {
        o.image[k].resize(static_cast<size_t>(o.rel.images[k]));
        // Legs 0 and 1 both stand at the critical point, so image 1 is the foot of leg 2.
        for (int i = 1; i <= o.rel.images[k]; ++i) o.image[k][i - 1] = foot(p, k, i + 1);
    }
    // The critical value of orbit k: its first image, or the point it closes
    // onto when it has none.
    auto value_foot = [&](int k) {
        if (o.rel.images[k] > 0) return foot(p, k, 2);
        return foot(p, o.rel.closes_on[k].orbit, o.rel.closes_on_leg[k]);
    };
    if (o.rel.orbits == 1) {
        o.param[0] = value_foot(0);
    } else {
        // The feet approximate u and -u, so half their difference is u.
        o.param[0] = c_scale(c_sub(foot(p, 0, 0), foot(p, 1, 0)), 0.5);
        // P(u) = B - 2 u^3 and P(-u) = B + 2 u^3, so the mean of the two critical values is B.
        o.param[1] = c_scale(c_add(value_foot(0), value_foot(1)), 0.5);
    }
    *out = std::move(o);
    return true;
}
