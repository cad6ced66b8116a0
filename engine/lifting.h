// Lifting legs through the current polynomial: z^d + C for one critical
// point, z^3 + A z + B for two.
#ifndef PLEXAS_ENGINE_LIFTING_H
#define PLEXAS_ENGINE_LIFTING_H

#include "engine/plexa.h"
#include "engine/polynomial.h"

// The solution z of z^d + C = a nearest to b (reads d, C): the candidate
// c_root(a - C, d, k) of least squared distance, ties to the lowest k, and
// k = 0 when none is nearer than 1e17 (or a distance is NaN).
complex closest_root(complex a, complex b);
// The solution z of z^3 + A z + B = a nearest to b (reads A, B), among
// cubic_roots' z1, z2, z3; ties to the lower index (all-NaN distances give z3).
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
// (chosen by sp.Num_Crit_Pts), making and releasing its own pivot copy.  A
// plexa without legs, or whose pivot copy cannot be made, is left alone; a
// leg whose lift fails keeps its old value.  Reports like lift_plexa.
void lift_X_plexa(plexa *p);

#endif
