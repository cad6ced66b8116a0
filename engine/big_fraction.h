// Angles of any size: fractions of a turn with arbitrary-precision terms.
//
// The 64-bit routines (fraction.h, modal_quad_routines.h) stay the fast
// path; these serve angles whose numerator or denominator leaves 64 bits.
#ifndef PLEXAS_ENGINE_BIG_FRACTION_H
#define PLEXAS_ENGINE_BIG_FRACTION_H

#include <gmpxx.h>

#include <string>

struct BigFraction {
    mpz_class num = 0;
    mpz_class den = 1;
};

// Lowest terms with a non-negative denominator; 0/0 stays 0/0.
void reduce_big(BigFraction *f);

// The angle taken modulo 1 into [0, 1) (floor, so -1/3 is 2/3) and reduced.
// A denominator of 0 leaves the numerator as it is.
BigFraction big_mod_one(const BigFraction &f);

// True when both terms fit in a long.
bool big_fits_long(const BigFraction &f);
bool mpz_fits_long(const mpz_class &z);

// num/den rounded to the nearest double (in turns); 0 for den 0.
double big_turn(const mpz_class &num, const mpz_class &den);

// num/den modulo 1 as a dyadic numerator over kDyadicDen = 2^62, rounded to
// the nearest: the angle to 2^-63 of a turn, finer than a double resolves a
// leg's far end at radius 1000, and in a long so that the lifting and
// drawing code, which takes an angle as num/den, reads it unchanged.
constexpr long kDyadicDen = 1L << 62;
long big_dyadic(const mpz_class &num, const mpz_class &den);

// Parses an optional sign and decimal digits (nothing else, at most
// max_digits digits); false for anything else.
bool parse_big_integer(const std::string &text, mpz_class *out, size_t max_digits);

// "num/den" in decimal.
std::string big_fraction_text(const BigFraction &f);

#endif
