#include "engine/refine_digits.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/mp_complex.h"
#include "engine/orbit_points.h"
#include "engine/refine_lift_check.h"
#include "engine/refine_period_check.h"

namespace {

constexpr int kMaxNewtonSteps = 80;
constexpr double kLongestMove = 0.25;
constexpr int kPrecisionRounds = 4;
constexpr long kGuardBits = 64;
// A residual up to 2^kResidualBits rounding units counts as rounding level.
constexpr long kResidualBits = 12;

// The unknowns of CriticalOrbit at one precision.
struct MpOrbit {
    const OrbitRelations *rel;
    mpfr_prec_t bits;
    std::vector<Mp> param;
    std::vector<Mp> image[2];
};

MpOrbit lift_precision(const CriticalOrbit &o, mpfr_prec_t bits) {
    MpOrbit m{&o.rel, bits, {}, {}};
    for (int i = 0; i < parameter_count(o); ++i) m.param.emplace_back(o.param[i], bits);
    for (int k = 0; k < o.rel.orbits; ++k)
        for (complex z : o.image[k]) m.image[k].emplace_back(z, bits);
    return m;
}

MpOrbit raise_precision(const MpOrbit &o, mpfr_prec_t bits) {
    MpOrbit m{o.rel, bits, {}, {}};
    auto raised = [bits](const Mp &z) {
        Mp r(bits);
        mpc_set(r.get(), z.get(), MPC_RNDNN);
        return r;
    };
    for (const Mp &z : o.param) m.param.push_back(raised(z));
    for (int k = 0; k < 2; ++k)
        for (const Mp &z : o.image[k]) m.image[k].push_back(raised(z));
    return m;
}

Mp zero(mpfr_prec_t bits) {
    return Mp(bits);
}
Mp one(mpfr_prec_t bits) {
    return Mp(complex{1.0, 0.0}, bits);
}

Mp critical_point(const MpOrbit &o, int k) {
    if (o.rel->orbits == 1) return zero(o.bits);
    return k == 0 ? o.param[0] : -o.param[0];
}

Mp orbit_point(const MpOrbit &o, OrbitPointRef at) {
    if (at.index == 0) return critical_point(o, at.orbit);
    return o.image[at.orbit][at.index - 1];
}

// P(z): z^d + C, or z^3 - 3 u^2 z + B.
Mp map(const MpOrbit &o, const Mp &z) {
    if (o.rel->orbits == 1) return z.power(o.rel->degree) + o.param[0];
    const Mp &u = o.param[0];
    return (z * z - (u * u).scaled(3)) * z + o.param[1];
}

// P'(z) and the derivatives of P(z) by the parameters.
void derivatives(const MpOrbit &o, const Mp &z, Mp *dz, Mp dp[2]) {
    if (o.rel->orbits == 1) {
        *dz = z.power(o.rel->degree - 1).scaled(o.rel->degree);
        dp[0] = one(o.bits);
        dp[1] = zero(o.bits);
        return;
    }
    const Mp &u = o.param[0];
    *dz = (z * z - u * u).scaled(3);
    dp[0] = (u * z).scaled(-6);
    dp[1] = one(o.bits);
}

// A change a + b0 dp0 + b1 dp1 in the parameters' changes.
struct Affine {
    Mp a, b0, b1;
};

Affine constant(const Mp &a) {
    return {a, zero(a.bits()), zero(a.bits())};
}

Affine critical_point_change(const MpOrbit &o, int k) {
    Affine c = constant(zero(o.bits));
    if (o.rel->orbits == 2) c.b0 = k == 0 ? one(o.bits) : -one(o.bits);
    return c;
}

Affine map_change(const MpOrbit &o, const Mp &z, const Affine &dz) {
    Mp slope(o.bits);
    Mp dp[2] = {Mp(o.bits), Mp(o.bits)};
    derivatives(o, z, &slope, dp);
    return {slope * dz.a, slope * dz.b0 + dp[0], slope * dz.b1 + dp[1]};
}

Mp evaluate(const Affine &x, const Mp &dp0, const Mp &dp1) {
    return x.a + x.b0 * dp0 + x.b1 * dp1;
}

// The largest modulus among the unknowns, at least 1.
double scale_of(const MpOrbit &o) {
    double s = 1.0;
    for (const Mp &z : o.param) s = std::fmax(s, z.abs());
    for (int k = 0; k < 2; ++k)
        for (const Mp &z : o.image[k]) s = std::fmax(s, z.abs());
    return s;
}

// One Newton step on all relations (the chain solve of refine_newton, in
// multiple precision); returns the largest change, NaN if singular.
double newton_step(MpOrbit *o) {
    const int orbits = o->rel->orbits;
    std::vector<Affine> chain[2];
    Affine closing[2] = {constant(zero(o->bits)), constant(zero(o->bits))};
    for (int k = 0; k < orbits; ++k) {
        Mp from = critical_point(*o, k);
        Affine d_from = critical_point_change(*o, k);
        for (const Mp &to : o->image[k]) {
            Affine d = map_change(*o, from, d_from);
            d.a = d.a - (to - map(*o, from));
            chain[k].push_back(d);
            from = to;
            d_from = d;
        }
        OrbitPointRef target = o->rel->closes_on[k];
        Affine t = target.index == 0 ? critical_point_change(*o, target.orbit)
                                     : chain[target.orbit][target.index - 1];
        Affine c = map_change(*o, from, d_from);
        closing[k] = {c.a - t.a + (map(*o, from) - orbit_point(*o, target)), c.b0 - t.b0,
                      c.b1 - t.b1};
    }
    Mp dp0 = zero(o->bits), dp1 = zero(o->bits);
    if (orbits == 1) {
        dp0 = -closing[0].a / closing[0].b0;
    } else {
        Mp det = closing[0].b0 * closing[1].b1 - closing[0].b1 * closing[1].b0;
        Mp r0 = -closing[0].a, r1 = -closing[1].a;
        dp0 = (r0 * closing[1].b1 - closing[0].b1 * r1) / det;
        dp1 = (closing[0].b0 * r1 - r0 * closing[1].b0) / det;
    }
    std::vector<Mp> change[2];
    double largest = std::fmax(dp0.abs(), dp1.abs());
    for (int k = 0; k < orbits; ++k) {
        for (size_t i = 0; i < o->image[k].size(); ++i) {
            change[k].push_back(evaluate(chain[k][i], dp0, dp1));
            largest = std::fmax(largest, change[k].back().abs());
        }
    }
    if (!std::isfinite(largest)) return NAN;
    // Far from the answer the linear prediction overshoots along a long
    // chain: no unknown moves more than kLongestMove in one step.
    Mp shorten(complex{largest > kLongestMove ? kLongestMove / largest : 1.0, 0.0}, o->bits);
    for (int k = 0; k < orbits; ++k)
        for (size_t i = 0; i < o->image[k].size(); ++i)
            o->image[k][i] = o->image[k][i] + change[k][i] * shorten;
    o->param[0] = o->param[0] + dp0 * shorten;
    if (orbits == 2) o->param[1] = o->param[1] + dp1 * shorten;
    return std::fmin(largest, kLongestMove);
}

// log2 |z|, beyond the exponent range of a double too; -inf for 0.
double log2_abs(const Mp &z) {
    mpfr_t m;
    mpfr_init2(m, 64);
    mpc_abs(m, z.get(), MPFR_RNDN);
    double l = -INFINITY;
    if (!mpfr_zero_p(m)) {
        long e = 0;
        double mant = mpfr_get_d_2exp(&e, m, MPFR_RNDN);
        l = std::log2(mant) + static_cast<double>(e);
    }
    mpfr_clear(m);
    return l;
}

// The largest |relation| divided by the size of its terms, as log2 (rounding
// level at 2^-bits is about -bits); *largest_log10 gets log10 of the largest
// |relation| itself.
double residual_log2(const MpOrbit &o, double *largest_log10) {
    double worst = -INFINITY, worst_abs = -INFINITY;
    auto weigh = [&](const Mp &from, const Mp &to) {
        Mp image = map(o, from);
        double l = log2_abs(image - to);
        double rel = l - std::log2(image.abs() + to.abs() + 1.0);
        if (!(rel <= worst)) worst = rel;  // NaN sticks
        if (l > worst_abs) worst_abs = l;
    };
    for (int k = 0; k < o.rel->orbits; ++k) {
        Mp from = critical_point(o, k);
        for (const Mp &z : o.image[k]) {
            weigh(from, z);
            from = z;
        }
        weigh(from, orbit_point(o, o.rel->closes_on[k]));
    }
    *largest_log10 = worst_abs * 0.30102999566398120;
    return worst;
}

struct Attempt {
    bool ok = false;
    std::string reason;
    MpOrbit orbit;
    int steps = 0;
    double last_step = 0.0;
    double residual_log10 = 0.0;
};

Attempt newton_at(MpOrbit start) {
    Attempt a{false, "", std::move(start), 0, 0.0, 0.0};
    const double scale = scale_of(a.orbit);
    const double tiny = std::ldexp(scale, -static_cast<int>(a.orbit.bits) + 8);
    int settling = -1;
    while (a.steps < kMaxNewtonSteps) {
        double step = newton_step(&a.orbit);
        ++a.steps;
        a.last_step = step;
        if (!std::isfinite(step)) {
            a.reason = "Newton's method in multiple precision met a singular system";
            return a;
        }
        if (settling < 0 && step <= tiny) settling = 1;
        if (settling >= 0 && settling-- == 0) break;
    }
    if (!(a.last_step <= std::ldexp(scale, -static_cast<int>(a.orbit.bits) / 2))) {
        a.reason = "Newton's method in multiple precision did not converge";
        return a;
    }
    double rel = residual_log2(a.orbit, &a.residual_log10);
    if (!(rel <= -static_cast<double>(a.orbit.bits) + kResidualBits)) {
        a.reason = "the relations do not hold to rounding level in multiple precision";
        return a;
    }
    a.ok = true;
    return a;
}

// The checks of refine_plexa at the new precision: points closer than a
// thousand final corrections count as one (measured in multiple precision
// where double cannot tell), the period and preperiod must be exact, and the
// legs must land on the new points (the polynomial the angles select).
bool verify_points(const plexa *p, const Attempt &a, std::string *why) {
    CriticalOrbit rounded;
    orbit_relations_of(p, &rounded.rel);
    for (size_t m = 0; m < a.orbit.param.size(); ++m)
        rounded.param[m] = a.orbit.param[m].to_double();
    for (int k = 0; k < rounded.rel.orbits; ++k)
        for (const Mp &z : a.orbit.image[k]) rounded.image[k].push_back(z.to_double());
    const double scale = scale_of(a.orbit);
    const double same = 1000.0 * (a.last_step + std::ldexp(scale, -static_cast<int>(a.orbit.bits)));
    OrbitPoints pts = list_orbit_points(rounded, 0.0);
    std::vector<Mp> at;
    for (const OrbitPointRef &r : pts.ref) at.push_back(orbit_point(a.orbit, r));
    const size_t n = at.size();
    pts.coincident.clear();
    pts.separation.assign(n, INFINITY);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            double dist = c_abs(c_sub(pts.at[i], pts.at[j]));
            if (dist < 1e-10 * scale) dist = (at[i] - at[j]).abs();
            if (!(dist > same)) {
                pts.coincident.push_back({static_cast<int>(i), static_cast<int>(j)});
                continue;
            }
            pts.separation[i] = std::fmin(pts.separation[i], dist);
            pts.separation[j] = std::fmin(pts.separation[j], dist);
        }
    }
    int point_period[2];
    if (!exact_period_and_preperiod(rounded, pts, point_period, why)) return false;
    return legs_land_on_their_points(p, rounded, pts, why);
}

