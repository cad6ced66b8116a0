// The extra plexa sp1: one external ray of angle xnum/xden (turns), lifted
// through the main plexa's polynomial towards its landing point.
#ifndef PLEXAS_COMMANDS_EXTRA_PLEXA_H
#define PLEXAS_COMMANDS_EXTRA_PLEXA_H

#include <string>

#include "engine/big_fraction.h"
#include "engine/complex.h"
#include "engine/fraction.h"

// "Set Angles" of Set Extra Plexa Angle: n/dn in lowest terms (a denominator
// of 0 taken as 1), written to the log as "angles are: (n/dn) with deg";
// sp1 is rebuilt for it in the main plexa's degree sp.deg (which may differ
// from d after a failed New 2 command).  Returns the reduced angle.
Fraction set_extra_plexa(long n, long dn);

// The same for numerator and denominator texts of any length (the window's
// fields beyond their arrows' range): decimal integers of at most
// kMaxAngleDigits digits (long_angle.h), reduced exactly and written in full
// ("angles are: (n/dn) with deg"); sp1 built with exact orbits.  False, with
// the refusal in the log and sp1 unchanged, for other text; otherwise the
// reduced angle in *angle.
bool set_extra_plexa_big(const std::string &num_text, const std::string &den_text,
                         BigFraction *angle);

// "Lift extra Plexa": lifts sp1 once through the current polynomial and
// writes where the ray of `angle` (the one sp1 was set with; its terms in
// full, of any length) ends, the foot of its leg 1, or that sp1 has no legs
// to lift.  Numbers are written with
// "%lf" in the thread's locale (the caller chooses "C").
struct RayEnd {
    bool landed = false;  // false: sp1 has no legs (never set, or orbit too long)
    complex end = {0.0, 0.0};
};
RayEnd lift_extra_plexa(const BigFraction &angle);
// The same for an angle in longs: the same text.
RayEnd lift_extra_plexa(Fraction angle);

#endif
