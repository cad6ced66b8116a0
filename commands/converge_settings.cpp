/*
 * Holds Converge's settings and checks the text typed for the tolerance and the digits. Each text
 * is parsed into a local, and the global changes only once every test has passed, so a refused
 * entry leaves the old value in force and logs a line naming it.
 */
#include "commands/converge_settings.h"

#include <cmath>

#include "engine/goingson.h"
#include "engine/refine_digits.h"
#include "engine/shown_text.h"
#include "engine/strict_number.h"

namespace {
// Used by both the initialisers and the reset, so the two agree.
constexpr double kStartTolerance = 1e-10;
constexpr long kStartMaxLifts = 100000;
}  // namespace

double converge_tolerance = kStartTolerance;
long converge_max_lifts = kStartMaxLifts;
long converge_digits = kDoubleDigits;

// The same test as in accept_tolerance_text; the two must change together.
bool tolerance_text_ok(const std::string &typed) {
    double v = 0;
    return parse_strict_real(typed.c_str(), v) && v > 0 && std::isfinite(v);
}

bool accept_tolerance_text(const std::string &typed) {
    double v = 0;
    // v > 0 turns away zero, negatives and NaN; isfinite turns away infinity.
    if (parse_strict_real(typed.c_str(), v) && v > 0 && std::isfinite(v)) {
        converge_tolerance = v;
        return true;
    }
    const std::string line = "\nTolerance: '" + shown_text(typed) +
                             "' is not a positive number; the tolerance stays " +
                             shortest_real_text(converge_tolerance) + ".";
    goingson_append(line.c_str());
    return false;
}

bool accept_digits_text(const std::string &typed) {
    long v = 0;
    if (parse_strict_whole(typed.c_str(), kMinDigits, kMaxDigits, v)) {
        converge_digits = v;
        return true;
    }
    const std::string line = "\nDigits: '" + shown_text(typed) + "' is not a whole number from " +
                             std::to_string(kMinDigits) + " to " + std::to_string(kMaxDigits) +
                             "; the digits stay " + std::to_string(converge_digits) + ".";
    goingson_append(line.c_str());
    return false;
}

void report_converge_not_run() {
    // Starts with a blank and no newline, so it continues the refusal's line and must be logged
    // straight after it.
    goingson_append(" Converge did not run.");
}

void converge_settings_reset_globals() {
    converge_tolerance = kStartTolerance;
    converge_max_lifts = kStartMaxLifts;
    converge_digits = kDoubleDigits;
}
