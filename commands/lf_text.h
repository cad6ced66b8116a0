// Reading and writing the distance settings of the Set Parameters window as
// text, the way C's "%lf" conversions do.
#ifndef PLEXAS_COMMANDS_LF_TEXT_H
#define PLEXAS_COMMANDS_LF_TEXT_H

#include <string>

// The width of the text a setting is written into, terminating zero included.
constexpr int kLfTextSize = 100;

// sscanf "%lf": skips leading blanks and reads the longest prefix that is a
// decimal (or hexadecimal, "inf", "nan") number.  True with *value set when a
// number was read; false with *value untouched otherwise.  A null text reads
// nothing.
bool lf_scan(const char *text, double *value);

// snprintf "%lf" (six decimals) into kLfTextSize characters: a result longer
// than kLfTextSize - 1 characters is cut there.
std::string lf_format(double value);

// True when "%lf" writes `value` whole into kLfTextSize characters, so the
// text written back reads as (the six-decimal rounding of) the same number.
bool lf_fits(double value);

#endif
