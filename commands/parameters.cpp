#include "commands/parameters.h"

#include <cmath>

#include "commands/lf_text.h"
#include "engine/goingson.h"
#include "engine/ray.h"

void accept_distance(const char *text, const std::string &shown, double *setting, const char *label,
                     const char *negative_means) {
    const std::string kept = lf_format(*setting);
    double value = 0.0;
    if (!lf_scan(text, &value)) {
        goingson_printf("\n%s \"%s\" holds no number; it stays %s", label, shown.c_str(),
                        kept.c_str());
        return;
    }
    if (!std::isfinite(value)) {
        goingson_printf("\n%s \"%s\" is not a finite number; it stays %s", label, shown.c_str(),
                        kept.c_str());
        return;
    }
    if (!lf_fits(value)) {
        goingson_printf("\n%s %g is too large; it stays %s", label, value, kept.c_str());
        return;
    }
    if (value != *setting) {
        double read_back = 0.0;
        lf_scan(lf_format(value).c_str(), &read_back);
        if (value < 0.0) {
            goingson_printf("\n%s %s is negative: %s", label, lf_format(value).c_str(),
                            negative_means);
        } else if (value != 0.0 && read_back == 0.0) {
            goingson_printf(
                "\n%s %g is used now, but shown with six decimals as %s,"
                " which the next command reads as zero",
                label, value, lf_format(value).c_str());
        }
    }
    *setting = value;
}

void use_distances(double weed, double fill, double fill_radius) {
    wepsilon = weed;
    fepsilon = fill;
    furad = fill_radius;
}
