/*
 * Collects the foot of each non-null leg, then scans the pairs for the smallest relative gap,
 * which the exhaustion test compares with the floor.
 */
#include "engine/feet_separation.h"

#include <cmath>
#include <vector>

namespace {

struct Foot {
    int k;
    long i;
    complex at;
};

}  // namespace

double closest_feet_relative(const plexa *p) {
    std::vector<Foot> feet;
    for (int k = 0; k < plexa_orbits(p); ++k)
        for (long i = 0; i < p->length[k]; ++i)
            if (p->rays[k][i] != nullptr) feet.push_back({k, i, p->rays[k][i]->ray->node});
    // Stays infinite when no pair qualifies, so the floor test then gives false.
    double closest = INFINITY;
    for (size_t a = 0; a < feet.size(); ++a) {
        for (size_t b = a + 1; b < feet.size(); ++b) {
            const Foot &x = feet[a], &y = feet[b];
            if (x.k == y.k && x.i < 2 && y.i < 2) continue;
            // Moduli 4 and 2 give a scale of 4; moduli 0.1 and 0.2 give 1.
            const double scale = std::fmax(1.0, std::fmax(c_abs(x.at), c_abs(y.at)));
            const double rel = c_abs(c_sub(x.at, y.at)) / scale;
            // The exact angle test only for the few pairs that are close.
            if (rel < closest && !plexa_same_angle(p, x.k, x.i, y.k, y.i)) closest = rel;
        }
    }
    return closest;
}

bool double_precision_exhausted(const plexa *p) {
    return closest_feet_relative(p) < kDoubleSeparationFloor;
}
