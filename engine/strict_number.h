// One strict reading of numbers typed by a person, for every numeric option
// and field: what is accepted is exactly what a reader of the number expects.
//
// Real numbers: an optional sign, decimal digits with an optional point, an
// optional exponent (e or E, optional sign, digits).  No hexadecimal, no
// "inf" or "nan", no blanks before or after.  A result that would overflow, or
// a non-zero number so small that it rounds to zero, is refused; subnormal
// numbers are accepted (4.9e-324 reads as the least positive double).
//
// Whole numbers: decimal digits only (a leading '-' only where lo < 0),
// within [lo, hi].  No sign '+', no blanks, no exponent.
//
// Neither function reads or writes any global; on refusal `value` is left
// untouched.
#ifndef PLEXAS_ENGINE_STRICT_NUMBER_H
#define PLEXAS_ENGINE_STRICT_NUMBER_H

#include <string>

bool parse_strict_real(const char *text, double &value);
bool parse_strict_whole(const char *text, long lo, long hi, long &value);

// The shortest "%.Ng" text (N = 1..17) that parse_strict_real reads back as
// exactly v: -0.7 shows as "-0.7", not "-0.69999999999999996".  Not-finite
// values give "%.17g"'s text ("inf", "nan").
std::string shortest_real_text(double v);

#endif
