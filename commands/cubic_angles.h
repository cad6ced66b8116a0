// New 3's commands: the cubic z^3 + A z + B given by its two critical points,
// each by two angles (turns) a third or two thirds of a turn apart.
#ifndef PLEXAS_COMMANDS_CUBIC_ANGLES_H
#define PLEXAS_COMMANDS_CUBIC_ANGLES_H

#include "engine/big_fraction.h"
#include "engine/fraction.h"

// One critical point's two angles over their common denominator, the least
// common multiple of theirs (both reduced modulo 1 first).  Angles a third
// apart from New 3 have denominators m and 3m, m and m, or m and m/3, so
// this is the larger one.  False when a denominator is not above 0 or the
// multiple does not fit in a long.
struct CommonAngles {
    long first = 0;
    long second = 0;
    long den = 1;
};
bool on_common_denominator(Fraction a, Fraction b, CommonAngles *out);

// "Set Angles": writes "angles are:" with the four angles (modulo 1, lowest
// terms) to the log, builds sp of degree 3 (d = 3) with critical angles
// angles[0], angles[1] and angles[2], angles[3], and reads A and B off
// (setABC).  True when every orbit has legs; false after "ORBIT TOO LONG" or
// (nothing built or logged) for angles on_common_denominator refuses.
// The four angles (modulo 1, lowest terms) go to cubic_angles_built.
bool set_cubic_angles(const Fraction angles[4]);
// The angles of the last cubic plexa built; start 1/6, 1/2, 1/6, 1/2.
extern Fraction cubic_angles_built[4];

// "Set 1/3 or 2/3": theta = n/m (m below 1 taken as 1) modulo 1 in lowest
// terms, and the other angle of its critical point: theta + 1/3, or
// theta + 2/3 when `other` is theta + 1/3 already, in lowest terms.  Terms
// within kMaxAngleTerm.
struct CriticalPoint {
    Fraction theta;
    Fraction other;
};
CriticalPoint toggle_other_angle(long n, long m, Fraction other);

// set_cubic_angles for angles of any size (denominators above 0): the log
// line gives the four angles' exact terms, sp is built with exact orbits
// (build_plexa_big), and cubic_angles_built takes the four angles only when
// all fit in a long.  False for a denominator not above 0 (nothing built or
// logged) or after "ORBIT TOO LONG".
bool set_cubic_angles_big(const BigFraction angles[4]);

// toggle_other_angle for an angle (a denominator below 1 taken as 1) and an
// other angle of any size.
struct BigCriticalPoint {
    BigFraction theta;
    BigFraction other;
};
BigCriticalPoint toggle_other_angle_big(const BigFraction &angle, const BigFraction &other);

#endif
