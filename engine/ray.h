// Legs: polygonal paths from a foot out to a far end that stands for infinity.
//
// A leg is a doubly linked chain of heap nodes owned by exactly one owner (a
// plexa slot, a pivot copy, or one operation's temporary).  `ray` points at
// the foot, `end` at the far end; following `next` length-1 times from `ray`
// reaches `end`.  The prev of the foot and the next of the far end are null.
// Released nodes are kept, per thread, for the next legs made on that thread
// (up to about a million), so lifting in the steady state takes no node from
// the heap.
#ifndef PLEXAS_ENGINE_RAY_H
#define PLEXAS_ENGINE_RAY_H

#include "engine/complex.h"

struct node {
    complex node;       // position in the plane
    struct node *next;  // one step farther out
    struct node *prev;  // one step farther in
};

struct ray {
    int length;        // number of nodes
    struct node *ray;  // the foot
    struct node *end;  // the far end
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
// leaves the leg untouched.  Filling stops when the leg has kRayNodeLimit
// nodes (weeding goes on; ray_node_limit_hits grows by one) or when a node
// cannot be allocated ("OUT OF MEMORY" in the log).  NaN and infinite
// positions compare false: such nodes are neither weeded nor filled from.
void prune_ray(ray *leg, double e, double fe);
// A new, independent copy; null (with "OUT OF MEMORY" in the log) when the
// memory runs out, or when the given leg is null.
ray *copy_ray(const ray *leg);
// Releases every node and the record; a null leg is ignored.  Reports broken
// links as it walks.
void free_ray(ray *leg);

// Allocates a leg record and `n` nodes (n >= 1; the engine's legs have at
// least 2) linked in order, positions zero; null when memory runs out or n < 1
// (nothing leaks, nothing is written to the log: callers report).
ray *alloc_ray(int n);

// Appends "\n***\nOUT OF MEMORY\n***\n"; inside a LegReportScope only the
// first report of the scope is written.
void report_out_of_memory();

// Groups the reports of one engine operation (a lift of a plexa, a reading
// off): while one is alive, running out of memory is reported once, and when
// the outermost one ends it appends one line
// "\n Fill stopped: a leg reached the limit of 100000 nodes; raise Fill Distance."
// if any prune_ray of the operation stopped filling at kRayNodeLimit.
class LegReportScope {
  public:
    LegReportScope();
    ~LegReportScope();
    LegReportScope(const LegReportScope &) = delete;
    LegReportScope &operator=(const LegReportScope &) = delete;
};

// Allocation-failure hook for tests: when >= 0, that many more node or leg
// record allocations succeed and every later one fails, as if the memory ran
// out.  -1 (the start value) turns the hook off.
extern long ray_alloc_fail_after;

// Puts the pruning settings, the limit counter and the allocation hook back to
// their start values.
void ray_reset_globals();

#endif
