#include "mating/polynomial_centre.h"

#include <cstring>

#include "engine/goingson.h"
#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "engine/readoff.h"

namespace {

void discard_text(const char *, void *) {}

// Holds the user's main plexa and everything lifting and reading off touch,
// gives the engine a clean unicritical degree-2 state with the start
// pruning settings and a silent log, and puts it all back when it ends.
class PrivatePlexa {
  public:
    PrivatePlexa()
        : d_(d),
          C_(C),
          A_(A),
          B_(B),
          shift_(shift),
          wepsilon_(wepsilon),
          fepsilon_(fepsilon),
          furad_(furad),
          hits_(ray_node_limit_hits) {
        std::memcpy(&saved_, &sp, sizeof sp);
        std::memset(&sp, 0, sizeof sp);
        sink_ = goingson_sink(&context_);
        goingson_set_sink(discard_text, nullptr);
        d = 2;
        wepsilon = 0.001;
        fepsilon = 0.0;
        furad = 20.0;
    }
    ~PrivatePlexa() {
        free_plexa(&sp);
        std::memcpy(&sp, &saved_, sizeof sp);
        goingson_set_sink(sink_, context_);
        d = d_;
        C = C_;
        A = A_;
        B = B_;
        shift = shift_;
        wepsilon = wepsilon_;
        fepsilon = fepsilon_;
        furad = furad_;
        ray_node_limit_hits = hits_;
    }
    PrivatePlexa(const PrivatePlexa &) = delete;
    PrivatePlexa &operator=(const PrivatePlexa &) = delete;

  private:
    plexa saved_;
    long d_;
    complex C_, A_, B_;
    int shift_;
    double wepsilon_, fepsilon_, furad_;
    long hits_;
    GoingsOnSink sink_;
    void *context_ = nullptr;
};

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

complex lift_to_rest(PolynomialCentre *out) {
    complex last = C;
    for (out->lifts = 0; out->lifts < 2000;) {
        lift_plexa(&sp);
        setABC();
        ++out->lifts;
        out->last_change = c_abs(c_sub(C, last));
        last = C;
        if (out->last_change < 1e-13) break;
    }
    return C;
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
    complex c;
    {
        PrivatePlexa guard;
        sp.Num_Crit_Pts = 1;
        plexa_init(&sp, 2, t.num, t.num + t.den, 2 * t.den, 0, 0, 1);
        if (sp.length[0] == 0) {
            out.message = "the plexa of the angle could not be built";
            return out;
        }
        setABC();
        c = lift_to_rest(&out);
    }
    if (!(out.last_change < 1e-6)) {
        out.message = "the plexa did not converge";
        return out;
    }
    complex start = c;
    for (int k = 0; k < 8; ++k) {
        complex f, df;
        relation(c, orbit, &f, &df);
        if (c_abs2(df) == 0) break;
        complex step = c_div(f, df);
        c = c_sub(c, step);
        if (c_abs(step) < 1e-16 * (1 + c_abs(c))) break;
    }
    out.newton_moved = c_abs(c_sub(c, start));
    // A polish that wanders off is no polish: the plexa's value stands.
    if (!(out.newton_moved < 1e-6)) c = start;
    complex f, df;
    relation(c, orbit, &f, &df);
    out.residual = c_abs(f);
    out.c = c;
    out.ok = true;
    return out;
}
