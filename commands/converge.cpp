/*
 * Runs the engine's lifting with a callback after each lift, and words the outcome as one log
 * line. converge passes a Watch through converge_plexa's context pointer to after_lift, which
 * records the change, logs a dot and lets the host stop the work. refine_after_lifts fills the
 * same ConvergeResult from changes recorded earlier, so converge_result_line can word either
 * result. Both work on the global sp, whose Num_Crit_Pts decides whether the answer is C or the
 * pair A and B.
 */
#include "commands/converge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "commands/complex_text.h"
#include "engine/critical_portrait.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "graphics/drawing_host.h"

namespace {

// The contraction is measured over as many lifts as converge_plexa uses.
constexpr long kContractionWindow = 8;

// Borrowed pointers, each of which may be null. The one instance lives on converge's stack for the
// length of the converge_plexa call.
struct Watch {
    DrawingHost *host;
    std::vector<double> *changes;
    void (*report)(const ConvergeProgress &);
};

// Returning false ends the lifting, which happens only when there is a host and its poll returns
// true. The change, the dot and the report come first, so the lift that is interrupted is still
// recorded.
bool after_lift(const ConvergeProgress &p, void *context) {
    const Watch *watch = static_cast<Watch *>(context);
    if (watch->changes) watch->changes->push_back(p.change);
    goingson_append(".");
    if (p.lifts % kConvergeDotsPerLine == 0) goingson_append("\n");
    if (watch->report) watch->report(p);
    return watch->host == nullptr || !watch->host->poll();
}

std::string short_number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2g", v);
    return text;
}

std::string coefficient(const char *name, complex z) {
    // The sign goes into the joining text and fabs takes it off the number: 0.25 with -0.5 reads
    // "0.25 - i 0.5".
    return std::string(name) + " = " + exact_number_text(z.x) +
           (std::signbit(z.y) ? " - i " : " + i ") + exact_number_text(std::fabs(z.y));
}

std::string lifts_text(long n) {
    return std::to_string(n) + (n == 1 ? " lift" : " lifts");
}

// "exact period 3 and preperiod 0", or both critical values' for a cubic.
std::string orbit_text(const Refinement &f, bool cubic) {
    // The second entries of period and preperiod are read only for a cubic.
    if (!cubic)
        return "exact period " + std::to_string(f.period[0]) + " and preperiod " +
               std::to_string(f.preperiod[0]);
    return "exact periods " + std::to_string(f.period[0]) + " and " + std::to_string(f.period[1]) +
           ", preperiods " + std::to_string(f.preperiod[0]) + " and " +
           std::to_string(f.preperiod[1]);
}

}  // namespace

std::string exhausted_text(const ConvergeResult &r) {
    // A negative exhausted_after means it never happened. A verified answer mentions it only when
    // it was made from the last good lift.
    if (r.exhausted_after < 0 || (r.verdict == ConvergeVerdict::Verified && !r.from_last_good))
        return "";
    return "double precision exhausted after " + lifts_text(r.exhausted_after);
}

