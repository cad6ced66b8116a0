// The plexa: one leg for each angle of the forward orbits of the critical
// angles under t -> deg*t (mod 1), and the two plexas of the program.
#ifndef PLEXAS_ENGINE_PLEXA_H
#define PLEXAS_ENGINE_PLEXA_H

#include "engine/ray.h"

constexpr int kMaxOrbit = 300;  // slots per orbit; at most 299 legs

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

// Releases all legs and pivot copies; afterwards lengths are 0 and every slot
// null.  Follows no null slot.
void free_plexa(plexa *p);

// The orbits that carry legs: Num_Crit_Pts clamped to the two rows.
int plexa_orbits(const plexa *p);

// Releases both plexas and zeroes them.
void plexa_reset_globals();

#endif
