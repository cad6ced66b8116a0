#include "engine/lifting.h"

#include <cmath>

#include "engine/cubic_roots.h"
#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "engine/unity_roots.h"

namespace {

// The roots of unity of the current degree; rebuilt only when d changes.
UnityRoots unity_roots;
constexpr long kLargestTabledDegree = 1L << 16;

// c_root(w, d, 0), the root with angle c_arg(w) / d in [0, kTwoPi / d): the
// principal root, turned on by one step when atan2 is negative (c_arg adds
// kTwoPi there).  atan2 is negative below the real axis and on its negative
// half approached from below (w.y == -0 with w.x < 0).
complex first_root(complex w, const complex *unity) {
    complex p = principal_root(w, d);
    const bool below = w.y < 0.0 || (w.y == 0.0 && std::signbit(w.y) && w.x < 0.0);
    return below && d >= 2 ? c_mul(p, unity[1]) : p;
}

// The k = 0 root of z^2 = w, the one with angle in [0, pi), from the
// principal root p: -p when w lies below the real axis (c_arg's angle is
// atan2's plus kTwoPi there), which is exactly when p.y < 0 (principal_sqrt
// gives p.y the sign of w.y, and -0 only with w.x > 0, which is not below).
complex first_of_two(complex p) {
    return p.y < 0.0 ? complex{-p.x, -p.y} : p;
}

// Of the roots p and -p of z^2 = w (p principal), the nearer to b: -p when
// p . b < 0, since |-p - b|^2 - |p - b|^2 = 4 p . b; a tie (or NaN) goes to
// the k = 0 root, and -p only while its distance is below 1e17.
complex nearer_of_two(complex p, complex b) {
    const double dot = p.x * b.x + p.y * b.y;
    if (dot > 0.0) return p;
    const complex minus = {-p.x, -p.y};
    if (dot < 0.0 && c_abs2(c_sub(minus, b)) < 1e17) return minus;
    return first_of_two(p);
}

// The preimages of a leg's nodes under z^2 + C, from the node before the far
// end inward: first every principal square root (independent of each other,
// so they overlap in the processor instead of waiting one for another), then
// the choice of sign, which follows each node from the one outside it.  From
// `last` (the far end) back along prev; `old` walks the old leg likewise; a
// node left without an old one repeats the last preimage.
void lift_nodes_degree_two(node *last, const node *old) {
    long with_old = 0;
    const node *o = old;
    for (node *n = last->prev; n != nullptr && o != nullptr; n = n->prev, o = o->prev) {
        n->node = principal_sqrt(c_sub(o->node, C));
        ++with_old;
    }
    node *made = last;
    for (node *n = last->prev; n != nullptr; n = n->prev) {
        n->node = with_old-- > 0 ? nearer_of_two(n->node, made->node) : made->node;
        made = n;
    }
}

}  // namespace

complex closest_root(complex a, complex b) {
    complex w = c_sub(a, C);
    if (d < 1) {
        // No roots to count: the k = 0 expression as it stands.
        double dd = static_cast<double>(d);
        return polar(std::pow(c_abs(w), 1.0 / dd), c_arg(w) / dd);
    }
    if (d == 2) return nearer_of_two(principal_sqrt(w), b);
    // Candidate k is c_root(w, d, k), formed as the first root times the k-th
    // root of unity: the same point to a few units in the last place, with
    // no sine, cosine, atan2 or pow per candidate.
    // Beyond kLargestTabledDegree the table would outweigh the work: each
    // candidate is then built from its angle.
    const bool tabled = d <= kLargestTabledDegree;
    const complex *unity = tabled ? unity_roots.of(d) : nullptr;
    const complex first = tabled ? first_root(w, unity) : c_root(w, d, 0);
    double best = 1e17;
    complex best_root = first;
    for (long k = 0; k < d; ++k) {
        complex root = k == 0 ? first : tabled ? c_mul(first, unity[k]) : c_root(w, d, k);
        double dist = c_abs2(c_sub(root, b));
        if (dist < best) {
            best = dist;
            best_root = root;
        }
    }
    return best_root;
}

