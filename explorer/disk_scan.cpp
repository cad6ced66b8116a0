#include "disk_scan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "distance_estimates.h"
#include "pen.h"
#include "search_stacks.h"
#include "view_maps.h"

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
    const long at = static_cast<const unsigned char *>(found) - g->icnt;
    p.i = static_cast<int>(at % w);
    p.j = static_cast<int>(at / w);
    push_search_coord(g, 0, 0, p.i, p.j);
    return true;
}

// The estimate of pixel (i, j) in the record's space: escape index and
// distance in plane units.
void estimate_pixel(gptr g, int i, int j, int *n, double *dist) {
    kqt_picture &p = g->pict;
    complex v = {xp2v(g, i), yp2v(g, j)};
    if (p.mode == kParameterSpace) {
        double epsilon = (p.radius + p.radius) / p.width * 0.01;
        setdist_m(&v, p.iterations, p.escape, n, dist, p.seq, epsilon);
    } else {
        setdist_j(p.c.x, p.c.y, v.x, v.y, p.iterations, p.escape, n, dist);
    }
}

void queue_neighbours(gptr g, int sset, int i, int j, int radiusi) {
    int r = radiusi + 1;
    push_search_coord(g, sset, r, i, j + r);
    push_search_coord(g, sset, r, i, j - r);
    push_search_coord(g, sset, r, i + r, j);
    push_search_coord(g, sset, r, i - r, j);
    int rd = static_cast<int>(r / 1.4142135623730951);
    push_search_coord(g, sset, rd, i + rd, j + rd);
    push_search_coord(g, sset, rd, i + rd, j - rd);
    push_search_coord(g, sset, rd, i - rd, j + rd);
    push_search_coord(g, sset, rd, i - rd, j - rd);
}

void span(int x0, int x1, int y) {
    move_to(x0, y);
    line_to_routine(x1, y);
}

}  // namespace

int step_kqt(gptr g) {
    kqt_picture &p = g->pict;
    if (p.done) return 0;
    int sset = 0, i = 0, j = 0;
    if (!pop_search_coord(g, &sset, &i, &j)) return next_seed(g) ? 0 : 1;
    if (g->icnt[i + p.width * j] != kUnfilled) return 0;

    int n = 0;
    double dist = 0.0;
    estimate_pixel(g, i, j, &n, &dist);
    ++p.computed;
    if (dist < 0 || dist > p.radius) dist = 0;
    double radiusx = p.width * dist / (p.radius + p.radius);
    // No usable radius (a NaN estimate, or a view of half-side 0): the pixel
    // stays unfilled and the raster scan passes over it.
    if (std::isnan(radiusx)) return 0;
    // dist <= radius bounds radiusx by width / 2; the clamp only guards the
    // cast.
    int radiusi = static_cast<int>(std::min(radiusx, static_cast<double>(p.width)));
    int cls = (p.delta > radiusx || n == p.iterations + 1) ? kNearClass : kFarClass;
    fill_disk(g, i, j, radiusi, cls);
    if (radiusx >= p.recur) queue_neighbours(g, sset, i, j, radiusi);
    return 0;
}

void fill_disk(gptr g, int i, int j, int radius, int icnt) {
    set_forecolor(g->icnt2color[(icnt % 128 + 128) % 128]);
    set_fmode(kRopCopy);
    if (radius <= 0) {
        fill_icnt(g, i, i, j, icnt);
        move_to(i, j);
        line_to_routine(i, j);
        return;
    }
    // Midpoint circle over one octant; lines() mirrors each point into the
    // four spans it bounds.
    int x = 0, y = radius, d = 3 - 2 * radius;
    while (x < y) {
        lines(g, i, j, x, y, icnt);
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            --y;
        }
        ++x;
    }
    if (x == y) lines(g, i, j, x, y, icnt);
}

void lines(gptr g, int i, int j, int x, int y, int icnt) {
    fill_icnt(g, i - x, i + x, j + y, icnt);
    fill_icnt(g, i - x, i + x, j - y, icnt);
    fill_icnt(g, i - y, i + y, j + x, icnt);
    fill_icnt(g, i - y, i + y, j - x, icnt);
    span(i - x, i + x, j - y);
    span(i - x, i + x, j + y);
    span(i - y, i + y, j - x);
    span(i - y, i + y, j + x);
}

void fill_icnt(gptr g, int i1, int i2, int j, int icnt) {
    const int w = g->pict.width;
    if (static_cast<unsigned>(j) > static_cast<unsigned>(w - 1)) return;
    i1 = std::max(i1, 0);
    i2 = std::min(i2, w - 1);
    unsigned char *row = g->icnt + static_cast<long>(w) * j;
    for (int i = i1; i <= i2; ++i) row[i] = static_cast<unsigned char>(icnt % 254);
}
