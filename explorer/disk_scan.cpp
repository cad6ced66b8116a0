#include "explorer/disk_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "explorer/disk_rows.h"
#include "explorer/distance_estimates.h"
#include "explorer/family_estimate.h"
#include "explorer/marked_rows.h"
#include "explorer/pen.h"
#include "explorer/search_stacks.h"
#include "explorer/view_maps.h"

namespace {

// Moves the raster position to the next unfilled pixel (row order, from the
// last seed on) and queues it as a seed; returns false, with done set and the
// position just past the last row, when no unfilled pixel is left.
bool next_seed(gptr g) {
    kqt_picture &p = g->pict;
    const long w = p.width, pixels = w * w;
    const long from = p.i + 1 + w * p.j;  // the pixel after the last seed
    const void *found = nullptr;
    if (from < pixels)
        found = std::memchr(g->icnt + from, kUnfilled, static_cast<std::size_t>(pixels - from));
    if (found == nullptr) {
        p.i = 0;
        p.j = p.width;
        p.done = 1;
        return false;
    }
    // Column and row by stepping from the last seed rather than by a 64-bit
    // division: seeds lie a few pixels apart, and over a whole scan the row
    // steps add up to the rows of the canvas.
    long col = static_cast<const unsigned char *>(found) - g->icnt - w * p.j;
    int row = p.j;
    for (; col >= w; col -= w) ++row;
    p.i = static_cast<int>(col);
    p.j = row;
    push_search_coord(g, 0, 0, p.i, p.j);
    return true;
}

// The estimate of pixel (i, j) in the record's space: escape index and
// distance in plane units.
inline void estimate_pixel(gptr g, int i, int j, int *n, double *dist) {
    kqt_picture &p = g->pict;
    complex v = {xp2v(g, i), yp2v(g, j)};
    if (!is_quadratic(p.family)) {
        estimate_point(estimate_view(p), v, p.seq, n, dist);
    } else if (p.mode == kParameterSpace) {
        double epsilon = (p.radius + p.radius) / p.width * 0.01;
        setdist_m(&v, p.iterations, p.escape, n, dist, p.seq, epsilon);
    } else {
        setdist_j(p.c.x, p.c.y, v.x, v.y, p.iterations, p.escape, n, dist);
    }
}

void queue_neighbours(gptr g, int sset, int i, int j, int radiusi) {
    // The four pixels of one key go to the same stack.
    const int r = radiusi + 1;
    UnfilledPusher axis(g, sset, search_stack_for(g, sset, r));
    axis.push(i, j + r);
    axis.push(i, j - r);
    axis.push(i + r, j);
    axis.push(i - r, j);
    axis.finish();
    const int rd = static_cast<int>(r / 1.4142135623730951);
    UnfilledPusher diagonal(g, sset, search_stack_for(g, sset, rd));
    diagonal.push(i + rd, j + rd);
    diagonal.push(i + rd, j - rd);
    diagonal.push(i - rd, j + rd);
    diagonal.push(i - rd, j - rd);
    diagonal.finish();
}

// The state byte of class icnt.
unsigned char class_state(int icnt) {
    return static_cast<unsigned char>(icnt % 254);
}

// Clamps columns *i1..*i2 of row j to the canvas; false when none of them is
// on it (or the row is off it).
bool clamp_span(gptr g, int *i1, int *i2, int j) {
    const int w = g->pict.width;
    if (static_cast<unsigned>(j) > static_cast<unsigned>(w - 1)) return false;
    *i1 = std::max(*i1, 0);
    *i2 = std::min(*i2, w - 1);
    return *i1 <= *i2;
}

// Marks the clamped columns with state.
void mark_clamped(gptr g, int i1, int i2, int j, unsigned char state) {
    unsigned char *row = g->icnt + static_cast<long>(g->pict.width) * j;
    if (i1 == i2) {
        row[i1] = state;  // most disks are one pixel: no call for one byte
    } else {
        std::memset(row + i1, state, static_cast<std::size_t>(i2 - i1 + 1));
    }
}

// fill_icnt with the state byte already made.
void mark_span(gptr g, int i1, int i2, int j, unsigned char state) {
    if (clamp_span(g, &i1, &i2, j)) mark_clamped(g, i1, i2, j, state);
}

void span(int x0, int x1, int y) {
    move_to(x0, y);
    line_to_routine(x1, y);
}

// One row of a disk: marked, and drawn through the pen now or noted to be
// painted later.
template <bool kPaintLater>
inline void fill_row(gptr g, int i1, int i2, int j, unsigned char state) {
    if (kPaintLater) {
        if (!clamp_span(g, &i1, &i2, j)) return;
        mark_clamped(g, i1, i2, j, state);
        note_marked(g, i1, i2, j);
    } else {
        mark_span(g, i1, i2, j, state);
        span(i1, i2, j);  // the canvas clips it
    }
}

// fill_disk, drawing now or painting later.  Either way the pen ends as the
// span-by-span drawing leaves it: colour, copy, and the last span's end.
template <bool kPaintLater>
void fill_disk_rows(gptr g, int i, int j, int radius, int icnt) {
    set_forecolor(g->icnt2color[(icnt % 128 + 128) % 128]);
    set_fmode(kRopCopy);
    if (!kPaintLater && radius > 0 && line_to_routine != line_to) {
        // Someone watches the segments (the spool): every span of every
        // octant point, in the midpoint circle's order.
        for_each_octant_point(radius, [&](int x, int y) { lines(g, i, j, x, y, icnt); });
        return;
    }
    // Only the pixels are seen: each row of the disk once, as the union of
    // its spans.  Radius 0 is the one pixel, drawn as a one-point segment;
    // most disks are that, so it takes no detour through the rows.
    const unsigned char state = class_state(icnt);
    if (radius <= 0) {
        fill_row<kPaintLater>(g, i, i, j, state);
        move_to(i, j);
        return;
    }
    octant_end end = for_each_disk_row(radius, [&](int dy, int half) {
        fill_row<kPaintLater>(g, i - half, i + half, j + dy, state);
        if (dy != 0) fill_row<kPaintLater>(g, i - half, i + half, j - dy, state);
    });
    move_to(i + end.y, j + end.x);
}

// step_kqt's body; with kPaintLater the disk is marked and its rows noted.
template <bool kPaintLater>
int one_step(gptr g, PixelEstimates *source) {
    kqt_picture &p = g->pict;
    if (p.done) return 0;
    int sset = 0, i = 0, j = 0;
    if (!pop_search_coord(g, &sset, &i, &j)) return next_seed(g) ? 0 : 1;
    if (g->icnt[i + p.width * j] != kUnfilled) return 0;

    int n = 0;
    double dist = 0.0;
    if (source != nullptr)
        source->estimate(i, j, &n, &dist);
    else
        estimate_pixel(g, i, j, &n, &dist);
    ++p.computed;
    // The other families' views reach farther from their (smaller) sets: an
    // estimate beyond the half-side, still a lower bound of the distance,
    // fills a disk of the half-side instead of marking a lone ink pixel.
    // z^2 + c keeps its rule, and so its pictures.
    if (dist > p.radius && !is_quadratic(p.family)) dist = p.radius;
    if (dist < 0 || dist > p.radius) dist = 0;
    double radiusx = p.width * dist / (p.radius + p.radius);
    // No usable radius (a NaN estimate, or a view of half-side 0): the pixel
    // stays unfilled and the raster scan passes over it.
    if (std::isnan(radiusx)) return 0;
    // dist <= radius bounds radiusx by width / 2; the clamp only guards the
    // cast.
    int radiusi = static_cast<int>(std::min(radiusx, static_cast<double>(p.width)));
    int cls = (p.delta > radiusx || n == p.iterations + 1) ? kNearClass : kFarClass;
    fill_disk_rows<kPaintLater>(g, i, j, radiusi, cls);
    if (radiusx >= p.recur) queue_neighbours(g, sset, i, j, radiusi);
    return 0;
}

template <bool kPaintLater>
long steps_of(gptr g, long steps, PixelEstimates *source) {
    long made = 0;
    while (made < steps && !g->pict.done) {
        one_step<kPaintLater>(g, source);
        ++made;
    }
    return made;
}

// True when every pixel is unfilled: the AND of all states, eight at a time.
bool nothing_filled(const gptr g) {
    const std::size_t pixels = static_cast<std::size_t>(g->pict.width) * g->pict.width;
    std::uint64_t all = ~std::uint64_t{0};
    std::size_t k = 0;
    for (; k + 8 <= pixels; k += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, g->icnt + k, sizeof eight);
        all &= eight;
    }
    for (; k < pixels; ++k) all &= 0xFFFFFFFFFFFFFF00ULL | g->icnt[k];
    return all == ~std::uint64_t{0};
}

