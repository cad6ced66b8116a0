#include "engine/refine_period_check.h"

#include <cstdio>

namespace {

// Index of the first point of orbit k's cycle; -1 when orbit k closes on the
// other orbit (its own points then lie off every cycle of its own).
int cycle_start(const CriticalOrbit &o, int k) {
    return o.rel.closes_on[k].orbit == k ? o.rel.closes_on[k].index : -1;
}

// On a cycle through no critical point.
bool on_free_cycle(const CriticalOrbit &o, OrbitPointRef r) {
    int s = cycle_start(o, r.orbit);
    return s >= 1 && r.index >= s;
}

std::string describe(OrbitPointRef r, int orbits) {
    char text[64];
    int k = orbits == 1 ? 0 : r.orbit;
    if (r.index == 0)
        std::snprintf(text, sizeof text, "critical point %d", k);
    else
        std::snprintf(text, sizeof text, "image %d of critical point %d", r.index, k);
    return text;
}

// Least q dividing the cycle's length with point s + i equal to point
// s + i + q all along the cycle.
int cycle_point_period(const CriticalOrbit &o, const OrbitPoints &pts, int k) {
    int s = cycle_start(o, k);
    int n = o.rel.images[k];
    int p = n + 1 - s;
    if (s < 1) return p;
    auto same = [&](int i, int j) {
        for (const auto &c : pts.coincident) {
            int a = pts.index_of({k, i});
            int b = pts.index_of({k, j});
            if ((c.first == a && c.second == b) || (c.first == b && c.second == a)) return true;
        }
        return false;
    };
    for (int q = 1; q < p; ++q) {
        if (p % q != 0) continue;
        bool repeats = true;
        for (int i = s; i + q <= n && repeats; ++i) repeats = same(i, i + q);
        if (repeats) return q;
    }
    return p;
}

}  // namespace

bool exact_period_and_preperiod(const CriticalOrbit &o, const OrbitPoints &pts, int point_period[2],
                                std::string *why) {
    for (const auto &c : pts.coincident) {
        OrbitPointRef a = pts.ref[c.first];
        OrbitPointRef b = pts.ref[c.second];
        if (on_free_cycle(o, a) && on_free_cycle(o, b)) continue;
        double gap = c_abs(c_sub(pts.at[c.first], pts.at[c.second]));
        char text[240];
        if (a.index == 0 && b.orbit == a.orbit && cycle_start(o, a.orbit) == 0) {
            std::snprintf(text, sizeof text,
                          "the critical point returns after %d steps (%.3g away): a centre of a "
                          "smaller period than the angles'",
                          b.index, gap);
        } else {
            std::snprintf(text, sizeof text,
                          "%s and %s coincide (%.3g apart): a smaller period or preperiod than "
                          "the angles'",
                          describe(a, o.rel.orbits).c_str(), describe(b, o.rel.orbits).c_str(),
                          gap);
        }
        if (why != nullptr) *why = text;
        return false;
    }
    for (int k = 0; k < o.rel.orbits; ++k) {
        int owner = o.rel.closes_on[k].orbit;
        point_period[k] = cycle_point_period(o, pts, owner);
    }
    return true;
}
