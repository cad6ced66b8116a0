// The lift as it was before the roots were formed algebraically: every
// candidate built from its angle (c_root) and every node taken from the heap.
// Kept to check the lift against (tests) and to time it against (bench).
#ifndef PLEXAS_TESTS_ENGINE_LIFT_REFERENCE_H
#define PLEXAS_TESTS_ENGINE_LIFT_REFERENCE_H

#include "engine/lifting.h"
#include "engine/polynomial.h"
#include "engine/ray.h"

// The solution of z^d + C = a nearest to b, candidates c_root(a - C, d, k)
// (reads d, C), ties to the lowest k, k = 0 when none is within 1e17.
inline complex closest_root_by_angles(complex a, complex b) {
    complex w = c_sub(a, C);
    double dd = static_cast<double>(d);
    double modulus = std::pow(c_abs(w), 1.0 / dd);
    double base = c_arg(w) / dd;
    double best = 1e17;
    complex best_root = polar(modulus, base);
    for (long k = 0; k < d; ++k) {
        complex root = polar(modulus, base + (static_cast<double>(k) * kTwoPi) / dd);
        double dist = c_abs2(c_sub(root, b));
        if (dist < best) {
            best = dist;
            best_root = root;
        }
    }
    return best_root;
}

// lift_ray for one critical point with closest_root_by_angles, the new leg's
// nodes allocated one by one with new; pruned with wepsilon, fepsilon.
inline ray *lift_ray_by_angles(const ray *leg, long num, long den) {
    ray *lifted = new ray;
    node *made =
        new node{polar(1000.0, (static_cast<double>(num) * kTwoPi) / den), nullptr, nullptr};
    lifted->end = made;
    for (const node *old = leg->end; old != nullptr; old = old->prev) {
        node *n = new node{closest_root_by_angles(old->node, made->node), made, nullptr};
        made->prev = n;
        made = n;
    }
    lifted->ray = made;
    lifted->length = leg->length + 1;
    prune_ray(lifted, wepsilon, fepsilon);
    return lifted;
}

#endif
