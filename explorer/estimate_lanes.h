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

#include "engine/complex.h"
#include "explorer/distance_estimates.h"
#include "explorer/family_estimate.h"

constexpr int kLanes = 2;

// What the estimates of one picture share, by value.  The quadratic family
// runs in the lanes; the others (z^d + c, the cubic) run one point after
// the other through estimate_point, the same doubles as the scan's.
using LaneView = EstimateView;

// The orbits of one batch, lane by lane, and one orbit gathered for the
// interior estimate.  About 270 KB; each thread keeps its own.
struct LaneOrbits {
    double x[kMaxIterations + 1][kLanes];
    double y[kMaxIterations + 1][kLanes];
    double dx[kMaxIterations + 1][kLanes];  // dz_k/dc, parameter space
    double dy[kMaxIterations + 1][kLanes];
    complex seq[kMaxIterations + 1];
};

// The escape index and estimate of points[0..count-1] (count in 1..kLanes):
// n[l], dist[l] as setdist_m(&points[l], ...) or setdist_j(c, points[l], ...)
// would write them.  `work` is scratch, carried nothing between calls.
void estimate_lanes(const LaneView &view, const complex *points, int count, int *n, double *dist,
                    LaneOrbits *work);

#endif
