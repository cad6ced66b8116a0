// Rational angles under doubling, t -> 2t (mod 1), in exact integers.
#ifndef PLEXAS_MATING_DOUBLING_ORBIT_H
#define PLEXAS_MATING_DOUBLING_ORBIT_H

#include <string>
#include <vector>

// An angle num/den of a turn in lowest terms, 0 <= num < den.
struct Angle {
    long num;
    long den;
};

// Reduces num/den (any sign, any size) to lowest terms in [0, 1): the angle
// num/den - floor(num/den).  False, with the reason in *why, when den is 0 or
// the reduced denominator would not leave room for the plexa's 2*den.
bool make_angle(long num, long den, Angle *out, std::string *why);

// The distinct angles t, 2t, 4t, ... of an angle, all over its denominator:
// num[k] is 2^k t.  The orbit closes onto num[preperiod]; period is the
// number of angles of the cycle.  An orbit with more than max_length angles
// is cut there and marked incomplete (preperiod and period 0).
struct DoublingOrbit {
    std::vector<long> num;
    long den = 1;
    int preperiod = 0;
    int period = 0;
    bool complete = false;
};
DoublingOrbit doubling_orbit(Angle t, int max_length);

// 2*num mod den for 0 <= num < den, without forming 2*num.
inline long double_mod(long num, long den) {
    return num >= den - num ? num - (den - num) : 2 * num;
}

#endif
