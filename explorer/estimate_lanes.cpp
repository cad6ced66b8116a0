#include "explorer/estimate_lanes.h"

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

// setdist_m for every lane: the orbit of 0 with d <- 2 z d + 1 alongside, in
// the scalar loop's order of operations.
void parameter_lanes(const LaneView &v, const complex *points, int count, int *n, double *dist,
                     LaneOrbits *w) {
    Lanes cx, cy;
    load_points(points, count, &cx, &cy);
    const Lanes zero = cx - cx;
    Lanes x = zero, y = zero, xx = zero, yy = zero, dx = zero, dy = zero;
    Lanes ex = zero, ey = zero, edx = zero, edy = zero;
    Mask active = (cx == cx) | (cx != cx);  // all lanes
    Mask escaped_at = active & 0;
    for (int l = 0; l < kLanes; ++l) w->x[0][l] = w->y[0][l] = 0.0;
    int k = 1;
    for (; k <= v.iterations && any(active); ++k) {
        const Lanes tx = x + x, ty = y + y;
        const Lanes ndx = (tx * dx - ty * dy) + 1.0;
        const Lanes ndy = (tx * dy + ty * dx) + 0.0;
        dx = ndx;
        dy = ndy;
        const Lanes nx = xx - yy + cx;
        y = 2.0 * x * y + cy;
        x = nx;
        for (int l = 0; l < kLanes; ++l) {
            w->x[k][l] = x[l];
            w->y[k][l] = y[l];
        }
        xx = x * x;
        yy = y * y;
        const Mask now = active & (xx + yy > v.escape);
        ex = now ? x : ex;
        ey = now ? y : ey;
        edx = now ? dx : edx;
        edy = now ? dy : edy;
        escaped_at = now ? static_cast<Mask>(escaped_at - escaped_at + k) : escaped_at;
        active &= ~now;
    }
    for (int l = 0; l < count; ++l) {
        if (!active[l] && escaped_at[l] != 0) {
            n[l] = static_cast<int>(escaped_at[l]);
            dist[l] = exterior_estimate({ex[l], ey[l]}, {edx[l], edy[l]});
            continue;
        }
        n[l] = v.iterations + 1;
        for (int j = 0; j <= v.iterations; ++j) w->seq[j] = {w->x[j][l], w->y[j][l]};
        dist[l] = interior_estimate(w->seq, v.iterations, points[l], v.epsilon);
    }
}

// setdist_j for every lane: the orbit of z0 with dz <- 2 z dz alongside.
void dynamical_lanes(const LaneView &v, const complex *points, int count, int *n, double *dist) {
    Lanes x, y;
    load_points(points, count, &x, &y);
    const Lanes zero = x - x, cx = zero + v.c.x, cy = zero + v.c.y;
    Lanes dx = zero + 1.0, dy = zero;
    // A start beyond the bound escapes at index 0 with derivative 1.
    Mask active = !(x * x + y * y > v.escape);
    Lanes ex = x, ey = y, edx = dx, edy = dy;
    Mask escaped_at = active & 0;
    for (int i = 1; i <= v.iterations && any(active); ++i) {
        const Lanes mx = x * dx - y * dy, my = x * dy + y * dx;
        dx = 2.0 * mx;
        dy = 2.0 * my;
        const Lanes nx = (x * x - y * y) + cx;
        y = (x * y + y * x) + cy;
        x = nx;
        const Mask now = active & (x * x + y * y > v.escape);
        ex = now ? x : ex;
        ey = now ? y : ey;
        edx = now ? dx : edx;
        edy = now ? dy : edy;
        escaped_at = now ? static_cast<Mask>(escaped_at - escaped_at + i) : escaped_at;
        active &= ~now;
    }
    for (int l = 0; l < count; ++l) {
        if (active[l]) {
            n[l] = v.iterations + 1;
            dist[l] = 0.0;
        } else {
            n[l] = static_cast<int>(escaped_at[l]);
            dist[l] = exterior_estimate({ex[l], ey[l]}, {edx[l], edy[l]});
        }
    }
}

}  // namespace

void estimate_lanes(const LaneView &view, const complex *points, int count, int *n, double *dist,
                    LaneOrbits *work) {
    if (view.mode == kParameterSpace)
        parameter_lanes(view, points, count, n, dist, work);
    else
        dynamical_lanes(view, points, count, n, dist);
}
