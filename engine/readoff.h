// Reading the polynomial off the main plexa sp.
#ifndef PLEXAS_ENGINE_READOFF_H
#define PLEXAS_ENGINE_READOFF_H

#include "engine/complex.h"
#include "engine/plexa.h"

// Cube-root branch offset for A that last succeeded; kept across plexas.
extern int shift;

// Makes the pivot copies, sets C (or A and B) from the critical-value feet and
// replaces legs 0 and 1 of each orbit by lifts of the critical-value leg.
// Reads and writes sp, C, A, B, shift.  A plexa without legs (or with a
// missing leg) is left as it is and the coefficients keep their values.
// Short of memory: a critical leg whose lift fails keeps its old value; for
// the cubic, a failed try keeps A, B and the old critical legs.  One
// "OUT OF MEMORY" and at most one fill-limit line per call.
// After installing the critical legs their feet are put exactly on the
// critical points (mend_critical_feet).  When no branch of A passes the
// landing test and the portrait's chords cross, a line saying so follows the
// apology.
void setABC();
// setABC on any plexa: the same reading off, writing C (or A, B) and shift.
void read_off(plexa *p);
// Appends "\nC = %lf + i %lf" (or "- i" with -C.y when C.y < 0) for one
// critical point, "\n\nA = ..." and "\nB = ...\n" for two.  A number whose
// magnitude is 1e100 or more is written with %e instead, so both numbers of a
// line always fit in strng.
void dispABC();

// The landing test of setABC: the two feet differ by less than 0.1 in the
// real part and by less than 0.1 in the imaginary part.
bool same_landing_point(complex a, complex b);

void readoff_reset_globals();

#endif
