#include "engine/strict_number.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits; says whether it held one at least.
bool digits(const char *&p) {
    const char *start = p;
    while (is_digit(*p)) ++p;
    return p != start;
}

// Whether the mantissa's digits hold a non-zero digit: a number that reads as
// zero from non-zero digits has underflowed.
bool nonzero_mantissa(const char *text) {
    for (const char *p = text; *p != '\0' && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '1' && *p <= '9') return true;
    return false;
}

}  // namespace

bool parse_strict_real(const char *text, double &value) {
    if (text == nullptr) return false;
    const char *p = text;
    if (*p == '+' || *p == '-') ++p;
    bool whole = digits(p);
    bool fraction = false;
    if (*p == '.') {
        ++p;
        fraction = digits(p);
    }
    if (!whole && !fraction) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!digits(p)) return false;
    }
    if (*p != '\0') return false;
    errno = 0;
    char *end = nullptr;
    double v = std::strtod(text, &end);
    if (end != p || !std::isfinite(v)) return false;
    // strtod reports ERANGE for subnormal results too; only a number that
    // vanished altogether is refused.
    if (errno == ERANGE && v == 0.0 && nonzero_mantissa(text)) return false;
    value = v;
    return true;
}

bool parse_strict_whole(const char *text, long lo, long hi, long &value) {
    if (text == nullptr) return false;
    const char *p = text;
    if (*p == '-' && lo < 0) ++p;
    if (!digits(p) || *p != '\0') return false;
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (errno == ERANGE || v < lo || v > hi) return false;
    value = v;
    return true;
}

std::string shortest_real_text(double v) {
    char text[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, v);
        double back = 0;
        if (parse_strict_real(text, back) && back == v) break;
    }
    return text;
}
