/*
 * Moves a unicritical angle into the globals num, den and d, derives its digit expansion and
 * sector string, and builds the main plexa from those globals. The build takes no arguments, so an
 * angle must have been taken first.
 */
#include "commands/unicritical_angle.h"

#include "commands/plexa_build.h"
#include "engine/fraction.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"

bool unicritical_angle_fits(long num, long den, long deg) {
    // The sum and the product serve only to raise the overflow flags; their values are dropped.
    long sum = 0;
    long plexa_den = 0;
    return !__builtin_add_overflow(num, den, &sum) && !__builtin_mul_overflow(deg, den, &plexa_den);
}

AngleOutcome take_unicritical_angle(long n, long dn, long deg) {
    const Fraction theta = angle_mod_one(n, dn);
    num = theta.num;
    den = theta.den;
    d = deg;
    return unicritical_angle_fits(num, den, d) ? AngleOutcome::kTaken : AngleOutcome::kTooLarge;
}

void report_no_expansion(long n, long dn, long deg) {
    goingson_printf(
        "\nThe angle %ld/%ld has no expansion of at most 99 digits in base %ld;"
        " the plexa is not changed.",
        n, dn, deg);
}

AngleOutcome take_repeating_expansion(long n, long dn, long deg) {
    const AngleOutcome taken = take_unicritical_angle(n, dn, deg);
    if (taken != AngleOutcome::kTaken) {
        goingson_printf(
            "\nThe angle %ld/%ld is too large for exact orbits in degree %ld;"
            " the plexa is not changed.",
            num, den, d);
        return taken;
    }
    if (!frac_to_dec(num, den, Leading_Part, Repeating_Part)) {
        // Emptying both arrays keeps the digits of an earlier angle from being taken for this
        // one's.
        Leading_Part[0] = 0;
        Repeating_Part[0] = 0;
        if (den == 0)
            goingson_append("\nA denominator of 0 gives no angle; the plexa is not changed.");
        else
            report_no_expansion(num, den, d);
        return AngleOutcome::kNoExpansion;
    }
    find_sector_string();
    return AngleOutcome::kTaken;
}

bool build_unicritical_plexa() {
    // For 1/6 in degree 2 the critical angles are 1/12 and 7/12, and both double to 1/6 modulo 1.
    // With one critical point the second pair is just the filler 0/1.
    const bool legs = build_plexa(&sp, 1, d, num, num + den, d * den, 0, 0, 1);
    setABC();  // leaves a plexa without legs, and C, as they are
    return legs;
}
