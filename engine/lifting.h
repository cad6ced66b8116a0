// Lifting legs through the current polynomial: z^d + C for one critical
// point, z^3 + A z + B for two.
#ifndef PLEXAS_ENGINE_LIFTING_H
#define PLEXAS_ENGINE_LIFTING_H

#include "plexa.h"

// The current polynomial (owned here; written by setABC and the explorer).
extern long d;       // degree setting, start 2
extern complex C;    // start (-1, 0)
extern complex A;    // start (0, 0)
extern complex B;    // start (0, 0)

// The solution z of z^d + C = a nearest to b (reads d, C); ties to the lowest k.
complex closest_root(complex a, complex b);
// The solution z of z^3 + A z + B = a nearest to b (reads A, B); ties to z1.
complex closest_root1(complex a, complex b);

// A new leg, one node longer than `leg`, whose far end is polar(1000, angle)
// and whose nodes are the preimages of leg's nodes followed from the far end
// in; then pruned with wepsilon, fepsilon.  Angle num/den in turns.  The given
// leg is untouched.  Null if the given leg is null or memory runs out (the log
// says "OUT OF MEMORY"; nothing leaks).
ray *lift_ray(const ray *leg, long num, long den, int num_crit_pts);

// Replaces legs 2..length[k]-1 of each orbit by lifts, the last one from the
// pivot copy, and releases the pivot copies.  An orbit whose pivot copy is
// missing is left unlifted (with a line in the log); a leg whose lift fails
// for lack of memory keeps its old value.  One log line per call if any leg
// stopped filling at kRayNodeLimit.
void lift_plexa(plexa *p);
// Lifts every leg of the extra plexa through the main plexa's polynomial
// (chosen by sp.Num_Crit_Pts).  A plexa without legs is left alone.
void lift_X_plexa(plexa *p);

void lifting_reset_globals();

#endif
