// Converge: lift the main plexa until the polynomial stops changing, trying
// refinement on the way; the first verified refinement ends the work.
#ifndef PLEXAS_ENGINE_CONVERGE_H
#define PLEXAS_ENGINE_CONVERGE_H

#include <string>

#include "engine/complex.h"
#include "engine/feet_separation.h"
#include "engine/refine.h"

struct ConvergeSettings {
    double tolerance = 1e-10;  // lifting stops when the change of C (or the
                               // larger change of A and B) is below this
    long max_lifts = 100000;   // and in any case after this many lifts
    bool refine = true;        // try refinement on the way
    long first_try = 0;        // lifts before the first try; later tries come
                               // at doubling counts (1, 2, 4, 8, ... from 0)
    double separation_floor =
        kDoubleSeparationFloor;  // feet of different
                                 // legs closer than this (closest_feet_relative)
                                 // mean double precision is exhausted
};

// What the progress callback is told after each lift.
struct ConvergeProgress {
    long lifts;     // lifts made so far in this run
    double change;  // change of the coefficients by the last lift
};
// Called after every lift; returning false stops the work (a window pumps
// its events here and returns false after a click on the canvas).
using ConvergeCallback = bool (*)(const ConvergeProgress &progress, void *context);

enum class ConvergeVerdict {
    Verified,     // a refinement was verified; the coefficients are exact
    Converged,    // the change fell below the tolerance; no refinement verified
    LiftLimit,    // max_lifts made, the change still above the tolerance
    Stopped,      // the callback stopped it
    ChordsCross,  // a cubic portrait whose chords cross: no polynomial has it
    Refused,      // bad settings or no plexa to lift: nothing was done
};

struct ConvergeResult {
    ConvergeVerdict verdict = ConvergeVerdict::Refused;
    std::string reason;        // a sentence for the user: how it ended
    long lifts = 0;            // lifts made
    double last_change = 0.0;  // change by the last lift (0 when none)
    double contraction = 0.0;  // measured change ratio per lift (geometric
                               // mean over up to the last 8 lifts; 0 if unknown)
    double error_bound = 0.0;  // unrefined: last_change * r / (1 - r), infinite
                               // for r >= 1 or unknown; verified: Newton's
                               // last correction
    bool chords_cross = false;
    int tries = 0;                // refinements tried
    long verified_after = -1;     // lifts made before the verified try
    long exhausted_after = -1;    // lifts made when the feet of two legs first
                                  // came closer than double precision keeps
                                  // apart (separation_floor); -1 never
    bool from_last_good = false;  // the verified refinement was made from the
                                  // legs after verified_after lifts, the last
                                  // lift before exhausted_after
    Refinement refinement;        // the last refinement tried
    complex C = {0, 0};           // the result: refined when verified,
    complex A = {0, 0};           // otherwise as last read off
    complex B = {0, 0};
};

// Works on the main plexa sp and the current polynomial: lifts with
// lift_and_read_off (reading and writing sp, C, A, B, shift; the reading off
// writes its own log lines), and after a verified refinement sets C (or A
// and B) to the refined values.  A tolerance that is not a positive finite
// number, a lift limit below 1, or a plexa without legs: verdict Refused,
// nothing changed.  A cubic whose critical chords cross: ChordsCross at
// once, nothing lifted, never refined.  `progress` may be null.
//
// Double precision exhausted: until the feet check trips, a copy of sp's
// legs is kept before every lift made while the closest feet are within a
// factor 1e6 of separation_floor (LegSnapshot; a copy costs about half a
// lift, so plexas whose feet stay far apart make none).  When the check
// trips after K > 0 lifts with such a copy,
// the legs after K - 1 lifts are refined (unless that very try was made
// already); a verified refinement ends the work (from_last_good, verified
// after K - 1), a refused one is dropped with the copy and lifting goes on.
// Only a verified refinement is ever taken.
ConvergeResult converge_plexa(const ConvergeSettings &settings, ConvergeCallback progress,
                              void *context);

#endif
