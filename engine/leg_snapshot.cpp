#include "engine/leg_snapshot.h"

LegSnapshot::LegSnapshot() : copy_(new plexa()) {}

LegSnapshot::~LegSnapshot() {
    release();
}

bool LegSnapshot::take(const plexa *p, long lifts) {
    release();
    plexa *c = copy_.get();
    *c = *p;
    // Null every slot first: a failed copy below leaves only legs this
    // snapshot owns for release to free.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxOrbit; ++i) c->rays[k][i] = nullptr;
        c->pivotray[k] = nullptr;
    }
    for (int k = 0; k < plexa_orbits(p); ++k) {
        for (long i = 0; i < p->length[k]; ++i) {
            if (p->rays[k][i] == nullptr) continue;
            c->rays[k][i] = copy_ray(p->rays[k][i]);
            if (c->rays[k][i] == nullptr) {
                lifts_ = 0;  // so that release frees what was copied
                release();
                return false;
            }
        }
    }
    lifts_ = lifts;
    return true;
}

void LegSnapshot::release() {
    if (!held()) return;
    plexa *c = copy_.get();
    c->big = nullptr;  // p's, not ours
    free_plexa(c);
    lifts_ = -1;
}
