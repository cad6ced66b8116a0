// The polynomial of an angle, refined: for callers that need an exact
// parameter (matings, tables) without touching the user's plexa.
#ifndef PLEXAS_ENGINE_REFINED_CENTRE_H
#define PLEXAS_ENGINE_REFINED_CENTRE_H

#include <string>

#include "engine/complex.h"

// The C of z^2 + C whose critical value has external angle num/den turns (a
// centre for a periodic angle, a Misiurewicz point for a preperiodic one),
// from a plexa of its own lifted and refined until verified (at most
// max_lifts lifts).  True with *c set when verified; false with *why (a
// sentence) for an angle outside [0, 1) or den < 1, an orbit too long for a
// plexa, or no verified refinement within max_lifts.  Leaves sp, C, A, B, d,
// shift and the Goings on log as they were (it works on the side, muted).
bool refined_centre(long num, long den, complex *c, std::string *why, long max_lifts = 20000);

#endif
