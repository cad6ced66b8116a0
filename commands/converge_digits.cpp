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
    if (r.verdict != ConvergeVerdict::Verified) {
        d.reason =
            "the double-precision refinement was not verified, so there is no verified "
            "value to refine from";
    } else {
        d = refine_digits(&sp, r.refinement, digits);
    }
    goingson_append(digits_result_line(d, digits, sp.Num_Crit_Pts == 2).c_str());
    return d;
}
