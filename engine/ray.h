// Legs: polygonal paths from a foot out to a far end that stands for infinity.
//
// A leg is a doubly linked chain of heap nodes owned by exactly one owner (a
// plexa slot, a pivot copy, or one operation's temporary).  `ray` points at
// the foot, `end` at the far end; following `next` length-1 times from `ray`
// reaches `end`.  The prev of the foot and the next of the far end are null.
#ifndef PLEXAS_ENGINE_RAY_H
#define PLEXAS_ENGINE_RAY_H

#include "complex.h"

struct node {
    complex node;        // position in the plane
    struct node *next;   // one step farther out
    struct node *prev;   // one step farther in
};

struct ray {
    int length;          // number of nodes
    struct node *ray;    // the foot
    struct node *end;    // the far end
};

// Pruning settings (owned here; edited in the Set Parameters window).
extern double wepsilon;  // weed distance, start 0.001
extern double fepsilon;  // fill distance, start 0.0
extern double furad;     // fill upper radius, start 20.0

// Filling never makes a leg longer than this many nodes: a tiny fill distance
// would otherwise ask for billions of nodes.  Each prune_ray that stopped
// filling at the limit increments ray_node_limit_hits.
constexpr int kRayNodeLimit = 100000;
extern long ray_node_limit_hits;

// Appends one message per broken back link, and one if the walk of
// length-1 steps does not end at `end`.  A null leg is ignored.
void check_ray(ray *leg);
// Weeds nodes closer than e to their inner neighbour and, with fe > 0, fills
// gaps longer than fe inside furad, in one pass (reads furad).  e == fe == 0
// leaves the leg untouched.  A node that cannot be allocated ends filling.
void prune_ray(ray *leg, double e, double fe);
// A new, independent copy; null (with "OUT OF MEMORY" in the log) when the
// memory runs out, or when the given leg is null.
ray *copy_ray(const ray *leg);
// Releases every node and the record; a null leg is ignored.  Reports broken
// links as it walks.
void free_ray(ray *leg);

// Allocates a leg record and `n` nodes (n >= 2) linked in order, positions
// zero; null when memory runs out (nothing leaks).
ray *alloc_ray(int n);

// Puts the pruning settings and the limit counter back to their start values.
void ray_reset_globals();

#endif
