#include "engine/cubic_roots.h"

namespace {

bool is_zero(complex a) {
    return a.x == 0.0 && a.y == 0.0;
}

complex halve(complex a) {
    return {a.x / 2.0, a.y / 2.0};
}

// Roots of w^3 + A w = 0 when Cardano's u vanishes on both square-root signs
// (A so small that A^3/27 underflows beside B^2/4 == 0): the order is the one
// the general formula gives for a real negative A, sqrt(-A), -sqrt(-A), 0.
void roots_without_constant(complex A, complex *z1, complex *z2, complex *z3) {
    complex s = c_sqrt(c_neg(A));
    *z1 = s;
    *z2 = c_neg(s);
    *z3 = {0.0, 0.0};
}

// sqrt(B^2/4 + A^3/27) - B/2.  When the square root and B/2 nearly cancel,
// the sum is formed as (A^3/27) / (sqrt(B^2/4 + A^3/27) + B/2), the same
// number (the product of the two is A^3/27) without the cancellation; the
// square root itself, and so the root called u, is unchanged.  Formed
// directly, a small A beside B (A = 1e-8, B = 1 + i) gave roots that miss
// the cubic by |B|.
complex cardano_sum(complex root, complex Bo2, complex Ao33) {
    complex sum = c_add(root, Bo2);
    complex other = c_sub(root, Bo2);
    if (c_abs2(sum) >= c_abs2(other)) return sum;
    return c_div(Ao33, other);
}

}  // namespace

void cubic_roots(complex A, complex B, complex *z1, complex *z2, complex *z3) {
    if (A.x == 0.0 && A.y == 0.0) {
        double rho = std::pow(c_abs(B), 0.3333333333333333);
        double theta = c_arg(B) / 3.0 + kPi;
        *z1 = polar(rho, theta);
        *z2 = polar(rho, theta + 2.0943951023931935);
        *z3 = polar(rho, theta + 4.188790204786387);
        return;
    }
    complex Bo2 = {-B.x / 2.0, -B.y / 2.0};
    complex Ao3 = {A.x / 3.0, A.y / 3.0};
    complex mAo3 = c_neg(Ao3);
    const complex sqrm3 = {0.0, 1.7320508075688772};

    complex Bo22 = c_mul(Bo2, Bo2);
    complex Ao33 = c_mul(Ao3, c_mul(Ao3, Ao3));
    complex S = c_add(Bo22, Ao33);
    complex root = c_sqrt(S);
    complex u = c_cbrt(cardano_sum(root, Bo2, Ao33));
    if (is_zero(u)) {
        // A^3/27 underflowed to 0 beside B^2/4.  The other square root
        // gives a u of the same cubic.
        u = c_cbrt(c_sub(Bo2, root));
        if (is_zero(u)) {
            roots_without_constant(A, z1, z2, z3);
            return;
        }
    }
    *z1 = c_add(c_div(mAo3, u), u);
    complex S1 = c_mul(sqrm3, c_add(c_div(Ao3, u), u));
    complex S2 = c_sub(c_div(Ao3, u), u);
    *z2 = halve(c_add(S2, S1));
    *z3 = halve(c_sub(S2, S1));
}
