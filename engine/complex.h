// Complex numbers with this program's own angle and root conventions.
//
// `complex` is a plain pair of doubles.  Angles come from c_arg, which lies in
// [0, 2*pi), and every root is built from that
// angle, so the branch choices of lifting and of the cubic solver are fixed:
// c_sqrt has angle in [0, pi), c_cbrt in [0, 2*pi/3), and c_root(a, d, k)
// counts the d roots counter-clockwise from angle c_arg(a)/d.
// No operation guards against division by zero: IEEE infinities and NaNs flow on.
#ifndef PLEXAS_ENGINE_COMPLEX_H
#define PLEXAS_ENGINE_COMPLEX_H

#include <cmath>

struct complex {
    double x;  // real part
    double y;  // imaginary part
};

// Two pi and pi to full double precision (the nearest doubles).  Every turn
// to radian conversion and every root offset uses them; the truncated
// 6.28318530717958 once used here left an error of 6e-15 in every angle, a
// floor of about 1e-14 under every answer and a spurious imaginary part for
// real parameters.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// (r cos theta, r sin theta); theta in radians.
complex polar(double r, double theta);

inline complex c_add(complex a, complex b) {
    return {a.x + b.x, a.y + b.y};
}
inline complex c_sub(complex a, complex b) {
    return {a.x - b.x, a.y - b.y};
}
inline complex c_scale(complex a, double s) {
    return {s * a.x, s * a.y};
}
inline complex c_neg(complex a) {
    return {-a.x, -a.y};
}
inline complex c_mul(complex a, complex b) {
    complex t = {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x};
    return t;
}
inline complex c_inv(complex b) {
    double n = b.x * b.x + b.y * b.y;
    return {b.x / n, -b.y / n};
}
inline complex c_div(complex a, complex b) {
    return c_mul(c_inv(b), a);
}
inline double c_abs2(complex a) {
    return a.x * a.x + a.y * a.y;
}
inline double c_abs(complex a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

// Angle in radians in [0, kTwoPi): 0 for an exact zero (atan2 not called),
// otherwise atan2 plus kTwoPi when negative.  A NaN part counts as non-zero.
double c_arg(complex a);
// Root with angle c_arg(a)/2, i.e. in [0, pi).
complex c_sqrt(complex a);
// Root with angle c_arg(a)/3 and modulus pow(|a|, 0.3333333333333333).
complex c_cbrt(complex a);
// k-th d-th root (d >= 1, 0 <= k < d): modulus |a|^(1/d), angle
// c_arg(a)/d + k*kTwoPi/d.  The root of 0 is 0 for every k.
complex c_root(complex a, long d, long k);

// Euclid's rule with truncating remainder: gcd(a, 0) = a, gcd(0, 0) = 0,
// the sign follows the remainders (gcd(4, -6) = -2).  Callers divide by the
// result only when it is non-zero.
long gcd(long a, long b);

#endif
