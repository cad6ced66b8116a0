#include "commands/plexa_build.h"

#include "commands/lifts.h"

bool build_plexa(plexa *p, int crit_pts, long deg, long n11, long n12, long den1, long n21,
                 long n22, long den2) {
    if (p == &sp) lifts_made = 0;
    free_plexa(p);
    p->Num_Crit_Pts = crit_pts;
    p->deg = static_cast<int>(deg);
    plexa_init(p, deg, n11, n12, den1, n21, n22, den2);
    for (int k = 0; k < plexa_orbits(p); ++k)
        if (p->length[k] == 0) return false;
    return true;
}
