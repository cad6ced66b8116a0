// plexa-batch's lifting: a fixed number of lifts, or to a tolerance
// (--until), with or without refinement (--refine), and what the run says
// about it in text and JSON.
#ifndef PLEXAS_TOOLS_BATCH_CONVERGE_H
#define PLEXAS_TOOLS_BATCH_CONVERGE_H

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/converge.h"
#include "commands/lifts.h"
#include "tools/batch_options.h"

struct BatchLifting {
    std::vector<double> changes;  // the change made by each lift
    bool judged = false;          // --until or --refine: `result` holds
    ConvergeResult result;
    bool chords_cross = false;  // a cubic portrait that has no polynomial
    std::string stopped;        // why a bound stopped the lifts early, else empty
};

// Lifts sp as the options say (many_lifts, or converge for --until; then
// refine_after_lifts for --refine after fixed lifts), writing the log lines
// of those commands.  Reads and writes sp, C, A, B, shift.
// `progress` is told of each fixed lift (many_lifts).
BatchLifting batch_lifting(const BatchOptions &options, LiftProgress progress = {});

// Adds the lifting's figures to the run's JSON: "lifts" made, "changes";
// with --until or --refine also "verdict", "reason", "last_change",
// "contraction", "error_bound", and "refinement" (its coefficients, residual,
// period and preperiod only when verified; else its reason); for crossing
// chords "error" with the reason.
void add_lifting_json(nlohmann::json &json, const BatchLifting &lifting, bool cubic);

// What the run writes on stderr about the lifting: that no lift was made
// and the value is the unlifted start (when no refinement was verified), or
// that the chords cross.  Empty otherwise.
std::string lifting_notice(const BatchLifting &lifting);

#endif
