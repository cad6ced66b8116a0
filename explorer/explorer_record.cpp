/*
 * Owns the explorer's global record and zoom box, and the memory behind the record. Creation
 * allocates each buffer, sized by the width at that moment, and ends by resetting the scan; a
 * later restart reuses the same buffers and clears only their state. Settings can be copied
 * between records without touching what each one owns. The reset of the globals frees the record
 * and restores the starting values, the allocator included.
 */
#include "explorer/explorer_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "explorer/distance_estimates.h"
#include "explorer/marked_rows.h"

namespace {
constexpr int kStartWidth = 601;
// The zoom box starts as the whole canvas.
constexpr int kStartLeft = 0, kStartTop = 0, kStartRight = kStartWidth - 1;
constexpr int kStartIterations = 126;
void *(*const kStartAlloc)(std::size_t bytes) = std::malloc;
}  // namespace

int left = kStartLeft, top = kStartTop, right = kStartRight;
int width = kStartWidth;
int iterations = kStartIterations;
gptr gp = nullptr;
// A replacement must return memory that std::free accepts, because free_gstruct releases the
// blocks that way.
void *(*gstruct_alloc)(std::size_t bytes) = kStartAlloc;

namespace {

// Never returns null: a failed allocation ends the process with status 1, so callers need no test
// and a half-built record is not cleaned up.
void *checked_alloc(std::size_t bytes, const char *label) {
    void *p = gstruct_alloc(bytes);
    check_for_null(p, label);
    return p;
}

}  // namespace

void check_for_null(const void *p, const char *s) {
    if (p != nullptr) return;
    std::fprintf(stderr, "%s: NULL pointer returned by alloc", s);
    std::exit(1);
}

void restart_scan(gptr g) {
    kqt_picture &p = g->pict;
    p.done = 0;
    p.i = -1;
    p.j = 0;
    p.computed = 0;
    for (auto &set : p.stack) {
        for (kqt_stack &s : set) {
            // Emptying a stack keeps its data block, which is allocated once for kStackCapacity
            // entries.
            s.size = 0;
            s.maxsize = kStackCapacity;
        }
        set[0].maxradius = 2.0;
        set[1].maxradius = 10.0;
    }
    // One byte per pixel, 361,201 for width 601. p.width must stay as it was at creation, since
    // icnt was sized by it.
    std::memset(g->icnt, kUnfilled, static_cast<std::size_t>(p.width) * p.width);
    forget_marked_rows(g);
}

gptr create_gstruct() {
    auto *g = static_cast<gstruct *>(checked_alloc(sizeof(gstruct), "gp"));
    // Fields not assigned below start as zero.
    std::memset(static_cast<void *>(g), 0, sizeof(gstruct));
    kqt_picture &p = g->pict;
    p.width = width;
    p.iterations = iterations;
    p.escape = 20.0;
    p.center = {-0.7, 0.0};
    p.radius = 1.4;
    p.c = {-0.11, 0.6557};
    p.delta = 0.15;
    p.recur = 0.1;
    p.mode = kParameterSpace;
    p.family = quadratic_family();
    p.seq = static_cast<complex *>(checked_alloc(sizeof(complex) * (kMaxIterations + 1), "seq"));
    for (auto &set : p.stack)
        for (kqt_stack &s : set)
            s.data =
                static_cast<kqt_datum *>(checked_alloc(sizeof(kqt_datum) * kStackCapacity, "data"));
    std::size_t pixels = static_cast<std::size_t>(p.width) * p.width;
    g->icnt = static_cast<unsigned char *>(checked_alloc(pixels, "icnt"));
    g->icnt2color = static_cast<short *>(checked_alloc(sizeof(short) * kClassColors, "icnt2color"));
    std::memset(g->icnt2color, 0, sizeof(short) * kClassColors);
    const std::size_t rows = static_cast<std::size_t>(p.width);
    // One block serves both arrays: for 601 rows it holds 1202 ints, and marked_last begins at
    // entry 601. Only marked_first may be freed.
    g->marked_first = static_cast<int *>(checked_alloc(sizeof(int) * 2 * rows, "rows"));
    g->marked_last = g->marked_first + rows;
    // Comes last because it fills icnt, which must be allocated by then.
    restart_scan(g);
    return g;
}

void free_gstruct(gptr g) {
    if (g == nullptr) return;
    std::free(g->pict.seq);
    for (auto &set : g->pict.stack)
        for (kqt_stack &s : set) std::free(s.data);
    std::free(g->icnt);
    std::free(g->icnt2color);
    std::free(g->marked_first);
    std::free(g);
}

// Leaves out width, the scan state and the buffer pointers: a copied pointer would be freed twice,
// and a copied width would no longer fit the target's buffers.
void copy_view_settings(kqt_picture &to, const kqt_picture &from) {
    to.iterations = from.iterations;
    to.escape = from.escape;
    to.center = from.center;
    to.radius = from.radius;
    to.c = from.c;
    to.delta = from.delta;
    to.recur = from.recur;
    to.mode = from.mode;
    to.family = from.family;
}

void explorer_record_reset_globals() {
    free_gstruct(gp);
    // Cleared so that explorer_batch sees no record and creates a new one; other copies of the old
    // pointer are invalid from here on.
    gp = nullptr;
    left = kStartLeft;
    top = kStartTop;
    right = kStartRight;
    width = kStartWidth;
    iterations = kStartIterations;
    gstruct_alloc = kStartAlloc;
}
