/*
 * Runs the lifting of a batch run and turns its outcome into JSON fields and a notice.
 * batch_lifting works on the global sp, which must already be built, and fills a BatchLifting
 * record. add_lifting_json and lifting_notice take their figures from that record, so they come
 * after it, in either order. The flag judged guards the record's result: its verdict and figures
 * count only when the flag is set.
 */
#include "tools/batch_converge.h"

#include <cmath>

#include "commands/lifts.h"
#include "engine/critical_portrait.h"
#include "engine/goingson.h"
#include "engine/plexa.h"

namespace {

nlohmann::json coefficient_json(complex z) {
    return {{"re", z.x}, {"im", z.y}};
}

// JSON has no infinity: an unknown bound is null.
nlohmann::json finite_or_null(double v) {
    return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json();
}

}  // namespace

BatchLifting batch_lifting(const BatchOptions &o, LiftProgress progress) {
    BatchLifting l;
    // The count is tested first, so the chord test runs only with two critical points. A crossing
    // is just recorded here and does not stop the lifting.
    l.chords_cross = sp.Num_Crit_Pts == 2 && critical_chords_cross(&sp);
    // converge makes the lifts and any refinement itself on this path, so o.lifts and progress are
    // not used and stopped stays empty.
    if (o.until) {
        ConvergeSettings s;
        s.tolerance = o.tolerance;
        s.max_lifts = o.max_lifts;
        s.refine = o.refine;
        l.result = converge(s, &l.changes);
        l.judged = true;
        return l;
    }
    LiftsDone done = many_lifts(o.lifts, progress);
    l.changes.swap(done.changes);
    l.stopped = done.stopped;
    // many_lifts does not judge the value, so the refinement runs once afterwards and its result
    // line is logged here.
    if (o.refine) {
        l.result = refine_after_lifts(l.changes);
        l.judged = true;
        goingson_append(converge_result_line(l.result, sp.Num_Crit_Pts == 2).c_str());
    }
    return l;
}

void add_lifting_json(nlohmann::json &j, const BatchLifting &l, bool cubic) {
    j["lifts"] = l.changes.size();
    j["changes"] = l.changes;
    if (l.chords_cross)
        j["error"] = "The chords of this critical portrait cross: no cubic polynomial has it.";
    if (!l.judged) return;
    const ConvergeResult &r = l.result;
    j["verdict"] = converge_verdict_name(r.verdict);
    j["reason"] = r.reason;
    j["last_change"] = r.last_change;
    j["contraction"] = r.contraction;
    j["error_bound"] = finite_or_null(r.error_bound);
    if (!exhausted_text(r).empty()) j["exhausted"] = exhausted_text(r);
    // No try means that no refinement was attempted, so the key is left out instead of reporting
    // an unverified one.
    if (r.tries == 0) return;
    nlohmann::json f;
    f["verified"] = r.refinement.verified;
    if (r.refinement.verified) {
        // The shape depends on cubic: period and preperiod are arrays of two for a cubic, one
        // entry for each critical point, and plain numbers otherwise.
        if (cubic) {
            f["A"] = coefficient_json(r.refinement.A);
            f["B"] = coefficient_json(r.refinement.B);
            f["period"] = {r.refinement.period[0], r.refinement.period[1]};
            f["preperiod"] = {r.refinement.preperiod[0], r.refinement.preperiod[1]};
        } else {
            f["C"] = coefficient_json(r.refinement.C);
            f["period"] = r.refinement.period[0];
            f["preperiod"] = r.refinement.preperiod[0];
        }
        f["residual"] = r.refinement.residual;
        f["after_lifts"] = r.verified_after;
        f["tries"] = r.tries;
    } else {
        f["reason"] = r.refinement.reason;
    }
    j["refinement"] = f;
}

std::string lifting_notice(const BatchLifting &l) {
    if (l.chords_cross)
        return "plexa-batch: the chords of this critical portrait cross: no cubic polynomial "
               "has it\n";
    // A verified value needs no warning even without a lift, as when --refine succeeds with
    // --lifts 0. Crossing chords are reported ahead of this case.
    const bool verified = l.judged && l.result.verdict == ConvergeVerdict::Verified;
    if (l.changes.empty() && !verified)
        return "plexa-batch: no lift was made: the value is the unlifted start (use --lifts N, "
               "--until TOL or --refine)\n";
    return "";
}
