#include "engine/readoff.h"

#include <cmath>
#include <cstdio>

#include "engine/critical_feet.h"
#include "engine/critical_portrait.h"
#include "engine/goingson.h"
#include "engine/lifting.h"
#include "engine/plexa.h"

namespace {
constexpr int kStartShift = 0;
}  // namespace

int shift = kStartShift;

namespace {

// The leg at index i of the given row, or null when the index is outside
// the orbit.
ray *leg_at(const plexa *p, int row, long i) {
    if (row < 0 || row > 1 || i < 0 || i >= p->length[row] || i >= kMaxOrbit) return nullptr;
    return p->rays[row][i];
}

// Row that holds the pivot leg of orbit k and the critical-value leg of a
// second orbit of two legs that landed on the first.
int pivot_row(const plexa *p, int k) {
    return (k == 1 && p->Second_Hits_First) ? 0 : k;
}
int crit_value_row(const plexa *p, int k) {
    return (k == 1 && p->Second_Hits_First && p->length[1] == 2) ? 0 : k;
}

ray *crit_value_leg(const plexa *p, int k) {
    return leg_at(p, crit_value_row(p, k), p->crit_value[k]);
}

// The leg whose lifts become legs 0 and 1 of orbit k.
ray *critical_source(const plexa *p, int k) {
    return p->length[k] > 2 ? leg_at(p, k, 2) : crit_value_leg(p, k);
}

// Every leg the reading follows exists (none is missing after an "ORBIT TOO
// LONG" or a failed allocation).
bool legs_present(const plexa *p, int orbits) {
    for (int k = 0; k < orbits; ++k) {
        if (p->length[k] < 2) return false;
        if (leg_at(p, pivot_row(p, k), p->pivot[k]) == nullptr) return false;
        if (crit_value_leg(p, k) == nullptr) return false;
        if (critical_source(p, k) == nullptr) return false;
    }
    return true;
}

void make_pivot_copies(plexa *p, int orbits) {
    for (int k = 0; k < orbits; ++k) {
        free_ray(p->pivotray[k]);
        p->pivotray[k] = copy_ray(leg_at(p, pivot_row(p, k), p->pivot[k]));
    }
}

// Replaces legs 0 and 1 of orbit k by the two candidates, which it owns from
// here on; a missing candidate leaves its old leg.
void install_critical_legs(plexa *p, int k, ray *candidate[2]) {
    for (int j = 0; j < 2; ++j) {
        if (candidate[j] == nullptr) continue;
        free_ray(p->rays[k][j]);
        p->rays[k][j] = candidate[j];
        candidate[j] = nullptr;
    }
}

void read_off_unicritical(plexa *p) {
    C = crit_value_leg(p, 0)->ray->node;
    const ray *source = critical_source(p, 0);
    ray *candidate[2];
    for (int j = 0; j < 2; ++j) candidate[j] = lift_ray(source, p->num[0][j], p->den[0], 1);
    install_critical_legs(p, 0, candidate);
    mend_critical_feet(p);
}

bool feet_close(const ray *a, const ray *b) {
    return same_landing_point(a->ray->node, b->ray->node);
}

void release_candidates(ray *candidate[2][2]) {
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            free_ray(candidate[i][j]);
            candidate[i][j] = nullptr;
        }
    }
}

// Lifts the four critical legs through the cubic with the current A; false
// (candidates released) when memory ran out.
bool lift_cubic_candidates(const plexa *p, ray *candidate[2][2]) {
    bool complete = true;
    for (int i = 0; i < 2; ++i) {
        const ray *source = critical_source(p, i);
        for (int j = 0; j < 2; ++j) {
            candidate[i][j] = lift_ray(source, p->num[i][j], p->den[i], 2);
            if (candidate[i][j] == nullptr) complete = false;
        }
    }
    if (!complete) release_candidates(candidate);
    return complete;
}

void apologize() {
    goingson_append("\n I must appologize, Gentle User. ");
    goingson_append(" I Had difficulties lifting the plexa. ");
    goingson_append(" You see, I couldn't find a way to get ");
    goingson_append(" the critical rays to land at the same points, ");
    goingson_append("which is pretty serious. We can continue.. but....");
}

void read_off_cubic(plexa *p) {
    complex cv1 = crit_value_leg(p, 0)->ray->node;
    complex cv2 = crit_value_leg(p, 1)->ray->node;
    complex old_A = A;
    complex old_B = B;
    B = {(cv1.x + cv2.x) * 0.5, (cv1.y + cv2.y) * 0.5};
    complex delta = c_sub(cv2, cv1);
    double r = std::pow(c_abs(delta) * 0.25, 0.6666666666666666) * -3.0;
    double t = (c_arg(delta) / 3.0) * 2;
    ray *candidate[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    for (int k = 0; k < 3; ++k) {
        A = polar(r, (static_cast<double>(shift + k) * kTwoPi) / 3.0 + t);
        if (!lift_cubic_candidates(p, candidate)) {
            // Out of memory: the polynomial and the legs stay as they were.
            A = old_A;
            B = old_B;
            return;
        }
        if (feet_close(candidate[0][0], candidate[0][1]) &&
            feet_close(candidate[1][0], candidate[1][1])) {
            shift += k;
            break;
        }
        if (k < 2) {
            release_candidates(candidate);
        } else {
            apologize();
            if (critical_chords_cross(p))
                goingson_append(
                    "\n The chords of this critical portrait cross: no cubic "
                    "polynomial has it.");
        }
    }
    install_critical_legs(p, 0, candidate[0]);
    install_critical_legs(p, 1, candidate[1]);
    mend_critical_feet(p);
}

// Six decimals, or the exponent form for a value whose fixed form would not
// leave room for the rest of the message in strng.
void format_number(char *out, size_t size, double v) {
    if (std::fabs(v) >= 1e100)
        std::snprintf(out, size, "%e", v);
    else
        std::snprintf(out, size, "%lf", v);
}

// "<lead>%lf + i %lf<tail>", or "- i" with the negated imaginary part when
// it is below zero.
void append_coefficient(const char *lead, complex z, const char *tail) {
    char re[128];
    char im[128];
    format_number(re, sizeof re, z.x);
    bool below = z.y < 0;
    format_number(im, sizeof im, below ? -z.y : z.y);
    goingson_printf("%s%s %s i %s%s", lead, re, below ? "-" : "+", im, tail);
}

}  // namespace

bool same_landing_point(complex a, complex b) {
    return std::fabs(a.x - b.x) < 0.1 && std::fabs(a.y - b.y) < 0.1;
}

void setABC() {
    read_off(&sp);
}

void read_off(plexa *p) {
    int orbits = p->Num_Crit_Pts == 1 ? 1 : p->Num_Crit_Pts == 2 ? 2 : 0;
    if (orbits == 0 || !legs_present(p, orbits)) return;
    LegReportScope report;
    make_pivot_copies(p, orbits);
    if (orbits == 1)
        read_off_unicritical(p);
    else
        read_off_cubic(p);
}

void dispABC() {
    if (sp.Num_Crit_Pts == 2) {
        append_coefficient("\n\nA = ", A, "");
        append_coefficient("\nB = ", B, "\n");
    } else {
        append_coefficient("\nC = ", C, "");
    }
}

void readoff_reset_globals() {
    shift = kStartShift;
}
