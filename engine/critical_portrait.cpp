/*
 * Decides crossing by exact comparison of angles on the circle, with no rounding.
 */
#include "engine/critical_portrait.h"

#include <initializer_list>

namespace {

// An angle num/den as a fraction of a turn in [0, 1), kept exact.
struct Turn {
    __int128 num;
    __int128 den;
};

// Needs a non-zero den. For -1/3 the remainder -1 gains 3, giving 2/3.
Turn turn_of(long num, long den) {
    __int128 n = num % den;
    __int128 m = den;
    if (m < 0) {
        n = -n;
        m = -m;
    }
    if (n < 0) n += m;
    return {n, m};
}

// Both terms come from longs, so the cross products fit in 128 bits.
int compare(Turn a, Turn b) {
    __int128 l = a.num * b.den;
    __int128 r = b.num * a.den;
    return l < r ? -1 : l > r ? 1 : 0;
}

bool strictly_between(Turn lo, Turn t, Turn hi) {
    return compare(lo, t) < 0 && compare(t, hi) < 0;
}

}  // namespace

bool critical_chords_cross(const plexa *p) {
    if (p->Num_Crit_Pts != 2 || p->den[0] == 0 || p->den[1] == 0) return false;
    Turn a0 = turn_of(p->num[0][0], p->den[0]);
    Turn a1 = turn_of(p->num[0][1], p->den[0]);
    if (compare(a0, a1) > 0) {
        Turn t = a0;
        a0 = a1;
        a1 = t;
    }
    Turn b0 = turn_of(p->num[1][0], p->den[1]);
    Turn b1 = turn_of(p->num[1][1], p->den[1]);
    for (Turn b : {b0, b1}) {
        if (compare(b, a0) == 0 || compare(b, a1) == 0) return false;
    }
    // Chords 0, 1/2 and 1/4, 3/4 cross, as only 1/4 lies between; 1/4, 1/3 both do, so they don't.
    return strictly_between(a0, b0, a1) != strictly_between(a0, b1, a1);
}
