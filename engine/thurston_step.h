// One step of Thurston's algorithm on the main plexa.
#ifndef PLEXAS_ENGINE_THURSTON_STEP_H
#define PLEXAS_ENGINE_THURSTON_STEP_H

// lift_plexa(&sp) then setABC(): every leg pulled back once through the
// current polynomial, and the polynomial read off the new legs.  Reads and
// writes sp, C, A, B, shift.  The step is one operation for the log: a node
// limit or an allocation failure met by either half is reported once.
void lift_and_read_off();

#endif
