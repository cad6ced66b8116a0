// Legs made by hand for drawing tests.
#ifndef PLEXAS_TESTS_GRAPHICS_LEG_FIXTURE_H
#define PLEXAS_TESTS_GRAPHICS_LEG_FIXTURE_H

#include <vector>

#include "engine/ray.h"

// A new leg through the given points, foot first; the caller frees it.
inline ray *leg_through(const std::vector<complex> &points) {
    ray *leg = alloc_ray(static_cast<int>(points.size()));
    node *n = leg->ray;
    for (const complex &z : points) {
        n->node = z;
        n = n->next;
    }
    return leg;
}

#endif
