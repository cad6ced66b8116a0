/*
 * Measures how large a plexa has grown and turns that into a reason to stop lifting. after_lift
 * expects one call after each lift: it adds the present node count to a running total, then tests
 * the longest leg, the plexa's size and the total in that order, so the first bound passed
 * supplies the message.
 */
#include "commands/lift_budget.h"

#include <algorithm>

long plexa_node_count(const plexa &p) {
    long nodes = 0;
    for (int k = 0; k < plexa_orbits(&p); ++k)
        for (long i = 0; i < p.length[k] && i < kMaxOrbit; ++i)
            if (p.rays[k][i] != nullptr) nodes += p.rays[k][i]->length;
    return nodes;
}

long plexa_longest_leg(const plexa &p) {
    long longest = 0;
    for (int k = 0; k < plexa_orbits(&p); ++k)
        for (long i = 0; i < p.length[k] && i < kMaxOrbit; ++i)
            if (p.rays[k][i] != nullptr) longest = std::max<long>(longest, p.rays[k][i]->length);
    return longest;
}

std::string LiftBudget::after_lift(const plexa &p) {
    const long nodes = plexa_node_count(p);
    work_ += nodes;
    if (plexa_longest_leg(p) > kRayNodeLimit + 1)
        return "a leg holds more than " + std::to_string(kRayNodeLimit + 1) +
               " nodes; raise Weed Distance";
    if (nodes > kPlexaNodeBudget)
        return "the plexa holds " + std::to_string(nodes) + " nodes, more than its budget of " +
               std::to_string(kPlexaNodeBudget) + "; raise Weed Distance or Fill Distance";
    // The bound itself is still allowed: at a steady 5000000 nodes the total is 250000000 after 50
    // lifts, and the 51st stops the run.
    if (work_ > kLiftWorkBudget)
        return "they lifted " + std::to_string(work_) + " nodes, more than the budget of " +
               std::to_string(kLiftWorkBudget) +
               " for one run; raise Weed Distance or Fill Distance";
    return "";
}
