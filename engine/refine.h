// Refinement: the exact polynomial of a plexa's angles, by Newton's method on
// the critical orbit relations seeded from the legs' feet, accepted only
// when verified.
#ifndef PLEXAS_ENGINE_REFINE_H
#define PLEXAS_ENGINE_REFINE_H

#include <string>

#include "engine/complex.h"
#include "engine/critical_orbit.h"
#include "engine/plexa.h"

// A residual this many rounding units of its terms or less is rounding level.
constexpr double kResidualUlps = 64.0;

struct Refinement {
    bool verified = false;
    std::string reason;  // why it was refused; "" when verified
    // The refined polynomial (z^d + C, or z^3 + A z + B), whether verified
    // or not: a refused one is no result and is never to be shown as one.
    complex C = {0, 0};
    complex A = {0, 0};
    complex B = {0, 0};
    double residual = 0.0;        // largest |relation| at the answer
    double error_estimate = 0.0;  // size of Newton's last correction
    int newton_steps = 0;
    int preperiod[2] = {0, 0};     // of each critical value, as the angles
    int period[2] = {0, 0};        // give them; checked exact when verified
    int point_period[2] = {0, 0};  // period of its cycle as points, when
                                   // verified: period[k] or a divisor of it
    CriticalOrbit orbit;           // the refined unknowns (the seed of a
                                   // refinement to more digits)
};

// Refines the polynomial of the plexa's angles from its legs' feet and
// verifies it, in order:
// - Newton's method converged, to a finite answer;
// - the residual of every relation is at rounding level (kResidualUlps);
// - the period and preperiod are exact (exact_period_and_preperiod): points
//   closer than a thousand times the final correction count as one, and
//   only points of a cycle through no critical point may coincide;
// - it is the polynomial the angles select, not another root of the same
//   relations: legs_land_on_their_points.
// The first check that fails gives `reason`.  Reads the plexa and its legs
// and no globals; writes nothing.
Refinement refine_plexa(const plexa *p);

#endif
