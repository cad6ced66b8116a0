/*
 * Resets a plexa, has the engine fill it from its critical angles, and reports whether the fill
 * succeeded. The two builders differ only in the integer type of the angles.
 */
#include "commands/plexa_build.h"

#include "commands/lifts.h"

namespace {

// A new main plexa has been lifted no times yet (sessions record the count).
void prepare(plexa *p, int crit_pts, long deg) {
    if (p == &sp) lifts_made = 0;
    free_plexa(p);
    p->Num_Crit_Pts = crit_pts;
    p->deg = static_cast<int>(deg);
}

// A length of 0 marks an orbit without legs, and one such orbit is enough to fail the build.
bool all_orbits_have_legs(const plexa *p) {
    for (int k = 0; k < plexa_orbits(p); ++k)
        if (p->length[k] == 0) return false;
    return true;
}

}  // namespace

bool build_plexa(plexa *p, int crit_pts, long deg, long n11, long n12, long den1, long n21,
                 long n22, long den2) {
    // This must come before plexa_init: it releases the old legs that the new ones replace.
    prepare(p, crit_pts, deg);
    plexa_init(p, deg, n11, n12, den1, n21, n22, den2);
    return all_orbits_have_legs(p);
}

bool build_plexa_big(plexa *p, int crit_pts, long deg, const mpz_class &n11, const mpz_class &n12,
                     const mpz_class &den1, const mpz_class &n21, const mpz_class &n22,
                     const mpz_class &den2) {
    prepare(p, crit_pts, deg);
    plexa_init_big(p, deg, n11, n12, den1, n21, n22, den2);
    return all_orbits_have_legs(p);
}
