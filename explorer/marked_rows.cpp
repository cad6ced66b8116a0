#include "explorer/marked_rows.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "explorer/pen.h"
#include "graphics/surface.h"

namespace {

constexpr int kNoneFirst = std::numeric_limits<int>::max();
constexpr int kNoneLast = -1;

// The end of the run of bytes equal to row[from] that starts at from, at most
// `to`.  Runs in a finished picture are tens of pixels long, so eight bytes
// are compared at a time (loaded with memcpy: no alignment is assumed).
int run_end(const unsigned char *row, int from, int to) {
    const unsigned char v = row[from];
    const std::uint64_t eight = 0x0101010101010101ULL * v;
    int k = from + 1;
    while (k + 8 <= to) {
        std::uint64_t word;
        std::memcpy(&word, row + k, sizeof word);
        if (word != eight) break;
        k += 8;
    }
    while (k < to && row[k] == v) ++k;
    return k;
}

void paint_row(gptr g, int j) {
    const unsigned char *row = g->icnt + static_cast<long>(g->pict.width) * j;
    const int last = g->marked_last[j];
    for (int i = g->marked_first[j]; i <= last;) {
        const int end = run_end(row, i, last + 1);
        if (row[i] != kUnfilled) M_pw->rop(i, j, end - i, 1, kRopCopy, g->icnt2color[row[i] % 128]);
        i = end;
    }
}

}  // namespace

void paint_marked_rows(gptr g) {
    for (int j = 0; j < g->pict.width; ++j) {
        if (g->marked_first[j] > g->marked_last[j]) continue;
        if (M_pw != nullptr) paint_row(g, j);
        g->marked_first[j] = kNoneFirst;
        g->marked_last[j] = kNoneLast;
    }
}

void forget_marked_rows(gptr g) {
    for (int j = 0; j < g->pict.width; ++j) {
        g->marked_first[j] = kNoneFirst;
        g->marked_last[j] = kNoneLast;
    }
}
