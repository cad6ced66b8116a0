// Converge's answer to more digits than a double holds: the verified double
// refinement refined again in multiple precision (refine_digits).
#ifndef PLEXAS_COMMANDS_CONVERGE_DIGITS_H
#define PLEXAS_COMMANDS_CONVERGE_DIGITS_H

#include <string>

#include "engine/converge.h"
#include "engine/refine_digits.h"

// For `digits` above kDoubleDigits (up to kMaxDigits): when Converge's
// result `r` is Verified, refines sp's polynomial from r.refinement to that
// many significant digits; when it converged or reached its lift limit
// unverified, refines from the legs' feet instead (refine_digits); then
// writes one log line from digits_result_line.  Stopped, refused or crossing
// chords: not refined (the line says why).  Reads sp; writes nothing but the log.  For 17 digits or
// fewer: nothing, verified false.
DigitsResult converge_to_digits(const ConvergeResult &r, int digits);

// "\nConverge to N digits: C = ...; verified: ..." (A and B for a cubic)
// with how it was verified (two precisions agreeing, the residual), or
// "\nConverge to N digits: not refined: why."  Never a value that did not
// verify.
std::string digits_result_line(const DigitsResult &d, int digits, bool cubic);

#endif
