// The stacks of pixels waiting to be computed, sorted by the size of the disk
// that queued them.
//
// Two sets (0 and 1) of three stacks: stack 0 takes keys up to its maxradius
// (2.0), stack 1 keys up to 10.0, stack 2 every larger key.  Pixels are taken
// from set 1 before set 0 and from stack 2 down to 0, newest first, so big
// empty regions are cleared before thin detail.  Keys are disk radii in
// pixels.  Every function works on the record g given.
#ifndef PLEXAS_EXPLORER_SEARCH_STACKS_H
#define PLEXAS_EXPLORER_SEARCH_STACKS_H

#include "explorer_record.h"

// Queues pixel (i, j) in set sset on the first stack whose maxradius is at
// least key.  Silently ignores pixels off the canvas, pixels already filled,
// and pixels for a full stack (the raster scan reaches them later).
void push_search_coord(gptr g, int sset, int key, int i, int j);
// Appends (i, j) to stack snum of set sset unless it is full.
void push_search_coord1(gptr g, int sset, int snum, int i, int j);

// Takes the newest entry of the first non-empty stack (set 1 before 0, stack
// 2 down to 0) into *sset, *i, *j; returns 1, or 0 when every stack is empty.
int pop_search_coord(gptr g, int *sset, int *i, int *j);
// Takes the newest entry of stack snum of set sset; returns 1, or 0 if empty.
int pop_search_coord1(gptr g, int sset, int snum, int *i, int *j);

#endif
