/*
 * Reduces fractions by their gcd; angle_mod_one takes the remainder first, so 9/6 becomes 3/6 and
 * then 1/2.
 */
#include "engine/fraction.h"

#include <climits>

#include "engine/complex.h"
#include "engine/exact_int.h"

bool reduce_fraction(long *num, long *den) {
    const long g = gcd(*num, *den);
    if (g == 0) return true;
    const bool exact = !(g == -1 && (*num == LONG_MIN || *den == LONG_MIN));
    *num = safe_quotient(*num, g);
    *den = safe_quotient(*den, g);
    return exact;
}

Fraction angle_mod_one(long num, long den) {
    // LONG_MIN % -1 is undefined in C++, so this divisor never reaches the %.
    if (den == -1)
        num = 0;
    else if (den != 0)
        num %= den;
    reduce_fraction(&num, &den);
    return {num, den};
}
