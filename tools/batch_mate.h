// plexa-batch --mate: the mating of two quadratic polynomials, without a
// display.
#ifndef PLEXAS_TOOLS_BATCH_MATE_H
#define PLEXAS_TOOLS_BATCH_MATE_H

#include <string>

#include "tools/batch_options.h"

// Mates options.mate_angle[0] with [1] (tolerance mate_until, at most
// mate_max_pullbacks pullbacks), draws R's Julia set to options.julia_file
// when one is given, and writes to `out` the Goings on text (the mating's
// lines) or, with --json, one object: status, message, angles, c1, c2, a,
// b, c, d, v1, v2 ({"re", "im"}, or "inf"), relations, identifications,
// residual, polish_verified, pullbacks, error_bound, rate, and julia.
// Errors go to `err`.  Returns 0 for a map (converged or Lattes), 1 when not
// matable, obstructed, stopped or failed, or when the picture cannot be
// written.  Resets the explorer's, graphics' and the engine's globals first.
int run_mate_batch(const BatchOptions &options, std::string &out, std::string &err);

#endif
