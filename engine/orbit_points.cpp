/*
 * Flattens the critical orbits into one list, orbit after orbit, then compares every pair of
 * points to fill in separations and coincident pairs.
 */
#include "engine/orbit_points.h"

#include <cmath>

OrbitPoints list_orbit_points(const CriticalOrbit &o, double same) {
    OrbitPoints pts;
    for (int k = 0; k < o.rel.orbits; ++k) {
        pts.first[k] = static_cast<int>(pts.ref.size());
        for (int i = 0; i <= o.rel.images[k]; ++i) {
            OrbitPointRef r = {k, i};
            pts.ref.push_back(r);
            pts.at.push_back(orbit_point(o, r));
        }
    }
    size_t n = pts.at.size();
    // A point with no distinct partner keeps infinity.
    pts.separation.assign(n, INFINITY);
    for (size_t i = 0; i < n; ++i) {
        // Each unordered pair is measured once, so a distance updates both ends.
        for (size_t j = i + 1; j < n; ++j) {
            double dist = c_abs(c_sub(pts.at[i], pts.at[j]));
            if (!(dist > same)) {
                pts.coincident.push_back({static_cast<int>(i), static_cast<int>(j)});
                continue;
            }
            if (dist < pts.separation[i]) pts.separation[i] = dist;
            if (dist < pts.separation[j]) pts.separation[j] = dist;
        }
    }
    return pts;
}
