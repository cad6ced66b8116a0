// d-ary expansions and sector sequences of angles of any size.
//
// The same conventions as modal_quad_routines.h (leading digits, then one
// period; the sector entries '0' + (si - s1)), with digit vectors of any
// length in place of the 99-digit arrays, for angles beyond 64 bits or
// expansions beyond 99 digits.
#ifndef PLEXAS_ENGINE_BIG_EXPANSION_H
#define PLEXAS_ENGINE_BIG_EXPANSION_H

#include <string>
#include <vector>

#include "engine/big_fraction.h"

// The longest expansion these routines write or read (pre-period and period
// together): each digit is one step of exact long division.
constexpr size_t kMaxBigExpansionDigits = 200000;

struct BigExpansion {
    std::vector<long> leading;    // the pre-period, first digit first
    std::vector<long> repeating;  // one period; never empty once found
};

// The shortest pre-period and period of f in base d, for 0 <= f < 1 (any
// other f is taken modulo 1 first).  False for den 0, d < 2, or an
// expansion longer than max_digits (at most kMaxBigExpansionDigits), with
// *out untouched.  The pre-period comes from the factors den shares with d,
// the period by long division until the remainder returns: O(length) steps.
bool big_frac_to_dec(const BigFraction &f, long d, size_t max_digits, BigExpansion *out);

// The fraction of 0.leading(repeating) in base d, in lowest terms with a
// positive denominator; an empty repeating part stands for the digit 0.
// Digits are taken as they come (outside 0..d-1 too).  False for d < 2 or
// more than kMaxBigExpansionDigits digits.
bool big_dec_to_frac(const BigExpansion &e, long d, BigFraction *out);

// The sector sequence of theta = f (0 <= f < 1) in base d with `leading`
// pre-periodic and `count` entries in all, as find_sector_string writes it
// but with no limit on the entries: two spaces, then for each orbit point
// the byte '0' + (si - s1) ('?' for a zero byte), ';' after the last
// pre-periodic entry and ',' between the others.  A single space when count
// is 0 or the denominator is 0.
std::string big_sector_string(const BigFraction &f, long d, size_t leading, size_t count);

#endif
