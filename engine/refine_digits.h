// Refinement to any number of digits: Newton's method on the critical orbit
// relations in multiple precision (MPC), seeded from a verified double
// refinement and verified again at the higher precision.
#ifndef PLEXAS_ENGINE_REFINE_DIGITS_H
#define PLEXAS_ENGINE_REFINE_DIGITS_H

#include <string>

#include "engine/plexa.h"
#include "engine/refine.h"

// Digits a refinement can be asked for.  17 is what a double holds: the
// double refinement is then the answer and no multiple precision is used.
constexpr int kDoubleDigits = 17;
constexpr int kMinDigits = 1;
constexpr int kMaxDigits = 1000;

struct DigitsResult {
    bool verified = false;
    std::string reason;  // why it was refused; "" when verified
    int digits = 0;      // significant digits of each coefficient as a whole
    long bits = 0;       // the higher of the two precisions that agreed
    // The coefficients as "re + i im" decimal texts with `digits`
    // significant digits; empty unless verified.
    std::string C, A, B;
    double residual_log10 = 0.0;  // log10 of the largest |relation| at the answer
    int newton_steps = 0;         // at the higher precision
};

// Refines the plexa's polynomial to `digits` significant digits (kMinDigits
// to kMaxDigits) from `seed`, a refine_plexa of the same plexa: its answer
// when verified, otherwise the legs' feet (long orbits, whose chain solve
// loses more than double precision holds).  At each of two precisions (the
// second 64 bits finer, seeded from the first) Newton's method must
// converge, the relations hold to rounding level of that precision, the
// period and preperiod be exact (no point meets another but on a cycle
// through no critical point; distances measured in multiple precision), and
// every leg land on its new point (legs_land_on_their_points: the polynomial
// the angles select).  The two
// answers must agree to the digits asked for; if rounding splits them the
// precision is raised, a few times at most.  Reads the plexa only for its
// relations; writes nothing else.
DigitsResult refine_digits(const plexa *p, const Refinement &seed, int digits);

#endif
