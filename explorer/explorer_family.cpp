/*
 * Takes a snapshot of the main plexa's polynomial and derives from it what depends on the family:
 * the starting view, the marked coefficient and the plane's name. The cubic flag is tested before
 * the slice, which has a meaning for the cubic alone.
 */
#include "explorer/explorer_family.h"

#include "engine/plexa.h"
#include "engine/polynomial.h"

bool is_quadratic(const ExplorerFamily &f) {
    return f.cubic == 0 && f.degree <= 2;
}

bool same_kind(const ExplorerFamily &x, const ExplorerFamily &y) {
    if (x.cubic != y.cubic) return false;
    // Two cubics match whatever their slice or coefficients. Otherwise the degrees must be equal,
    // except that 2 and anything below it count as the same.
    return x.cubic != 0 || x.degree == y.degree || (is_quadratic(x) && is_quadratic(y));
}

ExplorerFamily quadratic_family() {
    return {2, 0, kSliceB, {0.0, 0.0}, {0.0, 0.0}};
}

ExplorerFamily polynomial_family(int slice) {
    ExplorerFamily f = quadratic_family();
    f.slice = slice == kSliceA ? kSliceA : kSliceB;
    if (sp.Num_Crit_Pts == 2) {
        f.cubic = 1;
        f.degree = 3;
        // Copies, so a picture keeps its coefficients when the globals A and B change later.
        f.a = A;
        f.b = B;
    } else {
        // A degree below 2 is raised, so d = 0 gives z^2 + c.
        f.degree = d < 2 ? 2 : d;
    }
    return f;
}

void default_view(const ExplorerFamily &f, bool parameter_space, complex *center, double *radius) {
    *center = {0.0, 0.0};
    *radius = 2.0;
    if (!parameter_space) return;
    if (is_quadratic(f)) {
        *center = {-0.7, 0.0};
        *radius = 1.4;
    } else if (f.cubic != 0 && f.slice == kSliceA) {
        *radius = 4.0;
    }
}

complex marked_parameter(const ExplorerFamily &f, complex c) {
    if (f.cubic == 0) return c;
    return f.slice == kSliceA ? f.a : f.b;
}

const char *plane_name(const ExplorerFamily &f, bool parameter_space) {
    if (f.cubic == 0) return "";
    if (!parameter_space) return "Julia set";
    return f.slice == kSliceA ? "B fixed, A varies" : "A fixed, B varies";
}
