/*
 * Walks the critical orbit of z^2 + c in step with the doubling orbit of its angle, merges angles
 * that land on one point, and carries the doubling map over to the points as succ.
 */
#include "mating/marked_points.h"

#include <algorithm>

namespace {

int find_point(const std::vector<complex> &pts, complex z) {
    for (size_t j = 0; j < pts.size(); ++j) {
        if (c_abs(c_sub(pts[j], z)) < 1e-8 * (1 + c_abs(pts[j]))) return static_cast<int>(j);
    }
    return -1;
}

}  // namespace

MarkedPoints postcritical_points(complex c, const DoublingOrbit &orbit) {
    MarkedPoints m;
    m.den = orbit.den;
    const size_t n = orbit.num.size();
    std::vector<int> order(n);
    complex z = c;
    for (size_t i = 0; i < n; ++i) {
        int k = find_point(m.z, z);
        if (k < 0) {
            m.z.push_back(z);
            m.angle.push_back(orbit.num[i]);
            k = static_cast<int>(m.z.size()) - 1;
        }
        order[i] = k;
        z = c_add(c_mul(z, z), c);
    }
    m.succ.assign(m.z.size(), 0);
    for (size_t i = 0; i < n; ++i) {
        // The last angle has no next entry; it maps back to where the cycle starts.
        size_t next = i + 1 < n ? i + 1 : static_cast<size_t>(orbit.preperiod);
        m.succ[order[i]] = order[next];
    }
    if (orbit.preperiod == 0) {
        m.critical = order[n - 1];
        // Replaces the computed value, which carries rounding error. A complete orbit holds at
        // least one angle, so order[n - 1] exists.
        m.z[m.critical] = {0, 0};
    }
    return m;
}
