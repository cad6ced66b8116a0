#include "commands/expansion.h"

#include <algorithm>
#include <climits>

#include "engine/goingson.h"
#include "engine/limits.h"
#include "engine/modal_quad_routines.h"
#include "engine/polynomial.h"

namespace {

// True when every digit of both parts lies in 0 .. deg - 1; otherwise the
// first one that does not is named in the log.
bool digits_below_degree(const long *leading, const long *repeating, long deg) {
    const struct {
        const long *digits;
        const char *name;
    } parts[2] = {{leading, "leading"}, {repeating, "repeating"}};
    for (const auto &part : parts) {
        const long count = std::clamp(part.digits[0], 0L, static_cast<long>(kDigitArraySize - 1));
        for (long k = 1; k <= count; ++k) {
            const long v = part.digits[k];
            if (v >= 0 && v < deg) continue;
            goingson_printf(
                "\nDigit %ld of the %s expansion has the value %ld, not a digit of base %ld"
                " (0 to %ld); the angle is not changed.",
                k, part.name, v, deg, deg - 1);
            return false;
        }
    }
    return true;
}

// The fraction of the digits in base deg when it is held exactly in longs
// (dec_to_frac on copies, reading deg as d), with a positive denominator.
bool exact_fraction(const long *leading, const long *repeating, long deg, long *lead, long *rep,
                    long *n, long *dn) {
    std::copy(leading, leading + kDigitArraySize, lead);
    std::copy(repeating, repeating + kDigitArraySize, rep);
    const long old_d = d;
    d = deg;
    *n = 0;
    *dn = 1;
    const bool exact =
        dec_to_frac(n, dn, lead, rep) != 0 && *dn != 0 && *dn != LONG_MIN && *n != LONG_MIN;
    d = old_d;
    if (exact && *dn < 0) {
        // The same fraction with a positive denominator (digits below '0'
        // can make the gcd, and with it the denominator, negative).
        *n = -*n;
        *dn = -*dn;
    }
    return exact;
}

}  // namespace

bool expansion_fits_long(const long *leading, const long *repeating, long deg) {
    long lead[kDigitArraySize], rep[kDigitArraySize], n, dn;
    return exact_fraction(leading, repeating, deg, lead, rep, &n, &dn) &&
           unicritical_angle_fits(n, dn, deg);
}

ExpansionResult take_expansion(const long *leading, const long *repeating, long deg) {
    ExpansionResult r;
    if (!digits_below_degree(leading, repeating, deg)) {
        r.outcome = AngleOutcome::kBadDigit;
        return r;
    }
    long lead[kDigitArraySize];
    long rep[kDigitArraySize];
    long n = 0;
    long dn = 1;
    const bool exact = exact_fraction(leading, repeating, deg, lead, rep, &n, &dn);
    // An expansion whose fraction cannot be held exactly leaves d, num and
    // den as they were.
    const long old_d = d;
    d = deg;
    if (exact) r.angle = {n, dn};
    r.outcome = !exact                                ? AngleOutcome::kNoFraction
                : !unicritical_angle_fits(n, dn, deg) ? AngleOutcome::kTooLarge
                                                      : AngleOutcome::kTaken;
    if (r.outcome != AngleOutcome::kTaken) {
        d = old_d;
        goingson_append(
            "\nThe fraction of this expansion is too large for exact arithmetic;"
            " the angle is not changed.");
        return r;
    }
    num = n;
    den = dn;
    std::copy(lead, lead + kDigitArraySize, Leading_Part);
    std::copy(rep, rep + kDigitArraySize, Repeating_Part);
    if (!frac_to_dec(num, den, Leading_Part, Repeating_Part)) {
        r.outcome = AngleOutcome::kNoExpansion;
        report_no_expansion(num, den, d);
        return r;
    }
    find_sector_string();
    return r;
}