const char *converge_verdict_name(ConvergeVerdict v) {
    switch (v) {
        case ConvergeVerdict::Verified:
            return "verified";
        case ConvergeVerdict::Converged:
            return "converged";
        case ConvergeVerdict::LiftLimit:
            return "lift limit";
        case ConvergeVerdict::Stopped:
            return "stopped";
        case ConvergeVerdict::ChordsCross:
            return "chords cross";
        case ConvergeVerdict::Refused:
            return "refused";
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return "refused";
}

std::string converge_result_line(const ConvergeResult &r, bool cubic) {
    // Refused and ChordsCross return before the coefficients, since nothing was lifted to give
    // them.
    if (r.verdict == ConvergeVerdict::Refused)
        return "\nConverge: " + r.reason + " Nothing was lifted.";
    if (r.verdict == ConvergeVerdict::ChordsCross)
        return "\nConverge: " + r.reason + " Nothing was lifted or refined.";
    std::string line = "\nConverge: ";
    line += cubic ? coefficient("A", r.A) + ", " + coefficient("B", r.B) : coefficient("C", r.C);
    if (r.verdict == ConvergeVerdict::Verified) {
        line += "; verified: refined after " + lifts_text(r.verified_after) +
                (r.from_last_good ? " (the last good lift: " + exhausted_text(r) + ")" : "") +
                ", residual " + short_number(r.refinement.residual) + ", " +
                orbit_text(r.refinement, cubic) + ", each leg lands on its own point";
    } else {
        // The engine's reason is "Not refined: why."; the line keeps the why.
        const std::size_t colon = r.reason.find(": ");
        // Only the first ": " is cut. "Not refined: the refinement after 8 lifts was refused: R."
        // has it at index 11, so the text from index 13 stays, its later colon included.
        line += "; not verified: " +
                (colon == std::string::npos ? r.reason : r.reason.substr(colon + 2));
        // More clauses follow, so the reason's full stop must go.
        if (line.back() == '.') line.pop_back();
        if (!exhausted_text(r).empty())
            line +=
                "; " + exhausted_text(r) + ": the feet of two legs are closer than it keeps apart";
        line += "; " + lifts_text(r.lifts) + ", last change " + short_number(r.last_change) +
                ", contraction " + short_number(r.contraction) + " per lift";
    }
    return line + "; error bound " + short_number(r.error_bound) + ".";
}

ConvergeResult converge(const ConvergeSettings &settings, std::vector<double> *changes,
                        void (*report)(const ConvergeProgress &)) {
    // Read once, so the host that was made busy and grabbed the mouse is also the one released
    // below.
    DrawingHost *host = drawing_host;
    Watch watch{host, changes, report};
    goingson_append("\n");
    if (host) {
        host->set_busy(true);
        host->grab_mouse(true);
    }
    ConvergeResult r = converge_plexa(settings, after_lift, &watch);
    if (host) {
        host->set_busy(false);
        host->grab_mouse(false);
    }
    // Crossing chords still show the coefficients here; only Refused skips them.
    if (r.verdict != ConvergeVerdict::Refused) dispABC();
    goingson_append(converge_result_line(r, sp.Num_Crit_Pts == 2).c_str());
    return r;
}

// The lift figures are worked out first, so they are filled in whichever branch follows. With no
// plexa the verdict keeps ConvergeResult's default.
ConvergeResult refine_after_lifts(const std::vector<double> &changes) {
    ConvergeResult r;
    const bool cubic = sp.Num_Crit_Pts == 2;
    r.lifts = static_cast<long>(changes.size());
    r.last_change = changes.empty() ? 0.0 : changes.back();
    // The geometric mean ratio over the last changes, as converge_plexa
    // measures it.
    const long n = std::min<long>(r.lifts, kContractionWindow + 1);
    // Nine changes give eight ratios, hence the + 1 in the window and the n - 1 in the root.
    // Changes 0.8, 0.4, 0.2 give (0.2 / 0.8)^(1/2) = 0.5. Fewer than two changes, or a zero at the
    // start of the window, leave the default contraction.
    if (n >= 2 && changes[r.lifts - n] > 0.0)
        r.contraction = std::pow(changes.back() / changes[r.lifts - n], 1.0 / (n - 1));
    const double q = r.contraction;
    // Sum of the changes still to come if each is q times the one before: last change 0.2 and q =
    // 0.5 give 0.1 + 0.05 + ... = 0.2. Without 0 < q < 1 no bound is claimed.
    r.error_bound = (q > 0.0 && q < 1.0) ? r.last_change * q / (1.0 - q) : INFINITY;
    if (cubic && critical_chords_cross(&sp)) {
        r.verdict = ConvergeVerdict::ChordsCross;
        r.chords_cross = true;
        r.reason = "The chords of this critical portrait cross: no cubic polynomial has it.";
    } else if (sp.length[0] == 0) {
        r.reason = "There is no plexa to lift.";
    } else {
        r.tries = 1;
        r.refinement = refine_plexa(&sp);
        if (r.refinement.verified) {
            r.verdict = ConvergeVerdict::Verified;
            r.verified_after = r.lifts;
            // The refinement's own estimate replaces the one extrapolated from the lifts.
            r.error_bound = r.refinement.error_estimate;
            if (cubic) {
                A = r.refinement.A;
                B = r.refinement.B;
            } else {
                C = r.refinement.C;
            }
            r.reason = "Refined after " + lifts_text(r.lifts) + " and verified.";
        } else {
            // The globals are left as lifting set them. LiftLimit is given however small the last
            // change was, as no tolerance is tested here.
            r.verdict = ConvergeVerdict::LiftLimit;
            r.reason = "Not refined: the refinement after " + lifts_text(r.lifts) +
                       " was refused: " + r.refinement.reason + ".";
        }
    }
    // Copied last, so the result carries the refined values if verified and the lifted ones if
    // not.
    r.C = cubic ? complex{0, 0} : C;
    r.A = cubic ? A : complex{0, 0};
    r.B = cubic ? B : complex{0, 0};
    return r;
}
