// The mating of two quadratic polynomials given by external angles:
// Thurston's algorithm on the formal mating, from the angles to the
// quadratic rational map in normal form, or the reason there is none.
//
// Reads no global of the caller's: each polynomial is computed on a
// private plexa (see polynomial_centre.h), and the main plexa, the current
// polynomial and the log's sink are as they were afterwards.  Writes no log
// line: callers report from the result.
#ifndef PLEXAS_MATING_MATE_H
#define PLEXAS_MATING_MATE_H

#include <functional>
#include <string>

#include "mating/angle_limb.h"
#include "mating/doubling_orbit.h"
#include "mating/marked_points.h"
#include "mating/mating_relations.h"
#include "mating/polynomial_centre.h"
#include "mating/quadratic_map.h"

enum class MatingStatus {
    converged,    // the error estimate fell below the tolerance (polish: see below)
    not_matable,  // conjugate limbs, decided from the angles
    obstructed,   // v1 and v2 collided: the maps degenerate (a Levy cycle)
    lattes,       // no contraction; Newton on the relations found the map
    stopped,      // at the pullback limit, or by the progress callback
    failed,       // bad input, a polynomial not found, arithmetic breakdown
};

// "converged", "not matable", "obstructed", "Lattes", "stopped", "failed".
const char *mating_status_name(MatingStatus s);

struct MatingOptions {
    double tolerance = 1e-10;  // on the estimated chordal error of (v1, v2)
    int max_pullbacks = 3000;
    bool force = false;   // iterate even when the limbs are conjugate
    int path_nodes = 50;  // configurations on the first path, minus one
    double radius = 1e4;  // glueing radius of the first configuration
    int max_orbit = 297;  // angles of an orbit at most (the plexa's room)
};

struct MatingProgress {
    int pullbacks;
    SpherePoint v1, v2;
    double step;            // chordal move of v1 plus that of v2
    double error_estimate;  // step r / (1 - r), infinite for the first 5
    int configurations;     // on the path now
};
// Called after every pullback; returning false stops the run ("stopped").
using MatingProgressFn = std::function<bool(const MatingProgress &)>;

struct MatingSide {
    Angle angle = {0, 1};
    DoublingOrbit orbit;
    Limb limb;
    complex c = {0, 0};  // z^2 + c
    MarkedPoints points;
};

struct MatingResult {
    MatingStatus status = MatingStatus::failed;
    bool stopped_by_caller = false;
    std::string message;  // the reason, for every status but converged
    MatingSide side[2];
    PolynomialCentre centre[2];
    QuadraticMap map = {};         // R, scaled so that d = -1 (see scaled_map)
    SpherePoint v1 = {}, v2 = {};  // R(0), R(inf): the polished values when
                                   // polish_verified, else the iteration's
    SpherePoint v1_iterated = {}, v2_iterated = {};
    MatingCombinatorics combinatorics;  // identifications and relations
    double residual = 1;                // chordal residual of the relations at (v1, v2)
    double polish_moved = 0;            // chordal distance the polish moved (v1, v2)
    bool polish_verified = false;       // residual < 1e-12, moved within error_bound
    int pullbacks = 0;
    double error_bound = 0;       // the stopping rule's estimate at the end
    double rate = 0;              // contraction r a pullback; for "obstructed",
                                  // the factor by which |v1 - v2| shrank
    double max_branch_angle = 0;  // degrees (see Tracks)
    int path_nodes = 0;           // nodes of the first path of the kept run
    int configurations = 0;       // on the path at the end
};

// Mates num1/den1 with num2/den2 (turns; any sign, reduced here).
MatingResult mate(long num1, long den1, long num2, long den2, const MatingOptions &options,
                  const MatingProgressFn &progress = {});

// The same from the two parameters c1, c2 instead of the plexa (callers
// that hold refined centres; tests; benchmarks).  The angles must be
// reduced (make_angle) and the c's those of the angles.
MatingResult mate_parameters(Angle t1, complex c1, Angle t2, complex c2,
                             const MatingOptions &options, const MatingProgressFn &progress = {});

#endif
