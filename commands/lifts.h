// LIFT and Many Lifts: steps of Thurston's algorithm on the main plexa.
#ifndef PLEXAS_COMMANDS_LIFTS_H
#define PLEXAS_COMMANDS_LIFTS_H

#include <vector>

// Lifts of the main plexa since it was last built (build_plexa sets 0):
// what a session must repeat to come back to the same polynomial.
extern long lifts_made;

// Both count their steps in lifts_made.
// "LIFT": one step (lift_and_read_off), then the coefficients to the log
// (dispABC).  Reads and writes sp, C, A, B, shift.
void lift_once();

// "Many Lifts": a new log line, `count` steps each followed by ".", then the
// coefficients (dispABC).  Returns how far each step moved the polynomial:
// |C - C0| for one critical point, sqrt(|A - A0|^2 + |B - B0|^2) for two.
std::vector<double> many_lifts(long count);

#endif
