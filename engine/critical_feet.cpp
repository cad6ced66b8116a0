/*
 * Overwrites the critical legs' feet with the critical points computed from the current
 * coefficients, so A must already be read off when the cubic case runs.
 */
#include "engine/critical_feet.h"

#include "engine/polynomial.h"

void mend_critical_feet(plexa *p) {
    int orbits = plexa_orbits(p);
    complex w = orbits == 2 ? c_sqrt(c_scale(A, -1.0 / 3.0)) : complex{0.0, 0.0};
    for (int k = 0; k < orbits; ++k) {
        if (p->length[k] < 2) continue;
        for (int j = 0; j < 2; ++j) {
            ray *leg = p->rays[k][j];
            if (leg == nullptr || leg->ray == nullptr) continue;
            complex foot = leg->ray->node;
            // Squared distances suffice for the choice; a tie goes to w.
            bool minus = c_abs2(c_add(foot, w)) < c_abs2(c_sub(foot, w));
            leg->ray->node = minus ? c_neg(w) : w;
        }
    }
}
