/*
 * Reduces a fraction to an angle in [0, 1) and follows it under doubling over one fixed
 * denominator, so that equal angles are equal integers.
 */
#include "mating/doubling_orbit.h"

#include <climits>

bool make_angle(long num, long den, Angle *out, std::string *why) {
    if (den == 0) {
        *why = "the denominator is 0";
        return false;
    }
    // Work in 128 bits: LONG_MIN has no negation in a long.
    __int128 n = num, m = den;
    if (m < 0) {
        n = -n;
        m = -m;
    }
    n %= m;
    // The remainder keeps the sign of n: -1/3 leaves -1, and adding m makes it 2/3.
    if (n < 0) n += m;
    __int128 a = n, b = m;
    while (b != 0) {
        __int128 r = a % b;
        a = b;
        b = r;
    }
    n /= a;
    m /= a;
    if (m > LONG_MAX / 2) {
        *why = "the denominator is too large (at most 2^62)";
        return false;
    }
    out->num = static_cast<long>(n);
    out->den = static_cast<long>(m);
    return true;
}

DoublingOrbit doubling_orbit(Angle t, int max_length) {
    DoublingOrbit o;
    o.den = t.den;
    long a = t.num;
    while (static_cast<int>(o.num.size()) < max_length) {
        o.num.push_back(a);
        a = double_mod(a, t.den);
        // For 1/6 the numerators 1, 2, 4 are stored and 4 doubles to 2, found at j = 1: preperiod
        // 1, period 3 - 1 = 2.
        for (size_t j = 0; j < o.num.size(); ++j) {
            if (o.num[j] != a) continue;
            o.preperiod = static_cast<int>(j);
            o.period = static_cast<int>(o.num.size() - j);
            o.complete = true;
            return o;
        }
    }
    return o;
}
