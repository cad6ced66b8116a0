/*
 * Chooses the distance estimate for a plane point from the record's family and mode, using
 * settings that estimate_view copies out of the record beforehand.
 */
#include "explorer/family_estimate.h"

#include "explorer/cubic_estimates.h"
#include "explorer/distance_estimates.h"
#include "explorer/multibrot_estimates.h"

EstimateView estimate_view(const kqt_picture &p) {
    // For radius 1.4 and width 601 a pixel is 2.8 / 601, about 0.00466, so the tolerance is about
    // 0.0000466.
    return {p.mode, p.iterations, p.escape, (p.radius + p.radius) / p.width * 0.01, p.c, p.family};
}

void estimate_point(const EstimateView &view, complex v, complex *seq, int *n, double *dist) {
    const ExplorerFamily &f = view.family;
    const bool parameter = view.mode == kParameterSpace;
    // Tested first, so the degree counts only for families that are not cubic.
    if (f.cubic != 0) {
        if (parameter)
            setdist_cubic_slice(f.a, f.b, f.slice, v, view.iterations, view.escape, n, dist);
        else
            setdist_cubic_j(f.a, f.b, v, view.iterations, view.escape, n, dist);
    } else if (!is_quadratic(f)) {
        if (parameter)
            setdist_md(v, f.degree, view.iterations, view.escape, n, dist);
        else
            setdist_jd(view.c, f.degree, v, view.iterations, view.escape, n, dist);
    } else if (parameter) {
        setdist_m(&v, view.iterations, view.escape, n, dist, seq, view.epsilon);
    } else {
        setdist_j(view.c.x, view.c.y, v.x, v.y, view.iterations, view.escape, n, dist);
    }
}
