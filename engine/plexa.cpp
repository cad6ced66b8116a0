#include "engine/plexa.h"

#include <cstring>

#include "engine/complex.h"
#include "engine/exact_int.h"
#include "engine/fraction.h"
#include "engine/goingson.h"

plexa sp;
plexa sp1;

namespace {

void null_slots(plexa *p) {
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxOrbit; ++i) p->rays[k][i] = nullptr;
        p->pivotray[k] = nullptr;
    }
}

// The next angle of orbit k: deg * num[k][i-1] mod den[k], exact.
long orbit_step(const plexa *p, int k, int i) {
    return mul_mod(p->deg, p->num[k][i - 1], p->den[k]);
}

// First orbit: 1 when it closed, 0 when it ran past index 299.
int close_first_orbit(plexa *p) {
    for (int i = 2;; ++i) {
        if (i >= kMaxOrbit) return 0;
        p->num[0][i] = orbit_step(p, 0, i);
        for (int j = 0; j < i; ++j) {
            if (p->num[0][j] == p->num[0][i]) {
                p->pivot[0] = j;
                p->length[0] = i;
                return 1;
            }
        }
    }
}

// Second orbit, which may close on a leg of the first.
int close_second_orbit(plexa *p) {
    for (int i = 2;; ++i) {
        if (i >= kMaxOrbit) return 0;
        p->num[1][i] = orbit_step(p, 1, i);
        p->Second_Hits_First = 0;
        for (int j = 0; j < p->length[0]; ++j) {
            if (same_fraction(p->num[1][i], p->den[1], p->num[0][j], p->den[0])) {
                goingson_append("\n Second orbit hits first !");
                p->Second_Hits_First = 1;
                p->pivot[1] = j;
                p->length[1] = i;
                return 1;
            }
        }
        for (int j = 0; j < i; ++j) {
            if (p->num[1][j] == p->num[1][i]) {
                p->pivot[1] = j;
                p->length[1] = i;
                return 1;
            }
        }
    }
}

void append_separator(int i) {
    if (i == 0)
        goingson_append("(");
    else if (i == 2)
        goingson_append("), ");
    else
        goingson_append(", ");
}

void append_pivot_mark(const plexa *p, int k, int i) {
    if (p->Second_Hits_First && p->Num_Crit_Pts == 2) {
        if (k != 0) return;
        if (i == p->pivot[1]) goingson_append("Pivot1=");
        if (i == p->pivot[0]) goingson_append("Pivot0=");
    } else if (i == p->pivot[k]) {
        goingson_append(" Pivot=");
    }
}

void append_angle(long n, long dn) {
    reduce_fraction(&n, &dn);
    goingson_printf("%ld/%ld", n, dn);
}

void list_orbit(const plexa *p, int k) {
    goingson_printf("\nOrbit %d:\n", k);
    for (int i = 0; i < p->length[k]; ++i) {
        append_separator(i);
        append_pivot_mark(p, k, i);
        append_angle(p->num[k][i], p->den[k]);
    }
    if (p->length[k] == 2) goingson_append(")");
}

// Builds the initial legs of orbit k; false if one could not be allocated.
bool build_orbit_legs(plexa *p, int k) {
    for (int i = 0; i < p->length[k]; ++i) {
        p->rays[k][i] = make_initial_leg(p->num[k][i], p->den[k]);
        if (p->rays[k][i] == nullptr) return false;
        check_ray(p->rays[k][i]);
    }
    return true;
}

void append_summary(const plexa *p, long num11, long num12) {
    long pv = p->pivot[0];
    long len = p->length[0];
    long preperiodic, periodic;
    if (num11 != num12) {
        preperiodic = pv;
        periodic = len - pv;
    } else if (pv == 0 || pv == 1) {
        preperiodic = pv;
        periodic = len - pv - 1;
    } else {
        preperiodic = pv - 1;
        periodic = len - pv;
    }
    goingson_append("\n\n");
    if (p->Num_Crit_Pts > 1) goingson_append("Two orbits in the ");
    goingson_printf("plexa with %ld preperiodic and %ld periodic legs", preperiodic, periodic);
    if (p->Num_Crit_Pts > 1) {
        goingson_printf("\n second plexa has %ld preperiodic and %ld periodic legs", p->pivot[1],
                        p->length[1] - p->pivot[1]);
    }
}

}  // namespace

ray *make_initial_leg(long num, long den) {
    double theta = (static_cast<double>(num) * kTwoPi) / static_cast<double>(den);
    ray *leg = alloc_ray(30);
    if (leg == nullptr) {
        report_out_of_memory();
        return nullptr;
    }
    int i = 0;
    for (node *n = leg->ray; n != nullptr; n = n->next, ++i) {
        n->node = polar(1.0 + (i / 30.0) * 999.0, theta);
    }
    return leg;
}

void plexa_init(plexa *p, long deg, long num11, long num12, long den1, long num21, long num22,
                long den2) {
    null_slots(p);
    p->deg = static_cast<int>(deg);
    p->num[0][0] = num11;
    p->num[0][1] = num12;
    p->den[0] = den1;
    p->num[1][0] = num21;
    p->num[1][1] = num22;
    p->den[1] = den2;
    p->length[0] = 0;
    p->length[1] = 0;
    if (!close_first_orbit(p)) {
        p->length[0] = 0;
        goingson_append("\n ORBIT TOO LONG ");
        return;
    }
    if (p->Num_Crit_Pts > 1 && !close_second_orbit(p)) {
        p->length[0] = 0;
        p->length[1] = 0;
        goingson_append("\n ORBIT TOO LONG ");
        return;
    }
    bool legs_ok = true;
    for (int k = 0; k < plexa_orbits(p); ++k) {
        list_orbit(p, k);
        if (legs_ok) legs_ok = build_orbit_legs(p, k);
        p->crit_value[k] = p->length[k] > 2 ? 2 : static_cast<int>(p->pivot[k]);
    }
    append_summary(p, num11, num12);
    // A plexa has all its legs or none, so nothing downstream meets a
    // half-built orbit.
    if (!legs_ok) free_plexa(p);
}

int plexa_orbits(const plexa *p) {
    if (p->Num_Crit_Pts < 0) return 0;
    return p->Num_Crit_Pts > 2 ? 2 : p->Num_Crit_Pts;
}

void free_plexa(plexa *p) {
    // Slots beyond an orbit's length and pivot copies not made are null (see
    // plexa_init), so every non-null pointer is a leg this plexa owns.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxOrbit; ++i) {
            free_ray(p->rays[k][i]);
            p->rays[k][i] = nullptr;
        }
        free_ray(p->pivotray[k]);
        p->pivotray[k] = nullptr;
        p->length[k] = 0;
    }
}

void plexa_reset_globals() {
    free_plexa(&sp);
    free_plexa(&sp1);
    std::memset(&sp, 0, sizeof sp);
    std::memset(&sp1, 0, sizeof sp1);
}
