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
    double nu = c_abs(u.u), nr = c_abs(ref.u);
    if (nu < kNearCritical || nr < kNearCritical) return 1;
    double dot = ref.chart == u.chart ? u.u.x * ref.u.x + u.u.y * ref.u.y
                                      : u.u.x * ref.u.x - u.u.y * ref.u.y;
    return dot / (nu * nr);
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
    const size_t n = static_cast<size_t>(count_);
    const size_t configs = path_.size() / n;
    if (configs <= 2) return;
    for (size_t j = 1; j < configs; ++j) {
        for (size_t k = 0; k < n; ++k) {
            if (chordal(path_[j * n + k], path_[(j - 1) * n + k]) >= kThinSpacing) return;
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
}

double Tracks::max_branch_angle() const {
    return std::acos(std::max(-1.0, std::min(1.0, min_cosine_))) * kDegreesPerRadian;
}
