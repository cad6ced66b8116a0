// The plexa: one leg for each angle of the forward orbits of the critical
// angles under t -> deg*t (mod 1), and the two plexas of the program.
#ifndef PLEXAS_ENGINE_PLEXA_H
#define PLEXAS_ENGINE_PLEXA_H

#include <gmpxx.h>

#include <string>
#include <vector>

#include "engine/ray.h"

// Slots per orbit.  Orbits of angles that fit 64 bits keep at most 299 legs
// (index 299 is the last the search looks at); orbits of larger angles take
// up to orbit_leg_limit legs.
constexpr int kMaxOrbit = 2001;
constexpr int kLongOrbitSlots = 300;
constexpr long kMinOrbitLegLimit = 2;
constexpr long kMaxOrbitLegLimit = kMaxOrbit - 1;
// Legs per orbit at most (a setting, start 1000, within the two bounds
// above); for angles that fit 64 bits the limit is also 299.
extern long orbit_leg_limit;

// The exact orbits of a plexa whose angles leave 64 bits: num[k][i] over
// den[k], as plexa.num would hold them.  The plexa's own num[k][i] then hold
// the angle as a dyadic fraction over den[k] = kDyadicDen (big_fraction.h),
// the angle in turns to 2^-63, which is all that lifting, reading off and
// drawing take from it.
struct BigOrbits {
    mpz_class den[2];
    std::vector<mpz_class> num[2];
};

struct plexa {
    long num[2][kMaxOrbit];   // angle numerators of orbit k over den[k]
    long den[2];              // common denominator of orbit k
    long pivot[2];            // index the orbit closes onto (row 0 if the
                              // second orbit hits the first)
    long length[2];           // legs of orbit k; 0 for none
    ray *rays[2][kMaxOrbit];  // rays[k][i] is the leg of num[k][i]/den[k]
    ray *pivotray[2];         // pivot copies made by setABC, or null
    int deg;                  // degree
    int crit_value[2];        // index of the critical-value leg
    int Num_Crit_Pts;         // 1 unicritical, 2 cubic, 0 extra plexa unset
    int Second_Hits_First;    // 1 when orbit 1 lands on orbit 0
    BigOrbits *big;           // owned; null when the angles fit 64 bits
};

extern plexa sp;   // the main plexa
extern plexa sp1;  // the extra plexa

// 30 nodes on the straight ray at angle num/den turns, node i at radius
// 1 + (i/30)*999.  Null (with "OUT OF MEMORY" in the log) if memory runs out.
ray *make_initial_leg(long num, long den);

// Fills the plexa's orbits from the critical angles (num11, num12)/den1 and
// (num21, num22)/den2, writes the listing and summary to the log and builds
// the legs of each critical point below Num_Crit_Pts (set by the caller).
// Sets deg.  Orbit arithmetic is exact in 64 bits.  Slots and pivot copies are
// nulled first, so a plexa left without legs ("ORBIT TOO LONG", memory) has
// length 0 and null slots.  The caller releases old legs with free_plexa first.
void plexa_init(plexa *p, long deg, long num11, long num12, long den1, long num21, long num22,
                long den2);

// plexa_init for critical angles of any size: plexa_init itself when all six
// terms fit in a long (the same orbits, listing and legs), otherwise the same
// orbits computed exactly with GMP into p->big, listed in full, with the
// legs at the angles' dyadic approximations.
void plexa_init_big(plexa *p, long deg, const mpz_class &num11, const mpz_class &num12,
                    const mpz_class &den1, const mpz_class &num21, const mpz_class &num22,
                    const mpz_class &den2);

// The angle of leg i of row k in lowest terms, "num/den", exact for both
// forms (the text the orbit listing shows).
std::string plexa_angle_text(const plexa *p, int k, long i);
// True when leg i1 of row k1 and leg i2 of row k2 have the same angle, exact.
bool plexa_same_angle(const plexa *p, int k1, long i1, int k2, long i2);

// Releases all legs, pivot copies and the exact orbits; afterwards lengths are 0 and every slot
// null.  Follows no null slot.
void free_plexa(plexa *p);

// The orbits that carry legs: Num_Crit_Pts clamped to the two rows.
int plexa_orbits(const plexa *p);

// Releases both plexas and zeroes them; orbit_leg_limit back to 1000.
void plexa_reset_globals();

#endif
