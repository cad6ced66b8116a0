#include "commands/converge_digits.h"

#include <cmath>
#include <cstdio>

#include "engine/goingson.h"
#include "engine/plexa.h"

std::string digits_result_line(const DigitsResult &d, int digits, bool cubic) {
    const std::string head = "\nConverge to " + std::to_string(digits) + " digits: ";
    if (!d.verified) {
        std::string why = d.reason.empty() ? "it was not verified" : d.reason;
        if (why.back() == '.') why.pop_back();
        return head + "not refined: " + why + ".";
    }
    char how[160];
    std::snprintf(how, sizeof how,
                  "; verified: two precisions (%ld and %ld bits) agree to %d digits, residual "
                  "1e%.0f, %d Newton steps.",
                  d.bits - 64, d.bits, digits, std::floor(d.residual_log10), d.newton_steps);
    return head + (cubic ? "A = " + d.A + ", B = " + d.B : "C = " + d.C) + how;
}

DigitsResult converge_to_digits(const ConvergeResult &r, int digits) {
    DigitsResult d;
    if (digits <= kDoubleDigits) return d;
    const bool lifted =
        r.verdict == ConvergeVerdict::Converged || r.verdict == ConvergeVerdict::LiftLimit;
    if (r.verdict == ConvergeVerdict::Verified || lifted) {
        // An unverified double refinement (long orbits, whose chain solve
        // loses more than a double holds) leaves refine_digits to start
        // from the legs' feet; its answer is verified on its own, at two
        // precisions, or refused.
        d = refine_digits(&sp, r.refinement, digits);
    } else {
        d.reason = "Converge was stopped or refused, so there is nothing to refine";
    }
    goingson_append(digits_result_line(d, digits, sp.Num_Crit_Pts == 2).c_str());
    return d;
}
