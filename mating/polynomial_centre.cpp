#include "mating/polynomial_centre.h"

#include "engine/refined_centre.h"

namespace {

// The critical relation of the orbit at c: f^n(0) for a periodic angle,
// f^n(0) + f^m(0) for a preperiodic one (the two points of angles
// 2^(m-1) t and 2^(n-1) t, which differ by 1/2, are opposite).
complex relation(complex c, const DoublingOrbit &o) {
    const int n = static_cast<int>(o.num.size());
    const int m = o.preperiod;
    complex z = {0, 0}, zm = {0, 0};
    for (int k = 1; k <= n; ++k) {
        z = c_add(c_mul(z, z), c);
        if (k == m) zm = z;
    }
    return m == 0 ? z : c_add(z, zm);
}

}  // namespace

PolynomialCentre polynomial_centre(Angle t, const DoublingOrbit &orbit) {
    PolynomialCentre out;
    if (!orbit.complete || orbit.num.empty()) {
        out.message = "the orbit of the angle does not close";
        return out;
    }
    if (t.num == 0) {
        out.ok = true;
        return out;
    }
    // The engine's verified refinement: lifting keeps the combinatorics,
    // Newton on the critical orbit gives the digits, and the lift check makes
    // sure it is this angle's parameter and no other root of the relation.
    complex c;
    if (!refined_centre(t.num, t.den, &c, &out.message)) return out;
    out.residual = c_abs(relation(c, orbit));
    out.c = c;
    out.ok = true;
    return out;
}