struct Answer {
    std::string C, A, B;
};

Answer answer_text(const MpOrbit &o, int digits) {
    Answer t;
    if (o.rel->orbits == 1) {
        t.C = mp_text(o.param[0], decimals_for(o.param[0], digits));
        return t;
    }
    Mp a = (o.param[0] * o.param[0]).scaled(-3);
    // A and B with digits relative to the larger of the two.
    int dec = std::min(decimals_for(a, digits), decimals_for(o.param[1], digits));
    t.A = mp_text(a, dec);
    t.B = mp_text(o.param[1], dec);
    return t;
}

bool same_answer(const Answer &x, const Answer &y) {
    return x.C == y.C && x.A == y.A && x.B == y.B;
}

}  // namespace

DigitsResult refine_digits(const plexa *p, const Refinement &seed, int digits) {
    DigitsResult r;
    r.digits = digits;
    if (digits < kMinDigits || digits > kMaxDigits) {
        r.reason = "Digits must be a whole number from " + std::to_string(kMinDigits) + " to " +
                   std::to_string(kMaxDigits) + ".";
        return r;
    }
    // A verified double answer is the best start; without one (a long
    // orbit, whose chain of derivatives double precision cannot solve) the
    // legs' feet are.
    CriticalOrbit from;
    if (!seed_critical_orbit(p, &from)) {
        r.reason = "the plexa has no complete legs to refine";
        return r;
    }
    if (seed.verified && seed.orbit.rel.orbits == from.rel.orbits) {
        from = seed.orbit;
    } else {
        if (from.rel.through_other_critical) {
            r.reason = "the first critical orbit passes through the second critical point";
            return r;
        }
    }
    const OrbitRelations &rel = from.rel;
    // Bits for the digits, and for the growth of the derivatives along the
    // orbit, which the chain solve loses: the magnitudes of the multipliers.
    long bits = static_cast<long>(std::ceil(digits * 3.3219280948873623)) + kGuardBits;
    for (int k = 0; k < rel.orbits; ++k) bits += 2L * rel.images[k];
    MpOrbit start = lift_precision(from, bits);
    for (int round = 0; round < kPrecisionRounds; ++round) {
        Attempt low = newton_at(raise_precision(start, bits));
        if (!low.ok) {
            r.reason = low.reason;
            return r;
        }
        Attempt high = newton_at(raise_precision(low.orbit, bits + kGuardBits));
        if (!high.ok) {
            r.reason = high.reason;
            return r;
        }
        if (!verify_points(p, high, &r.reason)) return r;
        Answer a = answer_text(low.orbit, digits), b = answer_text(high.orbit, digits);
        if (same_answer(a, b)) {
            r.verified = true;
            r.bits = bits + kGuardBits;
            r.C = b.C;
            r.A = b.A;
            r.B = b.B;
            r.residual_log10 = high.residual_log10;
            r.newton_steps = high.steps;
            return r;
        }
        start = high.orbit;
        bits = 2 * bits;
    }
    r.reason = "two precisions do not agree to the digits asked for";
    return r;
}
