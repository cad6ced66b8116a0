// Running Thurston's algorithm for plexa-batch, without a display.
#ifndef PLEXAS_TOOLS_BATCH_RUN_H
#define PLEXAS_TOOLS_BATCH_RUN_H

#include <string>

#include "tools/batch_options.h"

// Builds the plexa the options describe, lifts it, optionally lifts the
// extra plexa, and writes the result to stdout: the Goings on text as the
// program writes it followed by the final coefficients, or one JSON object.
// Uses and resets the engine's globals.  Returns the exit status: 0, or 1
// when the orbit is too long (the main plexa's: only its log is written; the
// extra plexa's of --ray: everything else is written, and the JSON's "ray"
// holds "error"), or a picture file cannot be written (the results are
// still written, the picture's JSON holds "error" and stderr the reason; the
// other picture is still made), or memory runs out ("OUT OF MEMORY" in the
// log and the JSON's "error", the results so far), or standard output cannot
// be written; 2 for an expansion that has no fraction of the supported size
// (with one line on stderr).  Lifts stop early at the bounds of
// commands/lift_budget.h (the JSON's "lifts_stopped" says why); with
// --progress, or when stderr is a terminal, the lifts made are shown there.
// Standard output and standard error are closed at the end.
int run_batch(const BatchOptions &options);

// The same, with the text written into `out` and errors into `err`; used by
// run_batch and by the tests.
int run_batch_to(const BatchOptions &options, std::string &out, std::string &err);

#endif
