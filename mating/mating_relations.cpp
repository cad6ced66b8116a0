/*
 * Turns a pullback configuration into discrete data by treating marked points that lie close
 * together as one point. Each point gets a group number, and the two critical orbits are then
 * followed through those numbers with each side's succ table, without evaluating the map. The
 * first group met twice closes an orbit and gives its relation, and the groups visited on the way
 * decide the orbifold test.
 */
#include "mating/mating_relations.h"

#include <map>

namespace {

struct Grouping {
    std::vector<MarkedName> names;
    std::vector<int> group;  // group of names[k]
    int groups = 0;
    int side1 = 0, side2 = 0;
    // Index in names of (side, index): b, side 1, side 2, then the
    // critical points 0 (index -1 of side 1) and inf (of side 2).
    int flat(int side, int index) const {
        // Must match the order in which group_points pushes names: with side1 = 3 and side2 = 2,
        // point 1 of side 2 is at 5 and the critical points are at 6 and 7.
        if (index < 0) return 1 + side1 + side2 + (side - 1);
        return side == 0 ? 0 : side == 1 ? 1 + index : 1 + side1 + index;
    }
};

Grouping group_points(const SpherePoint *config, int n1, int n2, double tolerance) {
    Grouping g;
    g.side1 = n1;
    g.side2 = n2;
    std::vector<SpherePoint> pts;
    g.names.push_back({0, 0});
    pts.push_back({{1, 0}, 1});
    for (int k = 0; k < n1 + n2; ++k) {
        g.names.push_back(k < n1 ? MarkedName{1, k} : MarkedName{2, k - n1});
        pts.push_back(config[k]);
    }
    // The critical points, exact, whether marked or not: a critical value
    // may land on the other side's unmarked critical point.
    g.names.push_back({1, -1});
    pts.push_back({{0, 0}, 1});
    g.names.push_back({2, -1});
    pts.push_back({{0, 0}, 2});
    std::vector<SpherePoint> reps;
    // A point joins the first representative within the tolerance and is not compared with other
    // members, so two points of one group may be almost twice the tolerance apart.
    for (const SpherePoint &p : pts) {
        int found = -1;
        for (size_t r = 0; r < reps.size() && found < 0; ++r) {
            if (chordal(p, reps[r]) < tolerance) found = static_cast<int>(r);
        }
        if (found < 0) {
            found = static_cast<int>(reps.size());
            reps.push_back(p);
        }
        g.group.push_back(found);
    }
    g.groups = static_cast<int>(reps.size());
    return g;
}

}  // namespace

MatingCombinatorics mating_combinatorics(const SpherePoint *config, const MarkedPoints &side1,
                                         const MarkedPoints &side2, double tolerance) {
    const int n1 = static_cast<int>(side1.z.size());
    const int n2 = static_cast<int>(side2.z.size());
    Grouping g = group_points(config, n1, n2, tolerance);
    MatingCombinatorics out;
    const MarkedPoints *sides[2] = {&side1, &side2};
    std::map<int, std::vector<MarkedName>> members;
    for (size_t k = 0; k < g.names.size(); ++k) {
        const MarkedName &nm = g.names[k];
        // A marked critical point is named once, by its index.
        if (nm.index < 0 && sides[nm.side - 1]->critical >= 0) continue;
        members[g.group[k]].push_back(nm);
    }
    for (auto &entry : members) {
        if (entry.second.size() > 1) out.identified.push_back(entry.second);
    }
    // Orbits on the groups: infinity (side 2) first, then 0 (side 1).
    std::map<int, std::pair<int, int>> seen;  // group -> (critical, j)
    std::vector<int> postcritical;
    // seen is kept between the passes, so the orbit of 0 may close on a group that the orbit of
    // infinity already visited.
    for (int critical : {1, 0}) {
        const MarkedPoints &m = *sides[critical];
        const int side = critical + 1;
        int start = g.group[g.flat(side, -1)];
        int k = 0;
        int cid = start;
        bool found = false;
        // j counts applications of R, with j = 1 at the critical value. If succ = {1, 2, 0} and
        // point 2 shares infinity's group, j = 3 meets (1, 0), which records R^3(inf) = R^0(inf).
        for (int j = 0; j <= static_cast<int>(m.z.size()) + 1 && !found; ++j) {
            auto hit = seen.find(cid);
            if (hit != seen.end()) {
                out.relation[critical] = {critical, j, hit->second.first, hit->second.second};
                found = true;
                break;
            }
            seen[cid] = {critical, j};
            cid = g.group[g.flat(side, k)];
            // Recorded after the step, so a critical point counts as postcritical only when an
            // orbit lands on it.
            postcritical.push_back(cid);
            k = m.succ[k];
        }
    }
    std::map<int, bool> post;
    for (int p : postcritical) post[p] = true;
    bool critical_marked = false;
    for (int side : {1, 2}) {
        if (post.count(g.group[g.flat(side, -1)])) critical_marked = true;
    }
    out.orbifold_2222 = post.size() == 4 && !critical_marked;
    return out;
}
