// The critical portrait of a cubic plexa: the chords that join the two angles
// landing at each critical point.
#ifndef PLEXAS_ENGINE_CRITICAL_PORTRAIT_H
#define PLEXAS_ENGINE_CRITICAL_PORTRAIT_H

#include "engine/plexa.h"

// True when the plexa has two critical points and the chord of the angles
// num[0][0], num[0][1] over den[0] crosses the chord of num[1][0], num[1][1]
// over den[1] inside the disk: exactly one end of the second lies strictly
// inside the arc the first spans.  Chords that share an end or that are one
// point do not cross.  No cubic polynomial has such a portrait (its two
// pairs of rays would cut each other).  Exact in 128-bit arithmetic.
bool critical_chords_cross(const plexa *p);

#endif
