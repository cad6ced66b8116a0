#include "commands/extra_plexa.h"

#include <cstdio>

#include "commands/plexa_build.h"
#include "engine/goingson.h"
#include "engine/lifting.h"
#include "engine/plexa.h"

namespace {

// The foot of leg 1 of the extra plexa, which approximates the landing point
// of the external ray once the lifts converge; null while the extra plexa
// has no legs.
const node *extra_plexa_landing() {
    if (sp1.Num_Crit_Pts < 1 || sp1.length[0] < 2 || sp1.rays[0][1] == nullptr) return nullptr;
    return sp1.rays[0][1]->ray;
}

}  // namespace

Fraction set_extra_plexa(long n, long dn) {
    if (dn == 0) dn = 1;
    reduce_fraction(&n, &dn);
    goingson_printf("\nangles are:\n(%ld/%ld) with deg %d", n, dn, sp.deg);
    build_plexa(&sp1, 1, sp.deg, n, n, dn, 0, 0, 1);
    return {n, dn};
}

RayEnd lift_extra_plexa(Fraction angle) {
    lift_X_plexa(&sp1);
    const node *landing = extra_plexa_landing();
    char message[300];
    RayEnd r;
    if (landing != nullptr) {
        r = {true, landing->node};
        std::snprintf(message, sizeof message, "\nEnd of ray with angle %ld/%ld is (%lf,%lf)",
                      angle.num, angle.den, r.end.x, r.end.y);
    } else {
        std::snprintf(message, sizeof message,
                      "\nThe extra plexa of angle %ld/%ld has no legs to lift.", angle.num,
                      angle.den);
    }
    goingson_append(message);
    return r;
}
