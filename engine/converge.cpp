/*
 * Runs one loop that mixes lifting with refinement until a refinement is verified, the change
 * settles, the lift limit is reached or the callback stops it. Each pass may try a refinement,
 * tests the stopping rules, keeps or drops a copy of the legs, then lifts once and measures the
 * change. The polynomial lives in the globals C, A and B, which lifting rewrites and a verified
 * refinement overwrites. The result reads its coefficients back from those globals last, so both
 * outcomes share one path out.
 */
#include "engine/converge.h"

#include <cmath>
#include <cstdio>

#include "engine/critical_portrait.h"
#include "engine/feet_separation.h"
#include "engine/leg_snapshot.h"
#include "engine/orbit_relations.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/thurston_step.h"

namespace {

// Eight ratios need nine stored changes, hence the extra array slot below.
constexpr int kContractionWindow = 8;
// The legs are kept before a lift only when the closest feet are within
// this factor of the separation floor: a copy costs about half a lift, and
// one lift moves the feet by far less than this factor, so ordinary plexas
// (feet 1e-2 apart, the floor 1e-13) never pay for it.
constexpr double kKeepWithin = 1e6;

struct Coefficients {
    complex a, b;  // C and 0, or A and B
};

// With one orbit the second member is zero on both sides of a comparison, so change_between
// reduces to the change of C alone.
Coefficients current(int orbits) {
    if (orbits == 1) return {C, {0, 0}};
    return {A, B};
}

double change_between(const Coefficients &x, const Coefficients &y) {
    return std::fmax(c_abs(c_sub(x.a, y.a)), c_abs(c_sub(x.b, y.b)));
}

// The last few changes, for the contraction per lift.
struct ChangeHistory {
    double change[kContractionWindow + 1] = {};
    int count = 0;
    // Newest first: change[0] is the latest, and once the array is full the oldest falls off the
    // end.
    void add(double c) {
        for (int i = kContractionWindow; i > 0; --i) change[i] = change[i - 1];
        change[0] = c;
        if (count < kContractionWindow + 1) ++count;
    }
    // The product of successive ratios telescopes to newest over oldest, so only the two ends are
    // needed. Changes 8, 4, 2, 1 give (1/8)^(1/3) = 0.5. Fewer than two changes, or an oldest
    // change that is zero or NaN, give 0 for unknown.
    double contraction() const {
        if (count < 2 || !(change[count - 1] > 0.0)) return 0.0;
        return std::pow(change[0] / change[count - 1], 1.0 / (count - 1));
    }
};

// The format must consume exactly two doubles, in this order; that is why lift counts are passed
// as doubles and printed with %.0f.
std::string sentence(const char *fmt, double a, double b) {
    char text[200];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

void take_refinement(ConvergeResult *r, int orbits) {
    if (orbits == 1) {
        C = r->refinement.C;
    } else {
        A = r->refinement.A;
        B = r->refinement.B;
    }
}

}  // namespace

ConvergeResult converge_plexa(const ConvergeSettings &settings, ConvergeCallback progress,
                              void *context) {
    ConvergeResult r;
    OrbitRelations rel;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(settings.tolerance > 0.0) || !std::isfinite(settings.tolerance)) {
        r.reason = "The tolerance must be a positive number.";
        return r;
    }
    if (!(settings.separation_floor >= 0.0) || !std::isfinite(settings.separation_floor)) {
        r.reason = "The separation floor must be a number of 0 or more.";
        return r;
    }
    if (settings.max_lifts < 1) {
        r.reason = "The lift limit must be at least 1.";
        return r;
    }
    if (!orbit_relations_of(&sp, &rel)) {
        r.reason = "There is no plexa to lift.";
        return r;
    }
    int orbits = rel.orbits;
    if (critical_chords_cross(&sp)) {
        r.verdict = ConvergeVerdict::ChordsCross;
        r.chords_cross = true;
        r.reason = "The chords of this critical portrait cross: no cubic polynomial has it.";
        Coefficients now = current(orbits);
        r.C = orbits == 1 ? now.a : complex{0, 0};
        r.A = orbits == 2 ? now.a : complex{0, 0};
        r.B = now.b;
        r.error_bound = INFINITY;
        return r;
    }
    ChangeHistory history;
    long next_try = settings.first_try < 0 ? 0 : settings.first_try;
    long last_try = -1;
    auto try_refinement = [&]() {
        // Remembered so that the same legs are not refined again, either from the kept copy or
        // after the loop.
        last_try = r.lifts;
        ++r.tries;
        r.refinement = refine_plexa(&sp);
        if (!r.refinement.verified) return false;
        r.verified_after = r.lifts;
        return true;
    };
    // The legs after the last lift before the feet check tripped.
    LegSnapshot last_good;
    double closest = INFINITY;
    // Also updates closest, which decides below whether the next lift is worth a copy of the legs.
    auto exhausted = [&]() {
        closest = closest_feet_relative(&sp);
        return closest < settings.separation_floor;
    };
    auto try_last_good = [&]() {
        if (!last_good.held() || last_good.lifts() == last_try) return false;
        ++r.tries;
        r.refinement = refine_plexa(last_good.legs());
        if (!r.refinement.verified) return false;
        r.verified_after = last_good.lifts();
        r.from_last_good = true;
        return true;
    };
    bool verified = false;
    // Feet too close before the first lift count as exhausted at 0, so no copy is ever taken in
    // such a run.
    if (exhausted()) r.exhausted_after = 0;
    for (;;) {
        if (settings.refine && r.lifts >= next_try) {
            // From 0 the tries fall at 0, 1, 2, 4, 8 lifts; a first try at 3 gives 3, 6, 12.
            next_try = next_try == 0 ? 1 : 2 * next_try;
            if ((verified = try_refinement())) break;
        }
        // The lift count is tested because last_change starts at 0 and would otherwise look
        // settled before anything was lifted.
        bool settled = r.lifts > 0 && r.last_change < settings.tolerance;
        if (settled) {
            r.verdict = ConvergeVerdict::Converged;
            break;
        }
        // Tested after the tolerance, so a run that settles on its last allowed lift is reported
        // as Converged.
        if (r.lifts >= settings.max_lifts) {
            r.verdict = ConvergeVerdict::LiftLimit;
            break;
        }
        // Only the legs of the lift just before a trip are kept; a copy
        // that fails (memory) only loses the chance to go back.
        if (settings.refine && r.exhausted_after < 0 &&
            closest < kKeepWithin * settings.separation_floor)
            last_good.take(&sp, r.lifts);
        else
            last_good.release();
        // Must be read before the lift, which overwrites the globals.
        Coefficients before = current(orbits);
        lift_and_read_off();
        ++r.lifts;
        r.last_change = change_between(before, current(orbits));
        history.add(r.last_change);
        // Only the first trip counts: once exhausted_after is set, the feet are no longer
        // measured.
        const bool tripped = r.exhausted_after < 0 && exhausted();
        if (tripped) r.exhausted_after = r.lifts;
        // The callback is asked before the kept legs are tried, so a stop on the tripping lift
        // ends the run without refining them.
        if (progress != nullptr && !progress({r.lifts, r.last_change}, context)) {
            r.verdict = ConvergeVerdict::Stopped;
            break;
        }
        if (tripped) {
            if ((verified = try_last_good())) break;
            last_good.release();
        }
    }
    // Lifting ended without a verified answer: one last try on the legs as
    // they are now.
    if (!verified && settings.refine && last_try != r.lifts &&
        r.verdict != ConvergeVerdict::Stopped)
        verified = try_refinement();
    r.contraction = history.contraction();
    double q = r.contraction;
    // If each later change is q times the one before, the changes still to come sum to last_change
    // * (q + q^2 + ...). A last change of 1e-6 with q = 0.9 gives 9e-6.
    r.error_bound = (q > 0.0 && q < 1.0) ? r.last_change * q / (1.0 - q) : INFINITY;
    // A verified final try replaces the Converged or LiftLimit verdict set in the loop.
    if (verified) {
        r.verdict = ConvergeVerdict::Verified;
        // Has to come before current() is read below, or the result would carry the unrefined
        // coefficients.
        take_refinement(&r, orbits);
        r.error_bound = r.refinement.error_estimate;
        r.reason = sentence(r.from_last_good
                                ? "Refined after %.0f lifts, the last before double precision "
                                  "was exhausted, and verified (residual %.2g)."
                                : "Refined after %.0f lifts and verified (residual %.2g).",
                            static_cast<double>(r.verified_after), r.refinement.residual);
    }
    if (!verified) {
        const char *how = r.verdict == ConvergeVerdict::Converged
                              ? "the change fell below the tolerance"
                          : r.verdict == ConvergeVerdict::LiftLimit ? "the lift limit was reached"
                                                                    : "stopped";
        r.reason = std::string("Not refined: ") + how +
                   (r.refinement.reason.empty()
                        ? std::string(".")
                        : "; the last refinement was refused: " + r.refinement.reason + ".");
    }
    Coefficients now = current(orbits);
    r.C = orbits == 1 ? now.a : complex{0, 0};
    r.A = orbits == 2 ? now.a : complex{0, 0};
    r.B = now.b;
    return r;
}