complex closest_root1(complex a, complex b) {
    complex z1, z2, z3;
    cubic_roots(A, c_sub(B, a), &z1, &z2, &z3);
    double d1 = c_abs2(c_sub(z1, b));
    double d2 = c_abs2(c_sub(z2, b));
    double d3 = c_abs2(c_sub(z3, b));
    if (d1 <= d2 && d1 <= d3) return z1;
    if (d2 <= d1 && d2 <= d3) return z2;
    return z3;
}

ray *lift_ray(const ray *leg, long num, long den, int num_crit_pts) {
    if (leg == nullptr || leg->length < 1 || leg->end == nullptr) return nullptr;
    double theta = (static_cast<double>(num) * kTwoPi) / static_cast<double>(den);
    ray *lifted = alloc_ray(leg->length + 1);
    if (lifted == nullptr) {
        report_out_of_memory();
        return nullptr;
    }
    node *made = lifted->end;
    made->node = polar(1000.0, theta);
    const node *old = leg->end;
    if (num_crit_pts == 1 && d == 2) {
        lift_nodes_degree_two(made, old);
        prune_ray(lifted, wepsilon, fepsilon);
        return lifted;
    }
    for (node *n = made->prev; n != nullptr; n = n->prev) {
        // A broken back link in the old leg ends the walk early; the rest of
        // the new leg then repeats the last preimage, which weeding removes.
        n->node = old == nullptr      ? made->node
                  : num_crit_pts == 1 ? closest_root(old->node, made->node)
                                      : closest_root1(old->node, made->node);
        made = n;
        if (old != nullptr) old = old->prev;
    }
    prune_ray(lifted, wepsilon, fepsilon);
    return lifted;
}

namespace {

// Replaces slot *slot by the lift of source, or keeps the old leg when no
// lift could be made.
void replace_by_lift(ray **slot, const ray *source, long num, long den, int ncp) {
    ray *lifted = lift_ray(source, num, den, ncp);
    if (lifted == nullptr) return;
    free_ray(*slot);
    *slot = lifted;
}

}  // namespace

void lift_plexa(plexa *p) {
    LegReportScope report;
    int ncp = p->Num_Crit_Pts;
    for (int k = 0; k < plexa_orbits(p); ++k) {
        long len = p->length[k];
        if (len <= 2) continue;
        if (p->pivotray[k] == nullptr) {
            goingson_printf(
                "\n Orbit %d not lifted: it has no pivot copy "
                "(read the polynomial off first).",
                k);
            continue;
        }
        for (long i = 2; i <= len - 2; ++i) {
            replace_by_lift(&p->rays[k][i], p->rays[k][i + 1], p->num[k][i], p->den[k], ncp);
        }
        replace_by_lift(&p->rays[k][len - 1], p->pivotray[k], p->num[k][len - 1], p->den[k], ncp);
        free_ray(p->pivotray[k]);
        p->pivotray[k] = nullptr;
    }
}

void lift_X_plexa(plexa *p) {
    long len = p->length[0];
    if (len < 2 || p->Num_Crit_Pts < 1) return;
    if (p->pivot[0] < 0 || p->pivot[0] >= len) return;
    const ray *pivot_leg = p->rays[0][p->pivot[0]];
    if (pivot_leg == nullptr) return;
    LegReportScope report;
    free_ray(p->pivotray[0]);
    p->pivotray[0] = copy_ray(pivot_leg);
    if (p->pivotray[0] == nullptr) return;  // out of memory: the old legs stay
    int ncp = sp.Num_Crit_Pts;
    const ray *source = len > 2 ? p->rays[0][2] : p->pivotray[0];
    replace_by_lift(&p->rays[0][0], source, p->num[0][0], p->den[0], ncp);
    replace_by_lift(&p->rays[0][1], source, p->num[0][1], p->den[0], ncp);
    for (long i = 2; i <= len - 2; ++i) {
        replace_by_lift(&p->rays[0][i], p->rays[0][i + 1], p->num[0][i], p->den[0], ncp);
    }
    if (len > 2) {
        replace_by_lift(&p->rays[0][len - 1], p->pivotray[0], p->num[0][len - 1], p->den[0], ncp);
    }
    free_ray(p->pivotray[0]);
    p->pivotray[0] = nullptr;
}
