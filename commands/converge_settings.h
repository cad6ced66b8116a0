// Converge's settings, as Set Parameters' "Tolerance:", "Max Lifts:" and
// "Digits:" give them, and the one place their refusals are told.
#ifndef PLEXAS_COMMANDS_CONVERGE_SETTINGS_H
#define PLEXAS_COMMANDS_CONVERGE_SETTINGS_H

#include <string>

extern double converge_tolerance;  // start 1e-10, positive and finite
extern long converge_max_lifts;    // start 100000, 1 .. kMaxLiftCount
// Significant digits Converge gives C (or A and B) to, start 17: double
// precision; above 17 the verified answer is refined in multiple precision.
extern long converge_digits;

// The typed tolerance, read strictly (a positive finite number): true with
// converge_tolerance set; else the setting stays and the log says
// "Tolerance: 'TEXT' is not a positive number; the tolerance stays T."
// (TEXT shown on one line, shortened in the middle).
bool accept_tolerance_text(const std::string &typed);
// True when the text would be taken (nothing changes, nothing is written).
bool tolerance_text_ok(const std::string &typed);
// The typed digits, a whole number kMinDigits .. kMaxDigits: true with
// converge_digits set; else they stay and the log says "Digits: 'TEXT' is
// not a whole number from 1 to 1000; the digits stay N."
bool accept_digits_text(const std::string &typed);

// After a refused tolerance, Converge does not run; the refusal's line ends
// with " Converge did not run.".
void report_converge_not_run();

// Start values.
void converge_settings_reset_globals();

#endif
