#include "tools/batch_run.h"

#include "tools/batch_converge.h"
#include "tools/batch_pictures.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/cubic_angles.h"
#include "commands/expansion.h"
#include "commands/extra_plexa.h"
#include "commands/lifts.h"
#include "commands/parameters.h"
#include "commands/unicritical_angle.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "explorer/explorer_state.h"

namespace {

// The expansion's digit characters as digit arrays (element 0 the count).
void expansion_digits(const std::string &text, long *digits) {
    digits[0] = static_cast<long>(text.size());
    for (size_t k = 0; k < text.size(); ++k) digits[k + 1] = text[k] - '0';
}

std::string fraction_text(Fraction f) {
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

nlohmann::json complex_json(complex z) {
    return {{"re", z.x}, {"im", z.y}};
}

// The JSON text of j.  Strings the user gave (file names) may hold bytes
// that are not UTF-8; they are shown as U+FFFD rather than stopping the run.
std::string json_text(const nlohmann::json &j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string final_text() {
    char line[200];
    std::string s = "\n\nFinal coefficients:\n";
    auto add = [&](const char *name, complex z) {
        std::snprintf(line, sizeof line, "%s = %.17g %c i %.17g\n", name, z.x, z.y < 0 ? '-' : '+',
                      std::fabs(z.y));
        s += line;
    };
    if (sp.Num_Crit_Pts == 1) {
        add("C", C);
    } else {
        add("A", A);
        add("B", B);
    }
    return s;
}

}  // namespace

int run_batch_to(const BatchOptions &o, std::string &out, std::string &err) {
    explorer_reset_globals();
    use_distances(o.weed, o.fill, o.fill_radius);

    nlohmann::json angles;
    bool legs = false;
    if (o.mode == BatchMode::Cubic) {
        legs = set_cubic_angles(o.cubic);
        for (const Fraction &f : o.cubic) angles.push_back(fraction_text(f));
    } else {
        ExpansionResult taken;
        if (o.mode == BatchMode::Expansion) {
            long leading[kDigitArraySize], repeating[kDigitArraySize];
            expansion_digits(o.leading, leading);
            expansion_digits(o.repeating, repeating);
            taken = take_expansion(leading, repeating, o.degree);
        } else {
            taken.outcome = take_unicritical_angle(o.angle.num, o.angle.den, o.degree);
            taken.angle = {num, den};
        }
        const std::string expansion =
            "plexa-batch: --expansion '" + o.leading + "' '" + o.repeating + "': ";
        if (taken.outcome == AngleOutcome::kNoFraction ||
            taken.outcome == AngleOutcome::kNoExpansion) {
            err = expansion +
                  "no fraction with an expansion of at most 99 digits and a 64-bit "
                  "denominator\n";
            return 2;
        }
        if (taken.outcome == AngleOutcome::kTooLarge) {
            err = expansion + "its denominator " + std::to_string(taken.angle.den) +
                  " is too large for exact orbits in degree " + std::to_string(o.degree) + "\n";
            return 2;
        }
        legs = build_unicritical_plexa();
        angles.push_back(fraction_text({num, den}));
    }
    if (!legs) {
        out = o.json ? json_text({{"error", "ORBIT TOO LONG"}, {"log", goingson_memory()}})
                     : goingson_memory() + "\n";
        return 1;
    }

    const BatchLifting lifting = batch_lifting(o);
    err += lifting_notice(lifting);

    int status = lifting.chords_cross ? 1 : 0;
    nlohmann::json ray_json;
    if (o.ray) {
        const Fraction angle = set_extra_plexa(o.ray_angle.num, o.ray_angle.den);
        complex end = {NAN, NAN};
        long ray_lifts_done = 0;
        for (long k = 0; k < o.ray_lifts && sp1.length[0] > 1; ++k) {
            const RayEnd lifted = lift_extra_plexa(angle);
            if (!lifted.landed) break;
            ++ray_lifts_done;
            end = lifted.end;
        }
        ray_json = {{"angle", fraction_text(angle)}, {"lifts", ray_lifts_done}};
        if (std::isfinite(end.x) && std::isfinite(end.y)) ray_json["end"] = complex_json(end);
        // An extra plexa whose orbit did not close has no legs: the ray asked
        // for was not traced, which the exit status must not hide.
        if (sp1.length[0] == 0) {
            ray_json["error"] = "ORBIT TOO LONG";
            status = 1;
        }
    }

    std::string pictures;
    nlohmann::json julia_json, explorer_json;
    if (!o.julia_file.empty()) {
        std::string report;
        if (!write_julia_picture(o, report, julia_json, err)) return 1;
        pictures += report;
    }
    if (!o.explorer_file.empty()) {
        std::string report;
        if (!write_explorer_picture(o, report, explorer_json, err)) return 1;
        pictures += report;
    }

    if (!o.json) {
        out = goingson_memory() + final_text() + pictures;
        return status;
    }

    nlohmann::json j;
    j["angles"] = angles;
    j["degree"] = o.mode == BatchMode::Cubic ? 3 : o.degree;
    if (sp.Num_Crit_Pts == 1) {
        j["C"] = complex_json(C);
    } else {
        j["A"] = complex_json(A);
        j["B"] = complex_json(B);
    }
    add_lifting_json(j, lifting, sp.Num_Crit_Pts == 2);
    if (o.ray) j["ray"] = ray_json;
    if (!julia_json.is_null()) j["julia"] = julia_json;
    if (!explorer_json.is_null()) j["explorer"] = explorer_json;
    j["log"] = goingson_memory();
    out = json_text(j);
    return status;
}

int run_batch(const BatchOptions &options) {
    std::string out, err;
    int status = run_batch_to(options, out, err);
    std::cout << out << std::flush;
    std::cerr << err << std::flush;
    return status;
}
