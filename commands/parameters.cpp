/*
 * Checks a typed distance before it replaces a setting, and logs what the user should know about
 * it. accept_distance works in stages: refuse unreadable text, refuse values too long to write
 * back, remark on a changed value with a special effect, then store it. A refusal returns before
 * the store, so the old value survives.
 */
#include "commands/parameters.h"

#include <cmath>

#include "commands/lf_text.h"
#include "engine/goingson.h"
#include "engine/ray.h"
#include "engine/strict_number.h"

void accept_distance(const char *text, const std::string &shown, double *setting, const char *label,
                     const char *negative_means) {
    const std::string kept = lf_format(*setting);
    double value = 0.0;
    if (text == nullptr || !parse_strict_real(text, value)) {
        // What a C reader would take as infinite or not a number is told so;
        // every other refused form (hexadecimal, blanks, trailing letters)
        // holds no number a person would read.
        double loose = 0.0;
        const bool infinite = text != nullptr && lf_scan(text, &loose) && !std::isfinite(loose);
        goingson_append(("\n" + std::string(label) + " \"" + shown + "\" " +
                         (infinite ? "is not a finite number" : "holds no number") + "; it stays " +
                         kept)
                            .c_str());
        return;
    }
    if (!lf_fits(value)) {
        // Written with %g because the fixed form is exactly what does not fit.
        goingson_printf("\n%s %g is too large; it stays %s", label, value, kept.c_str());
        return;
    }
    // Accepting the same value again stays silent, so the remarks appear only on a change.
    if (value != *setting) {
        double read_back = 0.0;
        // Writes and rereads the value as the next command would: 1e-7 is shown as 0.000000 and
        // comes back as 0. A negative value gets its own remark first.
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
