#include "commands/extra_plexa.h"

#include <cstdio>
#include <string>

#include "commands/long_angle.h"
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

bool set_extra_plexa_big(const std::string &num_text, const std::string &den_text,
                         BigFraction *angle) {
    BigFraction f;
    if (!parse_angle_terms(num_text, den_text, &f)) return false;
    if (f.den == 0) f.den = 1;
    reduce_big(&f);
    goingson_append(
        ("\nangles are:\n(" + big_fraction_text(f) + ") with deg " + std::to_string(sp.deg))
            .c_str());
    build_plexa_big(&sp1, 1, sp.deg, f.num, f.num, f.den, 0, 0, 1);
    *angle = f;
    return true;
}

RayEnd lift_extra_plexa(const BigFraction &angle) {
    lift_X_plexa(&sp1);
    const node *landing = extra_plexa_landing();
    // The angle's terms may have any length: only the coordinates go
    // through the bounded format.
    const std::string theta = big_fraction_text(angle);
    RayEnd r;
    if (landing == nullptr) {
        goingson_append(("\nThe extra plexa of angle " + theta + " has no legs to lift.").c_str());
        return r;
    }
    r = {true, landing->node};
    char end[300];
    std::snprintf(end, sizeof end, " is (%lf,%lf)", r.end.x, r.end.y);
    goingson_append(("\nEnd of ray with angle " + theta + end).c_str());
    return r;
}

RayEnd lift_extra_plexa(Fraction angle) {
    BigFraction exact;
    exact.num = angle.num;
    exact.den = angle.den;
    return lift_extra_plexa(exact);
}
