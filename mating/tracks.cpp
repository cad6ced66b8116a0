#include "mating/tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/complex.h"

namespace {

constexpr double kThinSpacing = 1e-4;
constexpr double kNearCritical = 1e-3;
constexpr double kDegreesPerRadian = 57.29577951308232;

// cos of the angle between u and the reference put in u's chart.
double branch_cosine(SpherePoint u, SpherePoint ref) {
    double nu = c_abs2(u.u), nr = c_abs2(ref.u);
    const double near = kNearCritical * kNearCritical;
    if (nu < near || nr < near) return 1;
    double dot = ref.chart == u.chart ? u.u.x * ref.u.x + u.u.y * ref.u.y
                                      : u.u.x * ref.u.x - u.u.y * ref.u.y;
    return dot / std::sqrt(nu * nr);
}

// chordal(a, b) < e, without the square root and the division.
bool chordal_below(SpherePoint a, SpherePoint b, double e) {
    complex x1, y1, x2, y2;
    sphere_homogeneous(a, &x1, &y1);
    sphere_homogeneous(b, &x2, &y2);
    double cross = c_abs2(c_sub(c_mul(x1, y2), c_mul(x2, y1)));
    return cross < e * e * (c_abs2(x1) + c_abs2(y1)) * (c_abs2(x2) + c_abs2(y2));
}

bool finite(SpherePoint p) {
    return std::isfinite(p.u.x) && std::isfinite(p.u.y);
}

}  // namespace

Tracks::Tracks(const MarkedPoints &side1, const MarkedPoints &side2, double radius, int nodes)
    : side1_(static_cast<int>(side1.z.size())),
      count_(static_cast<int>(side1.z.size() + side2.z.size())) {
    for (int s : side1.succ) succ_.push_back(s);
    for (int s : side2.succ) succ_.push_back(side1_ + s);
    path_.reserve(static_cast<size_t>(nodes + 1) * count_);
    for (int j = 0; j <= nodes; ++j) {
        double s = std::pow(radius, 1.0 - j / (2.0 * nodes));
        for (complex z : side1.z) path_.push_back({c_scale(z, 1 / s), 1});
        for (complex w : side2.z) path_.push_back({c_scale(w, 1 / s), 2});
    }
}

bool Tracks::pullback() {
    const size_t n = static_cast<size_t>(count_);
    const size_t configs = path_.size() / n;
    next_.resize(path_.size());
    bool ok = true;
    for (size_t j = 0; j < configs; ++j) {
        const SpherePoint *old = &path_[j * n];
        const SpherePoint *ref = j == 0 ? &path_[(configs - 1) * n] : &next_[(j - 1) * n];
        SpherePoint *made = &next_[j * n];
        QuadraticMap m = normal_form_map(old[0], old[side1_]);
        for (size_t k = 0; k < n; ++k) {
            made[k] = nearest_preimage(m, old[succ_[k]], ref[k]);
            min_cosine_ = std::min(min_cosine_, branch_cosine(made[k], ref[k]));
            if (!finite(made[k])) ok = false;
        }
    }
    path_.swap(next_);
    ++pullbacks_;
    if (ok) thin();
    return ok;
}

void Tracks::thin() {
    // Halve the path as often as its spacing allows: after a halving the
    // spacing is about twice what it was, and is measured again.
    while (thin_once()) {}
}

bool Tracks::thin_once() {
    const size_t n = static_cast<size_t>(count_);
    const size_t configs = path_.size() / n;
    if (configs <= 2) return false;
    // From the end, where the path is glued at the smallest radii and its
    // steps are longest: a path that is not yet thin fails at once.
    for (size_t j = configs - 1; j >= 1; --j) {
        for (size_t k = 0; k < n; ++k) {
            if (!chordal_below(path_[j * n + k], path_[(j - 1) * n + k], kThinSpacing))
                return false;
        }
    }
    size_t kept = 1;  // configuration 0 stays where it is
    for (size_t j = 2; j < configs; j += 2, ++kept) {
        std::copy_n(&path_[j * n], n, &path_[kept * n]);
    }
    if ((configs - 1) % 2 != 0) {
        std::copy_n(&path_[(configs - 1) * n], n, &path_[kept * n]);
        ++kept;
    }
    path_.resize(kept * n);
    return true;
}

double Tracks::max_branch_angle() const {
    return std::acos(std::max(-1.0, std::min(1.0, min_cosine_))) * kDegreesPerRadian;
}
