#include "mating/polynomial_centre.h"

#include "engine/refined_centre.h"

namespace {

// The critical relation of the orbit and its derivative in c: f^n(0) for a
// periodic angle, f^n(0) + f^m(0) for a preperiodic one (the two points of
// angles 2^(m-1) t and 2^(n-1) t, which differ by 1/2, are opposite).
void relation(complex c, const DoublingOrbit &o, complex *value, complex *slope) {
    const int n = static_cast<int>(o.num.size());
    const int m = o.preperiod;
    complex z = {0, 0}, dz = {0, 0};
    complex zm = {0, 0}, dzm = {0, 0};
    for (int k = 1; k <= n; ++k) {
        dz = c_add(c_scale(c_mul(z, dz), 2), {1, 0});
        z = c_add(c_mul(z, z), c);
        if (k == m) {
            zm = z;
            dzm = dz;
        }
    }
    *value = m == 0 ? z : c_add(z, zm);
    *slope = m == 0 ? dz : c_add(dz, dzm);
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
    complex f, df;
    relation(c, orbit, &f, &df);
    out.residual = c_abs(f);
    out.c = c;
    out.ok = true;
    return out;
}
