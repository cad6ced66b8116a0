#include "engine/orbit_relations.h"

bool orbit_relations_of(const plexa *p, OrbitRelations *out) {
    int orbits = p->Num_Crit_Pts;
    if (orbits != 1 && orbits != 2) return false;
    if (p->deg < 2 || (orbits == 2 && p->deg != 3)) return false;
    OrbitRelations rel;
    rel.orbits = orbits;
    rel.degree = p->deg;
    for (int k = 0; k < orbits; ++k) {
        long len = p->length[k];
        if (len < 2 || len >= kMaxOrbit) return false;
        for (long i = 0; i < len; ++i)
            if (p->rays[k][i] == nullptr) return false;
        int row = (k == 1 && p->Second_Hits_First) ? 0 : k;
        long pivot = p->pivot[k];
        if (pivot < 0 || pivot >= p->length[row]) return false;
        rel.images[k] = static_cast<int>(len - 2);
        rel.closes_on[k] = {row, pivot <= 1 ? 0 : static_cast<int>(pivot - 1)};
        rel.closes_on_leg[k] = pivot;
    }
    if (orbits == 2) {
        for (long i = 2; i < p->length[0]; ++i)
            for (int j = 0; j < 2; ++j)
                if (plexa_same_angle(p, 0, i, 1, j)) rel.through_other_critical = true;
    }
    *out = rel;
    return true;
}

namespace {

// Index of the first point of orbit k's cycle, for an orbit that closes on
// itself.
int cycle_start(const OrbitRelations &rel, int k) {
    return rel.closes_on[k].index;
}

}  // namespace

int critical_value_preperiod(const OrbitRelations &rel, int k) {
    OrbitPointRef target = rel.closes_on[k];
    if (target.orbit == k) {
        int s = cycle_start(rel, k);
        return s > 1 ? s - 1 : 0;
    }
    // Critical value k reaches the point of orbit 0 after n_k steps; from
    // there it is as far from orbit 0's cycle as that point is.
    int s0 = cycle_start(rel, 0);
    int from_target = s0 > target.index ? s0 - target.index : 0;
    return rel.images[k] + from_target;
}

int critical_value_period(const OrbitRelations &rel, int k) {
    int owner = rel.closes_on[k].orbit;
    return rel.images[owner] + 1 - cycle_start(rel, owner);
}
