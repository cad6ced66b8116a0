// Building a plexa from its critical angles: the one place a plexa is made.
#ifndef PLEXAS_COMMANDS_PLEXA_BUILD_H
#define PLEXAS_COMMANDS_PLEXA_BUILD_H

#include <gmpxx.h>

#include "engine/plexa.h"

// Releases p's legs, sets its Num_Crit_Pts to crit_pts and its degree to deg,
// and fills it from the critical angles (n11, n12)/den1 and (n21, n22)/den2
// (turns), writing the orbit listing to the Goings on log (plexa_init).
// Building sp sets lifts_made to 0.
// True when every orbit below crit_pts has legs (false: "ORBIT TOO LONG" or
// memory, the plexa has none).
bool build_plexa(plexa *p, int crit_pts, long deg, long n11, long n12, long den1, long n21,
                 long n22, long den2);

// The same for critical angles of any size (plexa_init_big).
bool build_plexa_big(plexa *p, int crit_pts, long deg, const mpz_class &n11, const mpz_class &n12,
                     const mpz_class &den1, const mpz_class &n21, const mpz_class &n22,
                     const mpz_class &den2);

#endif
