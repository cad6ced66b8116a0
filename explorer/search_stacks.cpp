/*
 * Queues pending pixels on stacks chosen by key and hands them back from the highest set and stack
 * down, newest first.
 */
#include "search_stacks.h"

void push_search_coord(gptr g, int sset, int key, int i, int j) {
    const unsigned w = static_cast<unsigned>(g->pict.width);
    // Negative coordinates become huge unsigned values and are rejected too.
    if (static_cast<unsigned>(i) >= w || static_cast<unsigned>(j) >= w) return;
    if (g->icnt[i + g->pict.width * j] != kUnfilled) return;
    // Stack 2 is the fallback: key 5 fails 2.0 but fits 10.0 and goes to stack 1, while key 11
    // fits neither.
    int snum = 2;
    for (int s = 0; s < 2; ++s) {
        if (g->pict.stack[sset][s].maxradius >= key) {
            snum = s;
            break;
        }
    }
    push_search_coord1(g, sset, snum, i, j);
}

void push_search_coord1(gptr g, int sset, int snum, int i, int j) {
    kqt_stack &s = g->pict.stack[sset][snum];
    // The buffer holds kStackCapacity entries whatever maxsize says.
    if (s.size >= s.maxsize || s.size >= kStackCapacity) return;
    s.data[s.size++] = {i, j};
}

int pop_search_coord1(gptr g, int sset, int snum, int *i, int *j) {
    kqt_stack &s = g->pict.stack[sset][snum];
    if (s.size <= 0) return 0;
    // Popping only lowers the size, so the entry stays readable through d until a later push
    // overwrites its slot.
    const kqt_datum &d = s.data[--s.size];
    *i = d.i;
    *j = d.j;
    return 1;
}

int pop_search_coord(gptr g, int *sset, int *i, int *j) {
    // The search restarts at the top on every call, so newly queued large keys are served before
    // older small ones in the same set.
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
