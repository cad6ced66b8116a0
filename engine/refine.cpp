#include "engine/refine.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/critical_orbit.h"
#include "engine/orbit_points.h"
#include "engine/refine_lift_check.h"
#include "engine/refine_newton.h"
#include "engine/refine_period_check.h"

namespace {

constexpr int kNewtonSteps = 80;
// Two points closer than this many final corrections (or rounding units of
// the orbit's size) count as one.
constexpr double kDistinctFactor = 1000.0;

}  // namespace

Refinement refine_plexa(const plexa *p) {
    Refinement out;
    CriticalOrbit orbit;
    if (!seed_critical_orbit(p, &orbit)) {
        out.reason = "the plexa has no complete legs to refine";
        return out;
    }
    if (orbit.rel.through_other_critical) {
        // The true answer is a double root of the relations there: Newton's
        // method would creep towards it and stop near the square root of
        // the rounding.
        out.reason = "the first critical orbit passes through the second critical point";
        return out;
    }
    for (int k = 0; k < orbit.rel.orbits; ++k) {
        out.preperiod[k] = critical_value_preperiod(orbit.rel, k);
        out.period[k] = critical_value_period(orbit.rel, k);
    }
    NewtonOutcome newton = newton_on_critical_orbit(&orbit, kNewtonSteps);
    out.newton_steps = newton.steps;
    out.error_estimate = newton.last_step;
    out.C = orbit.rel.orbits == 1 ? orbit_C(orbit) : complex{0, 0};
    if (orbit.rel.orbits == 2) {
        out.A = orbit_A(orbit);
        out.B = orbit_B(orbit);
    }
    double ulps = relation_residual_in_ulps(orbit, &out.residual);
    if (!newton.converged || !std::isfinite(ulps)) {
        out.reason = "Newton's method did not converge from these legs";
        return out;
    }
    if (ulps > kResidualUlps) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the residual %.3g is %.0f rounding units, not rounding level", out.residual,
                      ulps);
        out.reason = text;
        return out;
    }
    double same = kDistinctFactor * (newton.last_step + DBL_EPSILON * orbit_scale(orbit));
    OrbitPoints pts = list_orbit_points(orbit, same);
    if (!exact_period_and_preperiod(orbit, pts, out.point_period, &out.reason)) return out;
    if (!legs_land_on_their_points(p, orbit, pts, &out.reason)) return out;
    out.orbit = orbit;
    out.verified = true;
    return out;
}
