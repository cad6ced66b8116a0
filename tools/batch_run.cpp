#include "tools/batch_run.h"

#include "tools/batch_pictures.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/lifting.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/readoff.h"
#include "engine/thurston_step.h"

namespace {

Fraction reduced(long n, long dn) {
    if (dn != 0) n %= dn;
    long g = gcd(n, dn);
    if (g != 0) {
        n /= g;
        dn /= g;
    }
    return {n, dn};
}

long lcm(long a, long b) {
    return a / gcd(a, b) * b;
}

// The unicritical plexa of theta = n/dn: critical angles theta/d and
// (theta + 1)/d, as New 2 builds it.
void build_unicritical(long n, long dn) {
    num = n;
    den = dn;
    free_plexa(&sp);
    sp.Num_Crit_Pts = 1;
    sp.deg = static_cast<int>(d);
    plexa_init(&sp, d, n, n + dn, d * dn, 0, 0, 1);
}

// Reads the expansion's digit characters into the digit arrays and turns them
// into the shortest fraction; false when it has none of a supported size.
bool expansion_fraction(const BatchOptions &o, long &n, long &dn) {
    Leading_Part[0] = static_cast<long>(o.leading.size());
    for (size_t k = 0; k < o.leading.size(); ++k) Leading_Part[k + 1] = o.leading[k] - '0';
    Repeating_Part[0] = static_cast<long>(o.repeating.size());
    for (size_t k = 0; k < o.repeating.size(); ++k) Repeating_Part[k + 1] = o.repeating[k] - '0';
    if (!dec_to_frac(&n, &dn, Leading_Part, Repeating_Part)) return false;
    return frac_to_dec(n, dn, Leading_Part, Repeating_Part) == 1;
}

// The cubic plexa with both angles of each critical point over one
// denominator (their least common multiple).
void build_cubic(const BatchOptions &o) {
    Fraction f[4];
    for (int k = 0; k < 4; ++k) f[k] = reduced(o.cubic[k].num, o.cubic[k].den);
    free_plexa(&sp);
    sp.Num_Crit_Pts = 2;
    d = 3;
    sp.deg = 3;
    goingson_printf("\nangles are:\n(%ld/%ld, %ld/%ld)\n(%ld/%ld, %ld/%ld) ", f[0].num, f[0].den,
                    f[1].num, f[1].den, f[2].num, f[2].den, f[3].num, f[3].den);
    long den1 = lcm(f[0].den, f[1].den), den2 = lcm(f[2].den, f[3].den);
    plexa_init(&sp, 3, f[0].num * (den1 / f[0].den), f[1].num * (den1 / f[1].den), den1,
               f[2].num * (den2 / f[2].den), f[3].num * (den2 / f[3].den), den2);
}

bool orbit_complete() {
    for (int k = 0; k < sp.Num_Crit_Pts; ++k)
        if (sp.length[k] == 0) return false;
    return true;
}

double coefficient_change(complex c0, complex a0, complex b0) {
    if (sp.Num_Crit_Pts == 1) return c_abs(c_sub(C, c0));
    double da = c_abs(c_sub(A, a0)), db = c_abs(c_sub(B, b0));
    return std::sqrt(da * da + db * db);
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
    engine_reset_globals();
    goingson_reset();
    wepsilon = o.weed;
    fepsilon = o.fill;
    furad = o.fill_radius;
    d = o.degree;

    nlohmann::json angles;
    if (o.mode == BatchMode::Cubic) {
        build_cubic(o);
        for (int k = 0; k < 4; ++k)
            angles.push_back(std::to_string(o.cubic[k].num) + "/" + std::to_string(o.cubic[k].den));
    } else {
        long n = o.angle.num, dn = o.angle.den;
        if (o.mode == BatchMode::Expansion && !expansion_fraction(o, n, dn)) {
            err = "plexa-batch: --expansion '" + o.leading + "' '" + o.repeating +
                  "': no fraction with an expansion of at most 99 digits and a 64-bit "
                  "denominator\n";
            return 2;
        }
        // New 2's Set Angles builds the fraction of the digits as it comes
        // (in lowest terms, not reduced modulo 1: 0.(1) stays 1/1); Set
        // Repeating Expansion reduces the typed fraction modulo 1 first.
        Fraction f = o.mode == BatchMode::Expansion ? Fraction{n, dn} : reduced(n, dn);
        // The plexa's angles are num/(d den) and (num + den)/(d den); the
        // orbit arithmetic beyond them is exact in any case (128 bits).
        long sum = 0, plexa_den = 0;
        if (__builtin_add_overflow(f.num, f.den, &sum) ||
            __builtin_mul_overflow(d, f.den, &plexa_den)) {
            err = "plexa-batch: --expansion '" + o.leading + "' '" + o.repeating +
                  "': its denominator " + std::to_string(f.den) +
                  " is too large for exact orbits in degree " + std::to_string(d) + "\n";
            return 2;
        }
        build_unicritical(f.num, f.den);
        angles.push_back(std::to_string(f.num) + "/" + std::to_string(f.den));
    }
    if (!orbit_complete()) {
        out = o.json ? json_text({{"error", "ORBIT TOO LONG"}, {"log", goingson_memory()}})
                     : goingson_memory() + "\n";
        return 1;
    }
    setABC();

    std::vector<double> changes;
    goingson_append("\n");
    for (long k = 0; k < o.lifts; ++k) {
        complex c0 = C, a0 = A, b0 = B;
        lift_and_read_off();
        goingson_append(".");
        changes.push_back(coefficient_change(c0, a0, b0));
    }
    dispABC();

    int status = 0;
    nlohmann::json ray_json;
    if (o.ray) {
        long xn = o.ray_angle.num, xd = o.ray_angle.den;
        long g = gcd(xn, xd);
        if (g != 0) {
            xn /= g;
            xd /= g;
        }
        goingson_printf("\nangles are:\n(%ld/%ld) with deg %d", xn, xd, sp.deg);
        free_plexa(&sp1);
        sp1.Num_Crit_Pts = 1;
        sp1.deg = sp.deg;
        plexa_init(&sp1, sp.deg, xn, xn, xd, 0, 0, 1);
        complex end = {NAN, NAN};
        long ray_lifts_done = 0;
        for (long k = 0; k < o.ray_lifts && sp1.length[0] > 1; ++k) {
            lift_X_plexa(&sp1);
            if (sp1.rays[0][1] == nullptr) break;
            ++ray_lifts_done;
            end = sp1.rays[0][1]->ray->node;
            char line[kStrngSize];
            std::snprintf(line, sizeof line, "\nEnd of ray with angle %ld/%ld is (%lf,%lf)", xn, xd,
                          end.x, end.y);
            goingson_append(line);
        }
        ray_json = {{"angle", std::to_string(xn) + "/" + std::to_string(xd)},
                    {"lifts", ray_lifts_done}};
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
    j["lifts"] = o.lifts;
    if (sp.Num_Crit_Pts == 1) {
        j["C"] = complex_json(C);
    } else {
        j["A"] = complex_json(A);
        j["B"] = complex_json(B);
    }
    j["changes"] = changes;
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
