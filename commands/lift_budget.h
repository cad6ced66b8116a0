// The bounds on Many Lifts, so that every run ends in reasonable time and
// memory: weeding off (--weed 0) makes every leg one node longer at each
// lift, so each lift costs more than the last, and a tiny fill distance
// fills every leg to the node limit at once.
//
// - No leg may grow past kRayNodeLimit + 1 nodes (filling stops at the limit,
//   and a lift adds one node; only unweeded growth goes beyond).
// - The plexa may hold at most kPlexaNodeBudget nodes in all its legs:
//   about 0.5 GB at 48 bytes a node, a tenth of the 598 legs at the limit.
// - One Many Lifts may lift at most kLiftWorkBudget nodes in all (the sum of
//   the plexa's nodes over its lifts): about a minute at 3.5 million nodes
//   lifted a second.  Unweeded lifts of three legs reach it after about
//   13 000 lifts.
// A bound reached stops the lifts after the lift that reached it.
#ifndef PLEXAS_COMMANDS_LIFT_BUDGET_H
#define PLEXAS_COMMANDS_LIFT_BUDGET_H

#include <string>

#include "engine/plexa.h"

constexpr long kPlexaNodeBudget = 10000000;
constexpr long kLiftWorkBudget = 250000000;

// Nodes in all legs of p's orbits (reads the legs' lengths only).
long plexa_node_count(const plexa &p);
// The length of p's longest leg.
long plexa_longest_leg(const plexa &p);

// Counts one lift of p towards the run's work, and says why the lifts must
// stop now: empty to go on, else the reason (without a leading newline),
// e.g. "the plexa holds 26800000 nodes, more than its budget of 10000000;
// raise Weed Distance or Fill Distance".
class LiftBudget {
  public:
    std::string after_lift(const plexa &p);
    long work() const { return work_; }

  private:
    long work_ = 0;
};

#endif
