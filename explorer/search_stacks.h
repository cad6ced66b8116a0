// The stacks of pixels waiting to be computed, sorted by the size of the disk
// that queued them.
//
// Two sets (0 and 1) of three stacks: stack 0 takes keys up to its maxradius
// (2.0), stack 1 keys up to 10.0, stack 2 every larger key.  Pixels are taken
// from set 1 before set 0 and from stack 2 down to 0, newest first, so big
// empty regions are cleared before thin detail.  Keys are disk radii in
// pixels.  Every function works on the record g given.
//
// The scan pushes and pops once or more for every pixel it computes, so the
// functions are defined here, where the scan's step can inline them.
#ifndef PLEXAS_EXPLORER_SEARCH_STACKS_H
#define PLEXAS_EXPLORER_SEARCH_STACKS_H

#include "explorer/explorer_record.h"

// The stack of set sset that takes `key`: the first of 0 and 1 whose
// maxradius is at least key, else 2.
inline int search_stack_for(gptr g, int sset, int key) {
    const kqt_stack *set = g->pict.stack[sset];
    if (set[0].maxradius >= key) return 0;
    if (set[1].maxradius >= key) return 1;
    return 2;
}

// The entries stack s may hold: maxsize, within the kStackCapacity entries
// its buffer has whatever maxsize says.
inline int stack_capacity(const kqt_stack &s) {
    return s.maxsize < 0 ? 0 : s.maxsize < kStackCapacity ? s.maxsize : kStackCapacity;
}

// Whether a stack of `size` entries that may hold `capacity` takes one more:
// not when full, nor with a size below zero, which no slot answers to.
inline bool stack_has_room(int size, int capacity) {
    return static_cast<unsigned>(size) < static_cast<unsigned>(capacity);
}

// Appends (i, j) to stack snum of set sset unless it is full.
inline void push_search_coord1(gptr g, int sset, int snum, int i, int j) {
    kqt_stack &s = g->pict.stack[sset][snum];
    if (!stack_has_room(s.size, stack_capacity(s))) return;
    s.data[s.size++] = {i, j};
}

// push_search_coord with the stack already chosen, for pixels pushed one
// after another onto stack snum of set sset: each is appended if it is on
// the canvas, unfilled, and the stack is not full.  The stack's fields stay
// in locals between pushes, so a push does not wait to reload the size the
// last one stored; finish() stores the size back.
class UnfilledPusher {
  public:
    UnfilledPusher(gptr g, int sset, int snum)
        : stack_(g->pict.stack[sset][snum]),
          data_(stack_.data),
          icnt_(g->icnt),
          width_(g->pict.width),
          capacity_(stack_capacity(stack_)),
          size_(stack_.size) {}

    void push(int i, int j) {
        // Negative coordinates become huge unsigned values and are rejected too.
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(width_) ||
            static_cast<unsigned>(j) >= static_cast<unsigned>(width_))
            return;
        if (!stack_has_room(size_, capacity_)) return;
        // The entry is written in any case and kept only if the pixel is
        // unfilled: along a fine boundary that test is a coin toss, and a
        // branch on it would be mispredicted as often.  The slot lies above
        // the top, so a dropped entry changes nothing.
        data_[size_] = {i, j};
        size_ += icnt_[i + width_ * j] == kUnfilled;
    }
    void finish() { stack_.size = size_; }

  private:
    kqt_stack &stack_;
    kqt_datum *data_;
    const unsigned char *icnt_;
    int width_;
    int capacity_;
    int size_;
};

// Queues pixel (i, j) in set sset on the first stack whose maxradius is at
// least key.  Silently ignores pixels off the canvas, pixels already filled,
// and pixels for a full stack (the raster scan reaches them later).
inline void push_search_coord(gptr g, int sset, int key, int i, int j) {
    UnfilledPusher stack(g, sset, search_stack_for(g, sset, key));
    stack.push(i, j);
    stack.finish();
}

// Takes the newest entry of stack snum of set sset; returns 1, or 0 if empty
// (or if its size is beyond its buffer).
inline int pop_search_coord1(gptr g, int sset, int snum, int *i, int *j) {
    kqt_stack &s = g->pict.stack[sset][snum];
    if (s.size <= 0 || s.size > kStackCapacity) return 0;
    const kqt_datum &d = s.data[--s.size];
    *i = d.i;
    *j = d.j;
    return 1;
}

// Takes the newest entry of the first non-empty stack (set 1 before 0, stack
// 2 down to 0) into *sset, *i, *j; returns 1, or 0 when every stack is empty.
inline int pop_search_coord(gptr g, int *sset, int *i, int *j) {
    for (int set = kStackSets - 1; set >= 0; --set) {
        for (int snum = kStacksPerSet - 1; snum >= 0; --snum) {
            if (pop_search_coord1(g, set, snum, i, j)) {
                *sset = set;
                return 1;
            }
        }
    }
    return 0;
}

#endif
