// Distance estimates for several pixels at once, one per vector lane.
//
// The orbits of kLanes points run side by side in fixed-width arrays that the
// compiler turns into vector instructions on any target (two doubles at a
// time with SSE2, more with wider units).  Every lane performs exactly the
// operations of setdist_m / setdist_j in the same order, so each result is
// the same double as the scalar call's; a lane that escapes is frozen and the
// batch ends when every lane has escaped or the limit is reached.  The
// interior estimate of a bounded orbit (cycle search, refinement) runs per
// lane on its stored orbit.  No global is read or written.
#ifndef PLEXAS_EXPLORER_ESTIMATE_LANES_H
#define PLEXAS_EXPLORER_ESTIMATE_LANES_H

#include <array>
#include <vector>

#include "engine/complex.h"
#include "explorer/distance_estimates.h"
#include "explorer/family_estimate.h"

constexpr int kLanes = 2;

// What the estimates of one picture share, by value.  The quadratic family
// runs in the lanes; the others (z^d + c, the cubic) run one point after
// the other through estimate_point, the same doubles as the scan's.
using LaneView = EstimateView;

// Above this many iterations the quadratic family too goes one point at a
// time: the lanes keep whole orbits, 64 bytes an iteration.
constexpr int kMostLaneIterations = 20000;

// The orbits of one batch, lane by lane, and one orbit gathered for the
// interior estimate, sized to the picture's iterations (fit): about 80
// bytes an iteration, e.g. 10 KB at the default 126; each thread keeps its
// own.  estimate_lanes fits it; memory that runs out throws std::bad_alloc.
struct LaneOrbits {
    using Lane = std::array<double, kLanes>;
    std::vector<Lane> x, y;
    std::vector<Lane> dx, dy;  // dz_k/dc, parameter space
    std::vector<complex> seq;
    // Makes room for orbits of `iterations` steps (entries 0..iterations).
    void fit(int iterations, bool lanes);
};

// The escape index and estimate of points[0..count-1] (count in 1..kLanes):
// n[l], dist[l] as setdist_m(&points[l], ...) or setdist_j(c, points[l], ...)
// would write them.  `work` is scratch, carried nothing between calls.
void estimate_lanes(const LaneView &view, const complex *points, int count, int *n, double *dist,
                    LaneOrbits *work);

#endif
