// New 2's "Set Angles": the unicritical angle given by its d-ary expansion.
#ifndef PLEXAS_COMMANDS_EXPANSION_H
#define PLEXAS_COMMANDS_EXPANSION_H

#include "commands/unicritical_angle.h"
#include "engine/fraction.h"

// Takes the angle 0.leading(repeating) in base deg.  `leading` and
// `repeating` are digit arrays (element 0 the count, at most 99 digits; a
// digit is any long, below 0 or not below deg too).  The angle is the
// fraction of the digits as it comes (lowest terms with a positive
// denominator, not reduced modulo 1: 0.(1) in base 2 is 1/1).
//
// kTaken: num, den, d hold it, the digit arrays are copied to Leading_Part
// and Repeating_Part, then rewritten as the fraction's own expansion, and
// sec_str holds its sector sequence.  kNoFraction or kTooLarge: nothing
// changes and the log says "...too large for exact arithmetic; the angle is
// not changed."  kNoExpansion: num, den and d hold the angle, the digit
// arrays and sec_str are as frac_to_dec left them, and the log says the
// angle has no expansion of 99 digits.
// `angle` is the fraction whenever one was found.
struct ExpansionResult {
    AngleOutcome outcome = AngleOutcome::kNoFraction;
    Fraction angle;
};
ExpansionResult take_expansion(const long *leading, const long *repeating, long deg);

// True when take_expansion can take the digits: their fraction is held
// exactly in longs and its critical angles fit (nothing is changed or
// logged).  Otherwise the expansion is one for take_long_expansion.
bool expansion_fits_long(const long *leading, const long *repeating, long deg);

#endif
