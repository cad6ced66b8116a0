#include "explorer/estimate_lanes.h"

#include <cstring>

#include "explorer/explorer_record.h"

namespace {

// kLanes doubles (or 64-bit masks) as one value; GCC splits the operations
// into whatever vector width the target has.
typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));
typedef long long Mask __attribute__((vector_size(kLanes * sizeof(double))));

bool any(const Mask &m) {
    long long all = 0;
    for (int l = 0; l < kLanes; ++l) all |= m[l];
    return all != 0;
}

void load_points(const complex *points, int count, Lanes *px, Lanes *py) {
    for (int l = 0; l < kLanes; ++l) {
        const complex &p = points[l < count ? l : 0];  // spare lanes repeat the first
        (*px)[l] = p.x;
        (*py)[l] = p.y;
    }
}

// Where each lane escaped: index, value and derivative, written only on the
// rare iterations at which some lane escapes, so they hold no registers.
struct Escapes {
    int at[kLanes];
    double x[kLanes], y[kLanes], dx[kLanes], dy[kLanes];
};

// Records the lanes of `now` as escaped at index k and takes them out of
// *active.
void record_escapes(const Mask &now, Mask *active, int k, const Lanes &x, const Lanes &y,
                    const Lanes &dx, const Lanes &dy, Escapes *e) {
    for (int l = 0; l < kLanes; ++l) {
        if (!now[l]) continue;
        e->at[l] = k;
        e->x[l] = x[l];
        e->y[l] = y[l];
        e->dx[l] = dx[l];
        e->dy[l] = dy[l];
    }
    *active &= ~now;
}

// setdist_m for every lane: the orbit of 0 with d <- 2 z d + 1 alongside, in
// the scalar loop's order of operations.
void parameter_lanes(const LaneView &v, const complex *points, int count, int *n, double *dist,
                     LaneOrbits *w) {
    Lanes cx, cy;
    load_points(points, count, &cx, &cy);
    const Lanes zero = cx - cx;
    Lanes x = zero, y = zero, xx = zero, yy = zero, dx = zero, dy = zero;
    Mask active = (cx == cx) | (cx != cx);  // all lanes
    Mask escaped_at = active & 0;
    std::memcpy(w->x[0].data(), &x, sizeof x);
    std::memcpy(w->y[0].data(), &y, sizeof y);
    // Lanes run on past their escape (their values grow to infinity, which
    // harms nothing); each lane's escape index is kept, and its value and
    // derivative are read back from the stored orbit, so the loop carries
    // no frozen copies.  Whether any lane still runs is asked every few
    // iterations only.
    for (int k = 1; k <= v.iterations; ++k) {
        const Lanes tx = x + x, ty = y + y;
        const Lanes ndx = (tx * dx - ty * dy) + 1.0;
        const Lanes ndy = (tx * dy + ty * dx) + 0.0;
        dx = ndx;
        dy = ndy;
        const Lanes nx = xx - yy + cx;
        y = 2.0 * x * y + cy;
        x = nx;
        std::memcpy(w->x[k].data(), &x, sizeof x);
        std::memcpy(w->y[k].data(), &y, sizeof y);
        std::memcpy(w->dx[k].data(), &dx, sizeof dx);
        std::memcpy(w->dy[k].data(), &dy, sizeof dy);
        xx = x * x;
        yy = y * y;
        const Mask now = active & (xx + yy > v.escape);
        escaped_at = now ? escaped_at - escaped_at + k : escaped_at;
        active &= ~now;
        if ((k & 3) == 0 && !any(active)) break;
    }
    for (int l = 0; l < count; ++l) {
        const int at = static_cast<int>(escaped_at[l]);
        if (at != 0) {
            n[l] = at;
            dist[l] = exterior_estimate({w->x[at][l], w->y[at][l]}, {w->dx[at][l], w->dy[at][l]});
            continue;
        }
        n[l] = v.iterations + 1;
        for (int j = 0; j <= v.iterations; ++j) w->seq[j] = {w->x[j][l], w->y[j][l]};
        dist[l] = interior_estimate(w->seq.data(), v.iterations, points[l], v.epsilon);
    }
}

// setdist_j for every lane: the orbit of z0 with dz <- 2 z dz alongside.
void dynamical_lanes(const LaneView &v, const complex *points, int count, int *n, double *dist) {
    Lanes x, y;
    load_points(points, count, &x, &y);
    const Lanes zero = x - x, cx = zero + v.c.x, cy = zero + v.c.y;
    Lanes dx = zero + 1.0, dy = zero;
    Mask active = (x == x) | (x != x);
    Escapes e;
    for (int l = 0; l < kLanes; ++l) e.at[l] = -1;
    // A start beyond the bound escapes at index 0 with derivative 1.
    record_escapes(active & (x * x + y * y > v.escape), &active, 0, x, y, dx, dy, &e);
    for (int i = 1; i <= v.iterations && any(active); ++i) {
        const Lanes mx = x * dx - y * dy, my = x * dy + y * dx;
        dx = 2.0 * mx;
        dy = 2.0 * my;
        const Lanes nx = (x * x - y * y) + cx;
        y = (x * y + y * x) + cy;
        x = nx;
        const Mask now = active & (x * x + y * y > v.escape);
        if (any(now)) record_escapes(now, &active, i, x, y, dx, dy, &e);
    }
    for (int l = 0; l < count; ++l) {
        if (e.at[l] < 0) {
            n[l] = v.iterations + 1;
            dist[l] = 0.0;
        } else {
            n[l] = e.at[l];
            dist[l] = exterior_estimate({e.x[l], e.y[l]}, {e.dx[l], e.dy[l]});
        }
    }
}

}  // namespace

void LaneOrbits::fit(int iterations, bool lanes) {
    const std::size_t entries = static_cast<std::size_t>(iterations < 0 ? 0 : iterations) + 1;
    if (seq.size() < entries) seq.resize(entries);
    if (!lanes || x.size() >= entries) return;
    for (std::vector<Lane> *v : {&x, &y, &dx, &dy}) v->resize(entries);
}

void estimate_lanes(const LaneView &view, const complex *points, int count, int *n, double *dist,
                    LaneOrbits *work) {
    const bool lanes = is_quadratic(view.family) && view.iterations <= kMostLaneIterations;
    work->fit(view.iterations, lanes);
    if (!lanes) {
        for (int l = 0; l < count; ++l)
            estimate_point(view, points[l], work->seq.data(), &n[l], &dist[l]);
        return;
    }
    if (view.mode == kParameterSpace)
        parameter_lanes(view, points, count, n, dist, work);
    else
        dynamical_lanes(view, points, count, n, dist);
}
