#include "explorer/multibrot_estimates.h"

#include <cfloat>
#include <cmath>

#include "explorer/distance_estimates.h"

namespace {

// |dz|^2 above this: the estimate is below 1e-150 of |z| ln|z|, far under
// any pixel, and the derivative stops before it overflows.
constexpr double kHugeDerivative2 = 1e300;

// The orbit of z under z^degree + c from index k, with dz alongside;
// kParameter adds the 1 of d/dc.
template <bool kParameter>
void degree_orbit(complex c, long degree, complex z, complex dz, int k, int iterations,
                  double escape, int *icnt, double *distance) {
    bool huge = false;
    for (;;) {
        if (c_abs2(z) > escape) {
            *icnt = k;
            *distance = huge ? 0.0 : exterior_estimate(z, dz);
            return;
        }
        if (k == iterations) break;
        const complex power = c_pow(z, degree - 1);  // z^(d-1)
        const complex next = c_add(c_mul(power, z), c);
        ++k;
        if (!(c_abs2(next) <= DBL_MAX)) {
            // z^d left double range: |z_k| is |z|^d to every digit kept.
            const double lnz = std::log(c_abs(z));
            const double ln_next = static_cast<double>(degree) * lnz;
            const double ln_dz = std::log(static_cast<double>(degree)) +
                                 static_cast<double>(degree - 1) * lnz + 0.5 * std::log(c_abs2(dz));
            *icnt = k;
            *distance = huge ? 0.0 : 0.5 * ln_next * std::exp(ln_next - ln_dz);
            return;
        }
        if (!huge) {
            dz = c_scale(c_mul(power, dz), static_cast<double>(degree));
            if (kParameter) dz.x += 1.0;
            huge = !(c_abs2(dz) <= kHugeDerivative2);
        }
        z = next;
    }
    *icnt = iterations + 1;
    *distance = 0.0;
}

}  // namespace

complex c_pow(complex z, long k) {
    complex result = {1.0, 0.0};
    complex square = z;
    for (; k > 0; k >>= 1) {
        if (k & 1) result = c_mul(result, square);
        if (k > 1) square = c_mul(square, square);
    }
    return result;
}

void setdist_md(complex c, long degree, int iterations, double escape, int *icnt,
                double *distance) {
    degree_orbit<true>(c, degree, {0.0, 0.0}, {0.0, 0.0}, 0, iterations, escape, icnt, distance);
}

void setdist_jd(complex c, long degree, complex z0, int iterations, double escape, int *icnt,
                double *distance) {
    degree_orbit<false>(c, degree, z0, {1.0, 0.0}, 0, iterations, escape, icnt, distance);
}
