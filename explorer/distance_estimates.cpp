#include "explorer/distance_estimates.h"

#include <cmath>

namespace {

const complex kOne = {1.0, 0.0};
const complex kZero = {0.0, 0.0};

complex twice(complex a) {
    return c_scale(a, 2.0);
}

}  // namespace

// The Koebe-style estimate shared by both spaces: |z| ln|z| / (2 |dz|).
double exterior_estimate(complex z, complex dz) {
    double m = c_abs(z);
    return (std::log(m) * 0.5 * m) / c_abs(dz);
}

double interior_estimate(const complex *seq, int iterations, complex c, double epsilon) {
    int p = find_cycle(seq, iterations, epsilon);
    if (p == 0) return 0.0;
    complex w = seq[iterations];
    complex r = newton(w, p, c);
    if (std::fabs(r.x - w.x) > epsilon || std::fabs(r.y - w.y) > epsilon) return 0.0;

    // Derivatives of f^p at the periodic point r with respect to z and c.
    // Each update reads the values from before its own step, which the
    // order below guarantees.
    complex f = r, dfdz = kOne, dfdc = kZero, d2fdz2 = kZero, d2fdcdz = kZero;
    for (int i = 1; i <= p; ++i) {
        d2fdcdz = twice(c_add(c_mul(f, d2fdcdz), c_mul(dfdz, dfdc)));
        d2fdz2 = twice(c_add(c_mul(f, d2fdz2), c_mul(dfdz, dfdz)));
        dfdz = twice(c_mul(f, dfdz));
        dfdc = c_add(twice(c_mul(f, dfdc)), kOne);
        f = c_add(c_mul(f, f), c);
        // A detected period that is a multiple of the true one: stop at the
        // true period with the derivatives as they stand.
        if (i != p && std::fabs(f.x - r.x) < 1e-10 && std::fabs(f.y - r.y) < 1e-10) break;
    }
    double a = 1.0 - c_abs2(dfdz);
    if (a < 0) return 0.0;  // repelling cycle
    complex q = c_div(dfdc, c_sub(kOne, dfdz));
    double b = c_abs(c_add(d2fdcdz, c_mul(d2fdz2, q)));
    return 0.25 * a / b;
}

namespace {

// The orbit loop; kDerivative also carries d <- 2 z d + 1, an independent
// chain of operations that costs little beside the orbit's own.
template <bool kDerivative>
int orbit(complex c, int iterations, double escape, complex *seq, complex *dfdc) {
    double x = 0.0, y = 0.0, xx = 0.0, yy = 0.0;
    complex d = kZero;
    seq[0] = {x, y};
    for (int k = 1; k <= iterations; ++k) {
        if (kDerivative) d = c_add(c_mul(complex{x + x, y + y}, d), kOne);
        double nx = xx - yy + c.x;
        y = 2.0 * x * y + c.y;
        x = nx;
        seq[k] = {x, y};
        xx = x * x;
        yy = y * y;
        if (xx + yy > escape) {
            if (kDerivative) *dfdc = d;
            return k;
        }
    }
    if (kDerivative) *dfdc = d;
    return iterations + 1;
}

}  // namespace

int iterate2_m(complex c, int iterations, double escape, complex *seq, complex *dfdc) {
    if (dfdc != nullptr) return orbit<true>(c, iterations, escape, seq, dfdc);
    return orbit<false>(c, iterations, escape, seq, nullptr);
}

complex calc_dfdc(int n, const complex *seq) {
    // (2 z) d equals 2 (z d) exactly (doubling only moves the exponent), and
    // doubling z first keeps that multiplication off the chain through d.
    complex d = kZero;
    for (int k = 0; k < n; ++k) d = c_add(c_mul(twice(seq[k]), d), kOne);
    return d;
}

int find_cycle(const complex *seq, int iterations, double epsilon) {
    const complex w = seq[iterations];
    const double ylo = w.y - epsilon, yhi = w.y + epsilon;
    const double xlo = w.x - epsilon, xhi = w.x + epsilon;
    for (int k = iterations - 1; k >= 0; --k) {
        const complex &z = seq[k];
        // All four comparisons at once: one well-predicted branch per entry
        // instead of four that partly pass on a nearly periodic orbit.
        if ((ylo < z.y) & (z.y < yhi) & (xlo < z.x) & (z.x < xhi)) return iterations - k;
    }
    return 0;
}

complex newton(complex x0, int p, complex c) {
    complex x = x0;
    for (int step = 0; step < 5; ++step) {
        complex f = x, dd = kOne;
        for (int k = 0; k < p; ++k) {
            dd = twice(c_mul(f, dd));
            f = c_add(c_mul(f, f), c);
        }
        complex num = c_mul(c_sub(f, x), complex{dd.x, -dd.y});
        double den = c_abs2(dd);
        x = c_sub(x, complex{num.x / den, num.y / den});
    }
    return x;
}

void setdist_m(const complex *c, int iterations, double escape, int *icnt, double *distance,
               complex *seq, double epsilon) {
    complex dfdc;
    int n = iterate2_m(*c, iterations, escape, seq, &dfdc);
    if (n <= iterations) {
        *icnt = n;
        *distance = exterior_estimate(seq[n], dfdc);
        return;
    }
    *icnt = iterations + 1;
    *distance = interior_estimate(seq, iterations, *c, epsilon);
}

void setdist_j(double cx, double cy, double zx, double zy, int iterations, double escape, int *icnt,
               double *distance) {
    complex c = {cx, cy}, z = {zx, zy}, dz = kOne;
    if (c_abs2(z) > escape) {
        *icnt = 0;
        *distance = exterior_estimate(z, dz);
        return;
    }
    for (int i = 1; i <= iterations; ++i) {
        dz = twice(c_mul(z, dz));
        z = c_add(c_mul(z, z), c);
        if (c_abs2(z) > escape) {
            *icnt = i;
            *distance = exterior_estimate(z, dz);
            return;
        }
    }
    *icnt = iterations + 1;
    *distance = 0.0;
}
