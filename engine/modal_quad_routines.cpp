#include "engine/modal_quad_routines.h"

#include <climits>
#include <cstring>

#include "engine/complex.h"
#include "engine/exact_int.h"
#include "engine/fraction.h"
#include "engine/polynomial.h"

namespace {
constexpr long kStartNum = 1;
constexpr long kStartDen = 6;
}  // namespace

long num = kStartNum, den = kStartDen;
long Leading_Part[kDigitArraySize];
long Repeating_Part[kDigitArraySize];
double THETA = 0.0;
char sec_str[500];

namespace {

constexpr int kMaxDigits = kDigitArraySize - 1;
constexpr int kMaxSectorEntries = 126;

// value = value * base + digit, false when the result leaves 64 bits.
bool push_digit(long *value, long base, long digit) {
    long scaled;
    return !__builtin_mul_overflow(*value, base, &scaled) &&
           !__builtin_add_overflow(scaled, digit, value);
}

// The count digits[1..count] read as a base-d integer.
bool read_digits(const long *digits, long count, long *value) {
    *value = 0;
    for (long i = 1; i <= count; ++i) {
        if (!push_digit(value, d, digits[i])) return false;
    }
    return true;
}

// base^exponent, false when it leaves 64 bits.
bool checked_power(long base, long exponent, long *result) {
    *result = 1;
    for (long i = 0; i < exponent; ++i) {
        if (__builtin_mul_overflow(*result, base, result)) return false;
    }
    return true;
}

bool valid_count(long n) {
    return n >= 0 && n <= kMaxDigits;
}

}  // namespace

long XPwrY(long x, long y) {
    // Square and multiply in unsigned arithmetic: the same product as
    // multiplying by x |y| times, in O(log |y|) steps, wrapping (not
    // undefined) when it leaves 64 bits.
    unsigned long e = y < 0 ? 0UL - static_cast<unsigned long>(y) : static_cast<unsigned long>(y);
    unsigned long b = static_cast<unsigned long>(x);
    unsigned long r = 1;
    while (e != 0) {
        if (e & 1UL) r *= b;
        b *= b;
        e >>= 1;
    }
    return static_cast<long>(r);
}

int dec_to_frac(long *num_out, long *den_out, long *leading, long *repeating) {
    if (repeating[0] == 0) {
        repeating[0] = 1;
        repeating[1] = 0;
    }
    long L = leading[0];
    long R = repeating[0];
    if (!valid_count(L) || !valid_count(R)) return 0;
    long m, n, den1, dR;
    if (!read_digits(leading, L, &m) || !read_digits(repeating, R, &n)) return 0;
    if (!checked_power(d, L, &den1) || !checked_power(d, R, &dR)) return 0;
    long den2;
    if (__builtin_sub_overflow(dR, 1L, &den2)) return 0;
    long numerator;
    if (__builtin_mul_overflow(m, den2, &numerator) ||
        __builtin_add_overflow(numerator, n, &numerator))
        return 0;
    if (!reduce_fraction(&numerator, &den1)) return 0;
    if (!reduce_fraction(&numerator, &den2)) return 0;
    long denominator;
    if (__builtin_mul_overflow(den1, den2, &denominator) || denominator == 0) return 0;
    *num_out = numerator;
    *den_out = denominator;
    return 1;
}

int frac_to_dec(long n, long dn, long *leading, long *repeating) {
    if (dn == 0) return 0;
    long r[kDigitArraySize];
    long q[kDigitArraySize];
    r[0] = n;
    q[0] = 0;
    for (int i = 1; i <= kMaxDigits; ++i) {
        // d * r(i-1) in 128 bits; only the first digit can be large (when
        // n is not below dn), and one that leaves 64 bits is a failure.
        __int128 product = static_cast<__int128>(d) * r[i - 1];
        __int128 digit = product / dn;
        if (digit > LONG_MAX || digit < LONG_MIN) return 0;
        q[i] = static_cast<long>(digit);
        r[i] = static_cast<long>(product % dn);
        for (int j = 0; j < i; ++j) {
            if (r[j] != r[i]) continue;
            leading[0] = j;
            for (int t = 1; t <= j; ++t) leading[t] = q[t];
            repeating[0] = i - j;
            for (int t = 1; t <= i - j; ++t) repeating[t] = q[j + t];
            return 1;
        }
    }
    return 0;
}

void find_sector_string() {
    THETA = static_cast<double>(num) / static_cast<double>(den);
    long count = Leading_Part[0] + Repeating_Part[0];
    if (count < 0) count = 0;
    if (count > kMaxSectorEntries) count = kMaxSectorEntries;
    std::strcpy(sec_str, "  ");
    if (den == 0 || count == 0) {
        sec_str[1] = '\0';
        return;
    }
    long s1 = sector_index(d, num, num, den, d);
    long r = num;
    size_t pos = 2;
    for (long i = 1; i <= count; ++i) {
        long si = sector_index(d, r, num, den, d);
        // The character '0' + (si - s1) as a byte; a zero byte (possible only
        // for degrees of 49 and more) would end the text, so it shows as '?'.
        char c = static_cast<char>(static_cast<unsigned char>('0' + (si - s1)));
        sec_str[pos++] = c == '\0' ? '?' : c;
        sec_str[pos++] = (i == Leading_Part[0]) ? ';' : ',';
        r = mul_mod(d, r, den);
    }
    sec_str[pos - 1] = '\0';
}

void modal_quad_reset_globals() {
    num = kStartNum;
    den = kStartDen;
    std::memset(Leading_Part, 0, sizeof Leading_Part);
    std::memset(Repeating_Part, 0, sizeof Repeating_Part);
    THETA = 0.0;
    std::memset(sec_str, 0, sizeof sec_str);
}
