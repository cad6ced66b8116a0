// The roots of z^d = w by algebra instead of angles.
//
// One principal root is formed (degree 2 by the real square-root formula,
// higher degrees from the modulus and angle once); the other d - 1 roots are
// that root times the d-th roots of unity, kept in a table.  The table's
// entries are polar(1, k kTwoPi / d), the very offsets c_root adds to the
// angle, so the roots turn by the same amounts as angle-built ones.
#ifndef PLEXAS_ENGINE_UNITY_ROOTS_H
#define PLEXAS_ENGINE_UNITY_ROOTS_H

#include <cmath>
#include <vector>

#include "engine/complex.h"

// The square root of w with argument in (-pi/2, pi/2]: the real part is never
// negative, and on the negative real axis the sign of the imaginary part
// follows the sign bit of w.y, as atan2 does (w = -4 - 0i gives -2i).
// Formed by the stable real formula t = sqrt((|x| + |w|) / 2): no
// cancellation, no trigonometry.  The root of 0 is 0.  Inline: the lift's
// loop overlaps the square roots of successive nodes.  The second form
// takes |w| = sqrt(w.x^2 + w.y^2) already formed (the Julia drawing needs it
// for its bound before it knows whether it wants the root at all).
inline complex principal_sqrt_with_modulus(complex w, double m) {
    if (m == 0.0) return {0.0, 0.0};
    // t is the larger of the root's two parts; the smaller one is |y| / 2t,
    // a quotient, so neither part comes from a difference of near equals.
    const double t = std::sqrt((std::fabs(w.x) + m) * 0.5);
    const double s = w.y / (t + t);
    if (w.x >= 0.0) return {t, s};
    return {std::fabs(s), std::copysign(t, w.y)};
}
inline complex principal_sqrt(complex w) {
    return principal_sqrt_with_modulus(w, std::sqrt(w.x * w.x + w.y * w.y));
}

// The d-th root of w (d >= 1) with argument atan2(w.y, w.x) / d, in
// (-pi/d, pi/d], and modulus pow(|w|, 1/d); degree 2 is principal_sqrt.
// The root of 0 is 0.
complex principal_root(complex w, long d);

// The table of the d-th roots of unity for one degree at a time; rebuilt (the
// only allocation) when asked for another degree.  Each owner keeps its own.
class UnityRoots {
  public:
    // Entries k = 0 .. d - 1, entry k = polar(1, k kTwoPi / d); d >= 1.  The
    // pointer holds until the next call with another degree.
    const complex *of(long d);

  private:
    long degree_ = 0;
    std::vector<complex> table_;
};

#endif
