// The limb of the Mandelbrot set's main cardioid that an external angle
// belongs to, decided in exact integer arithmetic, and the matability test
// that it gives: two postcritically finite quadratics can be mated exactly
// when they do not lie in conjugate limbs p/q and (q-p)/q.
#ifndef PLEXAS_MATING_ANGLE_LIMB_H
#define PLEXAS_MATING_ANGLE_LIMB_H

#include "mating/doubling_orbit.h"

// The p/q limb; q == 0 stands for no limb (the angle 0, whose polynomial is
// z^2 at the centre of the main cardioid).
struct Limb {
    int p = 0;
    int q = 0;
};

// The q-periodic binary word of the lower (upper) end of the p/q limb's
// closed interval of parameter angles: bit k of 2^k t is digit k + 1 of t.
// The cycle of rotation number p/q has its points t_0 < ... < t_{q-1} with
// 2 t_i = t_{i+p}, and t_i >= 1/2 exactly when i >= q - p; the limb's
// interval is the short arc [t_{p-1}, t_p], of length 1/(2^q - 1).
bool limb_end_digit(int p, int q, bool upper, int k);

// -1, 0 or 1 as the angle t is below, equal to or above the q-periodic
// binary number whose digits are limb_end_digit(p, q, upper, .).  Exact: two
// such numbers that differ do so within their first q + 65 digits, since
// den < 2^63 and the other denominator is 2^q - 1.
int compare_with_limb_end(Angle t, int p, int q, bool upper);

// The limb holding t: an angle of the p/q limb visits q sectors of the
// alpha fixed point, so q is at most the number of distinct angles of its
// orbit (orbit_length).  The closed intervals of distinct limbs are
// disjoint, so the first hit is the limb.  t = 0 gives q = 0.
Limb angle_limb(Angle t, int orbit_length);

// True when the limbs are p/q and (q-p)/q (the 1/2 limb is its own
// conjugate); the main cardioid is conjugate to nothing.
bool limbs_conjugate(Limb a, Limb b);

#endif
