// LIFT and Many Lifts: steps of Thurston's algorithm on the main plexa.
#ifndef PLEXAS_COMMANDS_LIFTS_H
#define PLEXAS_COMMANDS_LIFTS_H

#include <vector>

// "LIFT": one step (lift_and_read_off), then the coefficients to the log
// (dispABC).  Reads and writes sp, C, A, B, shift.
void lift_once();

// "Many Lifts": a new log line, `count` steps each followed by ".", then the
// coefficients (dispABC).  Returns how far each step moved the polynomial:
// |C - C0| for one critical point, sqrt(|A - A0|^2 + |B - B0|^2) for two.
// `after_step`, if not null, is told the steps made so far after each one;
// when it returns false the lifting stops there (the log then says after how
// many steps, before the coefficients).
std::vector<double> many_lifts(long count, bool (*after_step)(long made, long count) = nullptr);

#endif
