/*
 * Turns doubles and counts into display text, writing the sign apart from the magnitude where
 * grouping or layout needs it.
 */
#include "commands/complex_text.h"

#include <cmath>
#include <cstdio>

std::string complex_text(complex z, int digits) {
    char text[96];
    // signbit also sees negative zero, so -0.0 gives "- 0"; a NaN gets '+' whatever its sign bit.
    const char sign = std::signbit(z.y) && !std::isnan(z.y) ? '-' : '+';
    std::snprintf(text, sizeof text, "%.*g %c %.*g i", digits, z.x, sign, digits, std::fabs(z.y));
    return text;
}

std::string exact_number_text(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string grouped_count(long n) {
    // Negating as unsigned keeps the most negative long from overflowing.
    const unsigned long magnitude =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    const std::size_t len = digits.size();
    for (std::size_t k = 0; k < len; ++k) {
        // For 1234567, len - k is 6 at k = 1 and 3 at k = 4, hence 1 234 567.
        if (k > 0 && (len - k) % 3 == 0) out += ' ';
        out += digits[k];
    }
    return n < 0 ? "-" + out : out;
}
