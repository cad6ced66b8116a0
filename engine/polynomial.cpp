/*
 * Defines the current polynomial's shared globals and restores them from the same constants that
 * give their start values.
 */
#include "engine/polynomial.h"

namespace {
constexpr long kStartDegree = 2;
constexpr complex kStartC = {-1.0, 0.0};
constexpr complex kStartAB = {0.0, 0.0};
}  // namespace

long d = kStartDegree;
complex C = kStartC;
complex A = kStartAB;
complex B = kStartAB;

void polynomial_reset_globals() {
    d = kStartDegree;
    C = kStartC;
    A = kStartAB;
    B = kStartAB;
}
