// Rational angles: d-ary expansions and sector sequences.
//
// All integer arithmetic is exact in 64 bits for every input the windows
// accept (denominators up to 6666666, degrees up to 1000).
#ifndef PLEXAS_ENGINE_MODAL_QUAD_ROUTINES_H
#define PLEXAS_ENGINE_MODAL_QUAD_ROUTINES_H

constexpr int kDigitArraySize = 100;  // element 0 is the count, 1..99 digits

// The unicritical critical angle num/den (start 1/6) and its expansion.
extern long num, den;
extern long Leading_Part[kDigitArraySize];
extern long Repeating_Part[kDigitArraySize];
extern double THETA;       // num/den of the last sector-sequence computation
extern char sec_str[500];  // text of the last sector sequence

// x to the power |y|, in O(log |y|) steps; a power that does not fit in 64
// bits wraps modulo 2^64 (callers that need it exact check for themselves).
long XPwrY(long x, long y);
// The fraction of 0.L1..Ln(R1..Rm) in base d (reads d), in lowest terms.  An
// empty repeating part becomes the single digit 0 in the caller's array.
// Returns 1, or 0 with *num, *den untouched when the fraction does not fit in
// 64 bits (d^L * (d^R - 1) or a digit sum too large), when a count is outside
// 0..99, or when there is no denominator (d < 2 can make d^R - 1 zero).
int dec_to_frac(long *num, long *den, long *Leading_Part, long *Repeating_Part);
// Shortest pre-period and period of num/den in base d (reads d), by long
// division exact in 128 bits.  1 when found within 99 digits; 0 (arrays
// untouched) otherwise, when den is 0, or when the first digit (num not below
// den) does not fit in 64 bits.
int frac_to_dec(long num, long den, long *Leading_Part, long *Repeating_Part);
// Writes THETA and sec_str from the globals num, den, d and the two counts
// (at most 126 entries).  Each entry is the byte '0' + (si - s1) (modulo
// 256); a zero byte, possible only from degree 49 on, is written as '?' so it
// cannot end the text.  With den 0 or no digits sec_str is a single space.
void find_sector_string();

void modal_quad_reset_globals();

#endif
