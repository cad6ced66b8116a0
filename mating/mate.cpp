/*
 * Mates two quadratic polynomials given by angles, iterating pullbacks of their marked points
 * until the critical values v1 and v2 settle, collide, or show a Lattes map. Both entry points
 * check the options, derive each side's angle, orbit and limb, reject conjugate limbs unless
 * forced, and place the marked points before any pullback. The iteration may then be repeated on a
 * finer path, and a Newton polish on the critical relations confirms a limit. All stages write
 * into one MatingResult, so later passes overwrite what earlier ones left there.
 */
#include "mating/mate.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "mating/relation_newton.h"
#include "mating/tracks.h"

namespace {

constexpr double kWarnAngle = 45.0;     // degrees: the path was too coarse
constexpr int kRefinements = 16;        // the first path at most 16 times finer
constexpr double kCollision = 1e-8;     // chordal(v1, v2): obstructed
constexpr double kIdentified = 1e-6;    // marked points closer are one point
constexpr int kLattesWindow = 200;      // pullbacks without a tenfold contraction
constexpr int kConfirmPullbacks = 100;  // more pullbacks to confirm the polish

std::string format(const char *fmt, double a, double b = 0) {
    char text[300];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

// Fills the side in order of dependence: the limb search needs the orbit's length as its bound on
// q, so the orbit must be complete first. On failure *why receives a whole sentence naming angle 1
// or 2.
bool prepare_side(int which, long num, long den, const MatingOptions &options, MatingSide *side,
                  std::string *why) {
    std::string reason;
    if (!make_angle(num, den, &side->angle, &reason)) {
        *why = "Angle " + std::to_string(which) + ": " + reason + ".";
        return false;
    }
    side->orbit = doubling_orbit(side->angle, options.max_orbit);
    if (!side->orbit.complete) {
        *why = "Angle " + std::to_string(which) + ": its orbit under doubling has more than " +
               std::to_string(options.max_orbit) + " angles.";
        return false;
    }
    side->limb = angle_limb(side->angle, static_cast<int>(side->orbit.num.size()));
    return true;
}

void set_points(MatingSide *side, complex c) {
    side->c = c;
    side->points = postcritical_points(c, side->orbit);
}

std::string limb_name(Limb l) {
    return std::to_string(l.p) + "/" + std::to_string(l.q);
}

// The Lattes test on the last configuration: with loose groupings, a
// postcritical set of 4 points free of critical points, and Newton on its
// relations converging near the configuration.
bool finish_lattes(const Tracks &tr, MatingResult *r) {
    // The tolerances loosen step by step and the first one that passes wins, so points are merged
    // no more coarsely than needed.
    for (double tol : {1e-3, 1e-2, 3e-2}) {
        MatingCombinatorics comb =
            mating_combinatorics(tr.last(), r->side[0].points, r->side[1].points, tol);
        if (!comb.orbifold_2222) continue;
        RelationPolish p = polish_relations(tr.v1(), tr.v2(), comb.relation);
        // Written as a negated comparison so that a NaN distance is rejected as well.
        if (!p.ok || !(p.moved < 0.1)) continue;
        r->combinatorics = comb;
        r->v1 = p.v1;
        r->v2 = p.v2;
        r->residual = p.residual;
        r->polish_moved = p.moved;
        r->polish_verified = true;
        r->status = MatingStatus::lattes;
        r->message =
            "No contraction: the postcritical set has 4 points and no critical point, the "
            "orbifold (2,2,2,2) of a Lattes map; Newton on the critical relations from the "
            "last configuration gives the map.";
        return true;
    }
    return false;
}

// The limit's combinatorics and the polish, for a converged run; true when
// the polish is confirmed or cannot be (its residual is not small).
bool finish_converged(const Tracks &tr, MatingResult *r) {
    r->combinatorics =
        mating_combinatorics(tr.last(), r->side[0].points, r->side[1].points, kIdentified);
    RelationPolish p = polish_relations(tr.v1(), tr.v2(), r->combinatorics.relation);
    r->polish_moved = p.moved;
    // The small constant leaves room for rounding when the error bound is 0 or nearly so.
    r->polish_verified = p.ok && p.moved <= r->error_bound + 1e-12;
    if (r->polish_verified) {
        r->v1 = p.v1;
        r->v2 = p.v2;
        r->residual = p.residual;
        r->message.clear();
        return true;
    }
    r->residual = relation_residual(tr.v1(), tr.v2(), r->combinatorics.relation);
    r->message = format(
        "The Newton polish on the relations was not confirmed (residual %.1e, moved %.1e): "
        "the values are the iteration's.",
        p.residual, p.moved);
    // A polish that failed ends the run with the iteration's values. One that succeeded but landed
    // outside the error bound returns false, and the caller goes on pulling back so that a later
    // attempt may agree.
    return !p.ok;
}

void run_once(int nodes, const MatingOptions &options, const MatingProgressFn &progress,
              MatingResult *r) {
    Tracks tr(r->side[0].points, r->side[1].points, options.radius, nodes);
    std::vector<double> steps;
    SpherePoint prev1 = tr.v1(), prev2 = tr.v2();
    int close_at = -1;
    int confirming = 0;
    double close_vv = 0;
    // The outcome if the loop runs out. A stop by the caller keeps this status and changes only
    // the message and the flag; the other exits set their own status.
    r->status = MatingStatus::stopped;
    r->message = "Stopped at the limit of pullbacks.";
    r->stopped_by_caller = false;
    r->error_bound = std::numeric_limits<double>::infinity();
    r->rate = 0;
    for (int n = 1; n <= options.max_pullbacks; ++n) {
        if (!tr.pullback()) {
            r->status = MatingStatus::failed;
            r->message = "The pullback broke down: a marked point became undefined.";
            break;
        }
        // The distance both critical values moved in this pullback, which serves as the measure of
        // convergence.
        double step = chordal(tr.v1(), prev1) + chordal(tr.v2(), prev2);
        prev1 = tr.v1();
        prev2 = tr.v2();
        size_t h = steps.size();
        if (h >= 5 && steps[h - 5] > 0) {
            // The fifth root of the ratio of two steps five pullbacks apart averages the
            // contraction per pullback, and the bound sums the remaining geometric series. A step
            // of 1e-6 after 3.2e-5 gives a ratio of 1/32, rate 0.5 and bound 1e-6. The cap at
            // 0.999 keeps 1 - rate positive.
            r->rate = std::min(0.999, std::pow(step / steps[h - 5], 0.2));
            r->error_bound = step * r->rate / (1 - r->rate);
        } else if (h >= 5 && step == 0) {
            r->error_bound = 0;  // (v1, v2) has not moved at all for 5 pullbacks
        }
        steps.push_back(step);
        double vv = chordal(tr.v1(), tr.v2());
        // Remembers the first time the critical values come close, as the baseline for the
        // shrinking rate reported on a collision.
        if (vv < 1e-3 && close_at < 0) {
            close_at = n;
            close_vv = vv;
        }
        r->pullbacks = n;
        // Called before the tests for collision and convergence, so the caller also hears of the
        // pullback that ends the run, and a stop takes precedence over those outcomes.
        if (progress &&
            !progress({n, tr.v1(), tr.v2(), step, r->error_bound, tr.configurations()})) {
            r->stopped_by_caller = true;
            r->message = "Stopped.";
            break;
        }
        if (vv < kCollision) {
            r->status = MatingStatus::obstructed;
            // The mean factor per pullback since the baseline: from 5e-4 at n = 20 to 5e-9 at n =
            // 70 it is (1e-5)^(1/50), about 0.79. The max avoids dividing by 0 when both fall on
            // the same pullback.
            r->rate = std::pow(vv / close_vv, 1.0 / std::max(1, n - close_at));
            r->message = format(
                "Obstructed: the critical values v1 = R(0) and v2 = R(inf) collide (chordal "
                "distance %.1e, shrinking by %.2f a pullback): the normalised maps degenerate "
                "(a Levy cycle).",
                vv, r->rate);
            break;
        }
        // Converged when the Newton polish on the relations lands within
        // the error bound of the iteration; while the polish holds (small
        // residual) but lies farther, the iteration goes on to confirm it.
        if (r->error_bound < options.tolerance &&
            (finish_converged(tr, r) || ++confirming > kConfirmPullbacks)) {
            r->status = MatingStatus::converged;
            break;
        }
        // Tried only at every 50th pullback from 200 on. At n = 200 the latest step, steps[199],
        // is compared with steps[0].
        bool window = n >= kLattesWindow && n % 50 == 0;
        if (window && steps.back() > 0.1 * steps[h + 1 - kLattesWindow] && finish_lattes(tr, r))
            break;
    }
    r->v1_iterated = tr.v1();
    r->v2_iterated = tr.v2();
    // In the two excepted cases v1 and v2 already hold the polished values, which must not be
    // overwritten.
    if (r->status != MatingStatus::lattes &&
        !(r->status == MatingStatus::converged && r->polish_verified)) {
        r->v1 = tr.v1();
        r->v2 = tr.v2();
    }
    r->max_branch_angle = tr.max_branch_angle();
    r->configurations = tr.configurations();
    r->path_nodes = nodes;
}

// Repeats the whole iteration with four times the nodes while some branch choice was too
// uncertain. Starting from 10 nodes the passes use 10, 40 and 160, and the third is the last even
// if the angle is still too large; the message then says so.
void run(const MatingOptions &options, const MatingProgressFn &progress, MatingResult *r) {
    int nodes = std::max(1, options.path_nodes);
    for (;;) {
        run_once(nodes, options, progress, r);
        if (r->max_branch_angle <= kWarnAngle || r->stopped_by_caller ||
            nodes >= kRefinements * std::max(1, options.path_nodes))
            break;
        nodes *= 4;
    }
    if (r->max_branch_angle > kWarnAngle) {
        r->message +=
            format(" (A branch was chosen %.0f degrees from its reference.)", r->max_branch_angle);
    }
    // Built once, from the v1 and v2 that the last pass left.
    r->map = scaled_map(normal_form_map(r->v1, r->v2));
}

// Options that would make the run meaningless or endless.
bool options_valid(const MatingOptions &o, MatingResult *r) {
    // The comparisons are false for NaN, so a NaN radius or tolerance is refused too. The cap on
    // path_nodes keeps the sixteenfold refinement well within int.
    if (o.max_pullbacks >= 1 && o.path_nodes >= 1 && o.path_nodes <= 100000 && o.radius > 1 &&
        std::isfinite(o.radius) && o.tolerance > 0 && o.max_orbit >= 1 && o.max_orbit <= 100000)
        return true;
    r->status = MatingStatus::failed;
    r->message = "The mating's options are out of range.";
    return false;
}

bool limbs_allow(const MatingOptions &options, MatingResult *r) {
    Limb a = r->side[0].limb, b = r->side[1].limb;
    if (!limbs_conjugate(a, b)) return true;
    r->message =
        "Not matable: c1 and c2 lie in the " + limb_name(a) + " and " + limb_name(b) + " limbs.";
    r->status = MatingStatus::not_matable;
    // With force the run goes ahead, and the iteration replaces this status and message with its
    // own.
    return options.force;
}

}  // namespace

const char *mating_status_name(MatingStatus s) {
    switch (s) {
        case MatingStatus::converged:
            return "converged";
        case MatingStatus::not_matable:
            return "not matable";
        case MatingStatus::obstructed:
            return "obstructed";
        case MatingStatus::lattes:
            return "Lattes";
        case MatingStatus::stopped:
            return "stopped";
        case MatingStatus::failed:
            return "failed";
    }
    return "failed";
}

MatingResult mate(long num1, long den1, long num2, long den2, const MatingOptions &options,
                  const MatingProgressFn &progress) {
    MatingResult r;
    if (!options_valid(options, &r)) return r;
    const long num[2] = {num1, num2}, den[2] = {den1, den2};
    for (int i = 0; i < 2; ++i) {
        if (!prepare_side(i + 1, num[i], den[i], options, &r.side[i], &r.message)) return r;
    }
    if (!limbs_allow(options, &r)) return r;
    // A second loop, because the limb test needs only the angles: a pair that is refused never
    // costs the computation of its centres.
    for (int i = 0; i < 2; ++i) {
        r.centre[i] = polynomial_centre(r.side[i].angle, r.side[i].orbit);
        if (!r.centre[i].ok) {
            r.status = MatingStatus::failed;
            r.message = "Angle " + std::to_string(i + 1) + ": " + r.centre[i].message + ".";
            return r;
        }
        set_points(&r.side[i], r.centre[i].c);
    }
    run(options, progress, &r);
    return r;
}

MatingResult mate_parameters(Angle t1, complex c1, Angle t2, complex c2,
                             const MatingOptions &options, const MatingProgressFn &progress) {
    MatingResult r;
    if (!options_valid(options, &r)) return r;
    const Angle t[2] = {t1, t2};
    const complex c[2] = {c1, c2};
    for (int i = 0; i < 2; ++i) {
        if (!prepare_side(i + 1, t[i].num, t[i].den, options, &r.side[i], &r.message)) return r;
        // Here c is supplied, not computed. It must belong to its angle, since the marked points
        // pair its critical orbit with the angle's doublings.
        set_points(&r.side[i], c[i]);
        r.centre[i].c = c[i];
        r.centre[i].ok = true;
    }
    if (!limbs_allow(options, &r)) return r;
    run(options, progress, &r);
    return r;
}
