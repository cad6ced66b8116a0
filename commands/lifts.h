// LIFT and Many Lifts: steps of Thurston's algorithm on the main plexa.
#ifndef PLEXAS_COMMANDS_LIFTS_H
#define PLEXAS_COMMANDS_LIFTS_H

#include <string>
#include <vector>

// "LIFT": one step (lift_and_read_off), then the coefficients to the log
// (dispABC).  Reads and writes sp, C, A, B, shift.
void lift_once();

// Told after each lift of Many Lifts: `done` of `count` lifts made.
struct LiftProgress {
    void (*report)(long done, long count, void *context) = nullptr;
    void *context = nullptr;
};

// What Many Lifts did: how far each step moved the polynomial (|C - C0| for
// one critical point, sqrt(|A - A0|^2 + |B - B0|^2) for two), one entry a
// lift made, and why it stopped early (empty when all were made).
struct LiftsDone {
    std::vector<double> changes;
    std::string stopped;
};

// "Many Lifts": a new log line, up to `count` steps each followed by ".",
// then the coefficients (dispABC).  The lifts stop early when a bound of
// commands/lift_budget.h is reached, with the line
// "Many Lifts stopped after K of N lifts: REASON; raise Weed Distance." (or
// "... Weed Distance or Fill Distance.") in the log before the coefficients.
LiftsDone many_lifts(long count, LiftProgress progress = {});

#endif
