/*
 * Finds an angle's limb by trying the reduced p/q in order of growing q and comparing the angle's
 * binary digits, obtained by doubling, with those of the interval's two ends. For t = 1/3 the 1/2
 * limb's ends repeat 01 and 10, so t equals the lower end and {1, 2} results.
 */
#include "mating/angle_limb.h"

#include "engine/complex.h"

bool limb_end_digit(int p, int q, bool upper, int k) {
    long i = (upper ? p : p - 1) + static_cast<long>(k % q) * p;
    return i % q >= q - p;
}

int compare_with_limb_end(Angle t, int p, int q, bool upper) {
    long a = t.num;
    for (int k = 0; k < q + 65; ++k) {
        // Asks whether 2a >= den, the leading binary digit of a/den, without forming 2a.
        bool digit = a >= t.den - a;
        bool other = limb_end_digit(p, q, upper, k);
        if (digit != other) return digit ? 1 : -1;
        a = double_mod(a, t.den);
    }
    return 0;
}

Limb angle_limb(Angle t, int orbit_length) {
    if (t.num == 0) return {};
    for (int q = 2; q <= orbit_length; ++q) {
        for (int p = 1; p < q; ++p) {
            if (gcd(p, q) != 1) continue;
            if (compare_with_limb_end(t, p, q, false) < 0) continue;
            if (compare_with_limb_end(t, p, q, true) > 0) continue;
            return {p, q};
        }
    }
    return {};
}

bool limbs_conjugate(Limb a, Limb b) {
    return a.q != 0 && a.q == b.q && a.p + b.p == a.q;
}
