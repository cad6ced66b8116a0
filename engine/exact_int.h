// Exact integer steps for angle arithmetic.
//
// Angles are fractions num/den of a turn and the dynamics multiplies them by
// the degree, so products such as deg*num or d*r can leave 32 bits (degrees up
// to 1000, denominators up to 6666666) and, for arbitrary longs, even 64
// bits.  These helpers form such products in 128 bits, so every result is the
// exact one whenever it fits in a long.
#ifndef PLEXAS_ENGINE_EXACT_INT_H
#define PLEXAS_ENGINE_EXACT_INT_H

// (a*b) % m with the remainder of truncating division (its sign follows the
// product), exact for all longs.  m must be non-zero; m == 0 gives 0.
long mul_mod(long a, long b, long m);

// True when n1/d1 and n2/d2 are equal as fractions, tested exactly as
// d1*n2 == d2*n1.
bool same_fraction(long n1, long d1, long n2, long d2);

// floor((a*b - c) / m) reduced into [0, |m|) (a non-negative remainder mod
// |m|), exact for all longs.  Used for the sector of an orbit point:
// floor((d*r - num)/den) mod d is sector_index(d, r, num, den, d).  m == 0 or
// den == 0 give 0.
long sector_index(long a, long b, long c, long den, long m);

// a / b with the two cases that are undefined in C++ settled: b == 0 gives a
// (callers divide only by non-zero divisors), and LONG_MIN / -1 gives
// LONG_MIN (the two's-complement wrap).
long safe_quotient(long a, long b);

#endif
