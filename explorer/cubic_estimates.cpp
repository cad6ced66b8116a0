/*
 * Both entry points share one loop, cubic_orbit, which carries an orbit and its derivative
 * together until escape or the iteration limit. The dynamical-space call runs it once from the
 * start point. The slice call first substitutes the point for one coefficient, then runs the loop
 * from both critical values and merges the results.
 */
#include "explorer/cubic_estimates.h"

#include <algorithm>

#include "explorer/distance_estimates.h"
#include "explorer/explorer_family.h"

namespace {

constexpr double kHugeDerivative2 = 1e300;

// What the derivative recursion adds at each step: nothing (d/dz0), 1
// (d/dB) or the orbit value itself (d/dA).
enum class Added { kNothing, kOne, kOrbit };

struct Escape {
    int n;        // escape index, or iterations + 1
    double dist;  // estimate, 0 when bounded
};

// The orbit of z (index k) under z^3 + a z + b with dz alongside.
template <Added kAdded>
Escape cubic_orbit(complex a, complex b, complex z, complex dz, int k, int iterations,
                   double bound) {
    bool huge = false;
    for (;;) {
        // Escape is tested before the limit, so an orbit that first escapes at k == iterations
        // still counts as escaped.
        if (c_abs2(z) > bound) return {k, huge ? 0.0 : exterior_estimate(z, dz)};
        if (k == iterations) return {iterations + 1, 0.0};
        const complex zz = c_mul(z, z);
        if (!huge) {
            complex next_dz = c_mul(c_add(c_scale(zz, 3.0), a), dz);
            if (kAdded == Added::kOne) next_dz.x += 1.0;
            // Needs z from before this step, so z is updated only after dz.
            if (kAdded == Added::kOrbit) next_dz = c_add(next_dz, z);
            dz = next_dz;
            // The negated test also catches NaN. From then on dz is frozen, while z runs on to
            // find the escape index.
            huge = !(c_abs2(dz) <= kHugeDerivative2);
        }
        z = c_add(c_mul(c_add(zz, a), z), b);
        ++k;
    }
}

// The orbit of the critical point w in the slice, from its critical value.
Escape critical_orbit(complex a, complex b, int slice, complex w, int iterations, double bound) {
    // w^2 = -a/3 gives w^3 = -a w/3, hence P(w) = b + (2/3) a w for either root.
    const complex value = c_add(b, c_mul(c_scale(a, 2.0 / 3.0), w));
    // The orbit starts at k = 1, so a limit of 0 would never equal k and a bounded orbit would
    // loop forever.
    if (iterations < 1) return {iterations + 1, 0.0};
    if (slice == kSliceA) return cubic_orbit<Added::kOrbit>(a, b, value, w, 1, iterations, bound);
    return cubic_orbit<Added::kOne>(a, b, value, {1.0, 0.0}, 1, iterations, bound);
}

}  // namespace

double cubic_escape_bound(complex a, complex b, double escape) {
    return std::max(escape, c_abs(a) + c_abs(b) + 3.0);
}

void setdist_cubic_j(complex a, complex b, complex z0, int iterations, double escape, int *icnt,
                     double *distance) {
    const Escape e = cubic_orbit<Added::kNothing>(a, b, z0, {1.0, 0.0}, 0, iterations,
                                                  cubic_escape_bound(a, b, escape));
    *icnt = e.n;
    *distance = e.dist;
}

void setdist_cubic_slice(complex a, complex b, int slice, complex point, int iterations,
                         double escape, int *icnt, double *distance) {
    if (slice == kSliceA)
        a = point;
    else
        b = point;
    // Must follow the substitution, since the bound depends on both coefficients.
    const double bound = cubic_escape_bound(a, b, escape);
    const complex w = c_sqrt(c_scale(a, -1.0 / 3.0));
    const Escape plus = critical_orbit(a, b, slice, w, iterations, bound);
    const Escape minus = critical_orbit(a, b, slice, c_neg(w), iterations, bound);
    const bool plus_escaped = plus.n <= iterations, minus_escaped = minus.n <= iterations;
    if (!plus_escaped && !minus_escaped) {
        *icnt = iterations + 1;
        *distance = 0.0;
        return;
    }
    // Index and distance may come from different orbits: (5, 0.02) and (9, 0.03) give 5 and 0.03.
    if (plus_escaped && minus_escaped) {
        *icnt = std::min(plus.n, minus.n);
        *distance = std::max(plus.dist, minus.dist);
        return;
    }
    const Escape &escaped = plus_escaped ? plus : minus;
    *icnt = escaped.n;
    *distance = escaped.dist;
}
