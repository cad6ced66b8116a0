// A complex number as text: "x + y i" ("x - y i" for negative y), each part
// with "%.17g" (full precision: read back, the same doubles) or, for the
// status line, with `digits` significant digits.
#ifndef PLEXAS_COMMANDS_COMPLEX_TEXT_H
#define PLEXAS_COMMANDS_COMPLEX_TEXT_H

#include <string>

#include "engine/complex.h"

std::string complex_text(complex z, int digits = 17);

// One number at full precision ("%.17g": read back, the same double), as the
// result lines of Converge and Mate write their coefficients.
std::string exact_number_text(double v);

// A count with its thousands set apart by blanks: 1234567 -> "1 234 567".
std::string grouped_count(long n);

#endif
