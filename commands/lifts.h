// LIFT and Many Lifts: steps of Thurston's algorithm on the main plexa.
#ifndef PLEXAS_COMMANDS_LIFTS_H
#define PLEXAS_COMMANDS_LIFTS_H

#include <string>
#include <vector>

// Lifts of the main plexa since it was last built (build_plexa sets 0):
// what a session must repeat to come back to the same polynomial.
extern long lifts_made;

// Both count their steps in lifts_made.
// "LIFT": one step (lift_and_read_off), then the coefficients to the log
// (dispABC).  Reads and writes sp, C, A, B, shift.
void lift_once();

// Told after each lift of Many Lifts: `done` of `count` lifts made.
// `after_step`, if not null, is told the steps made so far after each one
// (but the last); when it returns false the lifting stops there (a click)
// and the log says after how many steps, before the coefficients.
struct LiftProgress {
    void (*report)(long done, long count, void *context) = nullptr;
    void *context = nullptr;
    bool (*after_step)(long made, long count) = nullptr;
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
