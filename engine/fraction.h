// Fractions of a turn and their lowest terms.
#ifndef PLEXAS_ENGINE_FRACTION_H
#define PLEXAS_ENGINE_FRACTION_H

struct Fraction {
    long num = 0;
    long den = 1;
};

// Divides *num and *den by gcd(*num, *den) (Euclid's signs, see gcd) unless
// it is 0, so 0/0 stays 0/0.  Nothing is undefined for any longs: the one
// quotient that cannot be held, LONG_MIN / -1, becomes LONG_MIN (the
// two's-complement wrap) and the result is false; true otherwise.
bool reduce_fraction(long *num, long *den);

// The angle num/den taken modulo 1 (the remainder of truncating division,
// skipped for a denominator of 0, and 0 for one of -1), then in lowest terms.
Fraction angle_mod_one(long num, long den);

#endif
