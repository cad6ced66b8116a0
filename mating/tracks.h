// Thurston's pullback for the formal mating on a path of configurations.
//
// A configuration holds the marked points of both polynomials on the
// sphere: side 1 (f1's postcritical points, in chart 1) then side 2 (f2's,
// in chart 2), in the order of their MarkedPoints, so point 0 of side 1 is
// v1 = R(0) and point 0 of side 2 is v2 = R(inf) of that configuration's
// map.  The path runs from the formal mating glued at radius S (each point
// z of f1 at z/S, each point w of f2 at 1/w scaled the same way) to the one
// glued at sqrt(S).  A pullback lifts every configuration through its own
// map, each point's branch chosen by continuity with the same point one
// configuration earlier (for the first, the old last), so that all the
// paths together make one continuous path: the homotopy class that legs
// would carry is carried by the continuity.
#ifndef PLEXAS_MATING_TRACKS_H
#define PLEXAS_MATING_TRACKS_H

#include <vector>

#include "mating/marked_points.h"
#include "mating/quadratic_map.h"

class Tracks {
  public:
    // The first path: configurations j = 0 .. nodes at glueing radii
    // radius^(1 - j / (2 nodes)).  nodes >= 1, radius > 1.
    Tracks(const MarkedPoints &side1, const MarkedPoints &side2, double radius, int nodes);

    // One pullback of the whole path, then the path is thinned (every other
    // configuration dropped, the last kept) as long as all consecutive
    // configurations are closer than 1e-4 (chordal, every point).  False
    // when the arithmetic broke down (a point became NaN: the critical
    // values met b or each other exactly).
    bool pullback();

    // The last configuration: side 1 at [0, side1_count), side 2 after it.
    const SpherePoint *last() const { return &path_[path_.size() - count_]; }
    SpherePoint v1() const { return last()[0]; }
    SpherePoint v2() const { return last()[side1_]; }
    int side1_count() const { return side1_; }
    int side2_count() const { return count_ - side1_; }
    int configurations() const { return static_cast<int>(path_.size() / count_); }
    int pullbacks() const { return pullbacks_; }

    // The largest angle, in degrees, between a lifted point and its
    // reference, over points away from the critical points (|u| and the
    // reference's modulus at least 1e-3, where the two roots are close).  A
    // large angle says the path was too coarse for continuity.
    double max_branch_angle() const;

  private:
    int side1_;
    int count_;
    std::vector<int> succ_;          // image of point k, in the flat numbering
    std::vector<SpherePoint> path_;  // configuration j at [j count_, (j+1) count_)
    std::vector<SpherePoint> next_;  // the path being made
    double min_cosine_ = 1;
    int pullbacks_ = 0;

    void thin();
    bool thin_once();
};

#endif
