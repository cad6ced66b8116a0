/*
 * Forms one root from modulus and angle, and caches the unit roots that turn it into the others.
 */
#include "engine/unity_roots.h"

#include <cmath>

complex principal_root(complex w, long d) {
    if (d == 2) return principal_sqrt(w);
    if (d == 1) return w;
    if (w.x == 0.0 && w.y == 0.0) return {0.0, 0.0};
    const double dd = static_cast<double>(d);
    // For w = -8 and d = 3 this is modulus 2 at angle pi/3, not the real root -2.
    return polar(std::pow(std::sqrt(w.x * w.x + w.y * w.y), 1.0 / dd), std::atan2(w.y, w.x) / dd);
}

const complex *UnityRoots::of(long d) {
    if (d != degree_ || table_.empty()) {
        const double dd = static_cast<double>(d);
        table_.resize(static_cast<std::size_t>(d));
        for (long k = 0; k < d; ++k) table_[k] = polar(1.0, (static_cast<double>(k) * kTwoPi) / dd);
        degree_ = d;
    }
    return table_.data();
}