// Painting later shows the same pixels only if marking and drawing cover
// the same ones (no surface, or one of the canvas's size) and no routine
// watches the segments.
bool pixels_only(const gptr g) {
    if (line_to_routine != line_to) return false;
    return M_pw == nullptr || (M_pw->width() == g->pict.width && M_pw->height() == g->pict.width);
}

}  // namespace

int step_kqt(gptr g) {
    return one_step<false>(g, nullptr);
}

bool scan_may_paint_later(gptr g) {
    return pixels_only(g) && nothing_filled(g);
}

long scan_steps(gptr g, long steps, bool paint_later) {
    return scan_steps_from(g, steps, paint_later, nullptr);
}

long scan_steps_from(gptr g, long steps, bool paint_later, PixelEstimates *source) {
    if (!paint_later || !pixels_only(g)) return steps_of<false>(g, steps, source);
    long made = steps_of<true>(g, steps, source);
    paint_marked_rows(g);
    return made;
}

void fill_disk(gptr g, int i, int j, int radius, int icnt) {
    fill_disk_rows<false>(g, i, j, radius, icnt);
}

void lines(gptr g, int i, int j, int x, int y, int icnt) {
    const unsigned char state = class_state(icnt);
    mark_span(g, i - x, i + x, j + y, state);
    mark_span(g, i - x, i + x, j - y, state);
    mark_span(g, i - y, i + y, j + x, state);
    mark_span(g, i - y, i + y, j - x, state);
    span(i - x, i + x, j - y);
    span(i - x, i + x, j + y);
    span(i - y, i + y, j - x);
    span(i - y, i + y, j + x);
}

void fill_icnt(gptr g, int i1, int i2, int j, int icnt) {
    mark_span(g, i1, i2, j, class_state(icnt));
}
