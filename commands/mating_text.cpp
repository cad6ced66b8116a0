/*
 * Turns a mating's result into text, from single numbers and point names up to the complete log
 * entry. mating_log_text assembles the entry from the smaller functions and leaves early when the
 * status supports no further lines. mating_has_map is the shared test for whether the coefficients
 * mean anything, and it also guards the drawing commands. Nothing here changes the result or any
 * global.
 */
#include "commands/mating_text.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "commands/complex_text.h"

namespace {

// Six decimals, or the exponent form where the fixed form would be too
// long to read.
std::string number_text(double v) {
    char text[64];
    std::snprintf(text, sizeof text, std::fabs(v) >= 1e100 ? "%e" : "%lf", v);
    return text;
}

// The sign of the imaginary part is written apart from its modulus, so 1 - 2i becomes "1.000000 -
// i 2.000000". Passing the number format as a function lets the six-decimal and full-precision
// texts share this layout.
std::string complex_text(complex z, std::string (*part)(double)) {
    // Adding 0 turns a negative zero (as 1/z makes of a real z) into +0.
    const bool below = z.y < 0;
    return part(z.x + 0.0) + (below ? " - i " : " + i ") + part(std::fabs(z.y));
}

// Chart 2 holds 1/z, so its zero is infinity. The comparison is exact: a point merely near
// infinity is printed as a large number.
bool is_infinity(SpherePoint p) {
    return p.chart == 2 && p.u.x == 0 && p.u.y == 0;
}

std::string power_text(int j, const char *point) {
    if (j == 0) return point;
    if (j == 1) return std::string("R(") + point + ")";
    return "R^" + std::to_string(j) + "(" + point + ")";
}

// Index 0 is the critical point 0 and other values mean infinity, matching the order of the sides.
const char *critical_name(int critical) {
    return critical == 0 ? "0" : "inf";
}

std::string sphere_with(SpherePoint p, std::string (*part)(double)) {
    if (is_infinity(p)) return "inf";
    return complex_text(sphere_plane_value(p), part);
}

void add_coefficient(std::string &s, const char *name, complex z) {
    s += "\n";
    s += name;
    s += " = " + complex_text(z, number_text);
}

std::string figure(const char *fmt, double v) {
    char text[64];
    std::snprintf(text, sizeof text, fmt, v);
    return text;
}

}  // namespace

// The side counts from 0 here, while MarkedName counts its sides from 1.
std::string mating_angle_text(const MatingResult &r, int side, long num, long den) {
    const Angle &a = r.side[side].angle;
    // The orbit is made once the angle has been reduced.
    if (r.side[side].orbit.num.empty()) return std::to_string(num) + "/" + std::to_string(den);
    return std::to_string(a.num) + "/" + std::to_string(a.den);
}

std::string marked_name(const MatingResult &r, MarkedName name) {
    // Side 0 belongs to neither polynomial; sides 1 and 2 are shifted down by one to index r.side.
    if (name.side == 0) return "b";
    if (name.index < 0) return critical_name(name.side - 1);
    const MarkedPoints &m = r.side[name.side - 1].points;
    if (name.index >= static_cast<int>(m.angle.size())) return "?";
    // The marked angles of a side share one denominator, so each is reduced for display: 3 over 9
    // becomes 1/3. A numerator of 0 has gcd dn and becomes 0/1.
    long n = m.angle[name.index], dn = m.den;
    const long g = std::gcd(n, dn);
    if (g > 1) {
        n /= g;
        dn /= g;
    }
    return "P" + std::to_string(name.side) + "(" + std::to_string(n) + "/" + std::to_string(dn) +
           ")";
}

// With j = 3, i = 0 and both critical points 0 this gives "R^3(0) = 0".
std::string relation_text(const CriticalRelation &rel) {
    return power_text(rel.j, critical_name(rel.critical)) + " = " +
           power_text(rel.i, critical_name(rel.other));
}

std::string identified_text(const MatingResult &r, const std::vector<MarkedName> &group) {
    std::string s = "{";
    for (size_t k = 0; k < group.size(); ++k) {
        if (k > 0) s += ", ";
        s += marked_name(r, group[k]);
    }
    return s + "}";
}

std::string sphere_text(SpherePoint p) {
    return sphere_with(p, number_text);
}

std::string sphere_text_exact(SpherePoint p) {
    return sphere_with(p, exact_number_text);
}

bool mating_has_map(const MatingResult &r) {
    if (r.status != MatingStatus::converged && r.status != MatingStatus::lattes &&
        r.status != MatingStatus::stopped)
        return false;
    // A run stopped before its first pullback has not computed a map yet.
    if (r.pullbacks == 0 && r.status == MatingStatus::stopped) return false;
    const QuadraticMap &m = r.map;
    // A zero determinant makes numerator and denominator proportional, so R would be constant. The
    // last test also refuses NaN, which fails the comparison with 0, and infinity.
    const complex det = c_sub(c_mul(m.a, m.d), c_mul(m.b, m.c));
    const double size = c_abs(det);
    return size > 0 && std::isfinite(size);
}

std::string mating_log_text(const MatingResult &r, long n1, long d1, long n2, long d2) {
    std::string s = "\n\nMating " + mating_angle_text(r, 0, n1, d1) + " with " +
                    mating_angle_text(r, 1, n2, d2) + ": " + mating_status_name(r.status);
    // Other statuses get no pullback count, only their name and message.
    if (r.status == MatingStatus::converged || r.status == MatingStatus::stopped ||
        r.status == MatingStatus::lattes || r.status == MatingStatus::obstructed) {
        s += " after " + std::to_string(r.pullbacks) +
             (r.pullbacks == 1 ? " pullback" : " pullbacks");
        // An obstructed run shows its count but no error bound, and a bound that is not finite is
        // left out.
        if (r.status != MatingStatus::obstructed && std::isfinite(r.error_bound))
            s += figure(", error bound %.1e", r.error_bound);
    }
    if (!r.message.empty()) s += "\n" + r.message;
    if (!mating_has_map(r)) return s;
    add_coefficient(s, "a", r.map.a);
    add_coefficient(s, "b", r.map.b);
    add_coefficient(s, "c", r.map.c);
    add_coefficient(s, "d", r.map.d);
    s += "\nv1 = R(0) = " + sphere_text(r.v1);
    s += "\nv2 = R(inf) = " + sphere_text(r.v2);
    s += "\nv1 = " + sphere_text_exact(r.v1) + ", v2 = " + sphere_text_exact(r.v2);
    // The lines below describe the finished mating, so a stopped run ends with its last map and
    // critical values.
    if (r.status == MatingStatus::stopped) return s;
    s += "\nRelations: " + relation_text(r.combinatorics.relation[0]) + ", " +
         relation_text(r.combinatorics.relation[1]);
    s += "\nIdentified: ";
    if (r.combinatorics.identified.empty()) s += "none";
    for (size_t k = 0; k < r.combinatorics.identified.size(); ++k) {
        if (k > 0) s += ", ";
        s += identified_text(r, r.combinatorics.identified[k]);
    }
    if (r.polish_verified)
        s += figure("\nResidual of the relations %.1e", r.residual) +
             figure(", the polish moved (v1, v2) by %.1e", r.polish_moved);
    return s;
}
