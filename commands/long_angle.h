// New 2's commands for angles beyond 64 bits and expansions beyond 99
// digits: the unicritical angle theta = num/den (turns) of z^d + C with
// arbitrary-precision terms.  Angles that fit take the 64-bit commands
// (unicritical_angle.h, expansion.h) instead, unchanged.
#ifndef PLEXAS_COMMANDS_LONG_ANGLE_H
#define PLEXAS_COMMANDS_LONG_ANGLE_H

#include <string>

#include "engine/big_expansion.h"
#include "engine/big_fraction.h"

// The longest integer text a Numerator or Denominator field takes, and the
// longest expansion (digits of both parts) the commands compute.
constexpr size_t kMaxAngleDigits = 20000;
constexpr size_t kMaxLongExpansion = 100000;

struct LongAngle {
    bool ok = false;      // the angle, its expansion and sector sequence
    std::string message;  // when not ok: the log line written (or "")
    BigFraction angle;    // theta modulo 1 in lowest terms
    BigExpansion expansion;
    std::string sector;  // as find_sector_string writes sec_str
    bool legs = false;   // the plexa was built with legs
};

// The numerator and denominator texts of an angle-entry window as exact
// integers (decimal, up to kMaxAngleDigits digits each).  False for any
// other text, after writing "Numerator and Denominator must be whole numbers
// of at most N digits; the angle is not changed." to the log (and into
// *line when given); *out is then unspecified.
bool parse_angle_terms(const std::string &num_text, const std::string &den_text, BigFraction *out,
                       std::string *line = nullptr);

// "Set Repeating Expansion" for numerator and denominator texts (decimal
// integers of up to kMaxAngleDigits digits) in degree deg: theta modulo 1
// in lowest terms, its expansion of at most kMaxLongExpansion digits and its
// sector sequence; then sp is rebuilt for it (degree d = deg, critical angles
// theta/d and (theta + 1)/d) and its polynomial read off.  Text that is no
// integer, a denominator of 0, or an expansion too long: ok false with the
// reason in the log, nothing else changed.
LongAngle take_long_fraction(const std::string &num_text, const std::string &den_text, long deg);

// "Set Angles" for digit vectors of any length (up to kMaxLongExpansion):
// the fraction of 0.leading(repeating) in base deg, reduced modulo 1 as
// above, then as take_long_fraction.
LongAngle take_long_expansion(const BigExpansion &digits, long deg);

#endif
