/*
 * Integer helpers on longs that widen products to 128 bits and give zero divisors a defined
 * result.
 */
#include "engine/exact_int.h"

#include <climits>

namespace {

using wide = __int128;

// Floor division of wide values (C++ division truncates toward zero).
wide floor_div(wide a, wide b) {
    // -7 / 2 truncates to -3 and is lowered to -4.
    wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q -= 1;
    return q;
}

}  // namespace

// The result takes the sign of a * b, not of m.
long mul_mod(long a, long b, long m) {
    if (m == 0) return 0;
    wide p = static_cast<wide>(a) * static_cast<wide>(b);
    return static_cast<long>(p % static_cast<wide>(m));
}

bool same_fraction(long n1, long d1, long n2, long d2) {
    return static_cast<wide>(d1) * n2 == static_cast<wide>(d2) * n1;
}

long sector_index(long a, long b, long c, long den, long m) {
    if (den == 0 || m == 0) return 0;
    wide num = static_cast<wide>(a) * b - c;
    wide q = floor_div(num, den);
    wide mm = m < 0 ? -static_cast<wide>(m) : static_cast<wide>(m);
    wide r = q % mm;
    if (r < 0) r += mm;
    return static_cast<long>(r);
}

long safe_quotient(long a, long b) {
    if (b == 0) return a;
    // Dividing LONG_MIN by -1 overflows, so that case returns LONG_MIN.
    if (b == -1) return a == LONG_MIN ? LONG_MIN : -a;
    return a / b;
}
