// Reading the polynomial off the main plexa sp.
#ifndef PLEXAS_ENGINE_READOFF_H
#define PLEXAS_ENGINE_READOFF_H

// Cube-root branch offset for A that last succeeded; kept across plexas.
extern int shift;

// Makes the pivot copies, sets C (or A and B) from the critical-value feet and
// replaces legs 0 and 1 of each orbit by lifts of the critical-value leg.
// Reads and writes sp, C, A, B, shift.  A plexa without legs (or with a
// missing leg) is left as it is and the coefficients keep their values.
void setABC();
// Appends C, or A and B, with six decimals; bounded by strng (a value too
// large for it is written in %e form).
void dispABC();

void readoff_reset_globals();

#endif
