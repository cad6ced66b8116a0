// plexa-batch beyond 64 bits: angles and expansions of any length, and the
// answer refined to --digits digits.
#ifndef PLEXAS_TOOLS_BATCH_DIGITS_H
#define PLEXAS_TOOLS_BATCH_DIGITS_H

#include <string>

#include <nlohmann/json.hpp>

#include "tools/batch_options.h"

// True when the angle of the options needs the arbitrary-precision path: an
// N/D beyond the windows' range, or an expansion part beyond 99 digits or
// whose fraction leaves 64 bits.
bool needs_long_angle(const BatchOptions &o);

// Builds sp for that angle (take_long_fraction or take_long_expansion),
// adding its "num/den" to `angles`.  0 with *legs set, or 2 with `err`
// written (an expansion too long to take).
int build_long_angle(const BatchOptions &o, nlohmann::json &angles, bool *legs, std::string &err);

// For --digits above 17: lifts on (at most 20000 lifts) until the double
// refinement verifies or the change is below 1e-15, then refines to the
// digits asked for (refine_digits).  Writes the text
// lines and returns the JSON: "digits", "verified", then "C" (or "A", "B")
// as decimal strings, or "reason".  Null JSON for 17 or fewer digits.
nlohmann::json refine_to_digits(const BatchOptions &o, std::string *text);

#endif
