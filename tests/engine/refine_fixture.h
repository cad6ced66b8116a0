// Plexas of given angles for the refinement tests.
#ifndef PLEXAS_TESTS_ENGINE_REFINE_FIXTURE_H
#define PLEXAS_TESTS_ENGINE_REFINE_FIXTURE_H

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "engine/thurston_step.h"

// The main plexa of z^2 + C for the angle n/dn, read off, lifted `lifts` times.
// Any legs sp held are released first.
inline void start_quadratic(long n, long dn, int lifts = 0) {
    free_plexa(&sp);
    d = 2;
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, n, n + dn, 2 * dn, 0, 0, 1);
    setABC();
    for (int i = 0; i < lifts; ++i) lift_and_read_off();
}

// The main plexa of the cubic with critical angles (a1, a2)/da, (b1, b2)/db.
inline void start_cubic(long a1, long a2, long da, long b1, long b2, long db, int lifts = 0) {
    free_plexa(&sp);
    d = 3;
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, a1, a2, da, b1, b2, db);
    setABC();
    for (int i = 0; i < lifts; ++i) lift_and_read_off();
}

#endif
