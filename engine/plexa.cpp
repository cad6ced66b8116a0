/*
 * Follows the critical angles under multiplication by deg until each orbit repeats, then logs the
 * orbits and builds one straight leg per angle. The loops that close orbits are templates over a
 * row type: LongRows works in the plexa's own longs, BigRows in GMP integers, and fill_plexa runs
 * the same sequence on either. The first orbit has to close before the second, which is compared
 * with its finished row. Num_Crit_Pts must be set before initialising, since it decides how many
 * orbits are followed.
 */
#include "engine/plexa.h"

#include <cmath>

#include <cstring>

#include "engine/big_fraction.h"
#include "engine/complex.h"
#include "engine/exact_int.h"
#include "engine/fraction.h"
#include "engine/goingson.h"

// Static storage starts both zeroed, so free_plexa finds null pointers even before the first
// plexa_init.
plexa sp;
plexa sp1;

long orbit_leg_limit = 1000;

namespace {

// Overwrites the pointers without releasing anything, so legs or exact orbits still held would
// leak. Num_Crit_Pts is left as the caller set it.
void null_slots(plexa *p) {
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxOrbit; ++i) p->rays[k][i] = nullptr;
        p->pivotray[k] = nullptr;
    }
    p->big = nullptr;
}

// The setting can hold a value outside its bounds, so it is clamped when read. The ceiling of 2000
// keeps the largest index, reached when slots() is 2001, inside the rows.
long clamped_leg_limit() {
    if (orbit_leg_limit < kMinOrbitLegLimit) return kMinOrbitLegLimit;
    return orbit_leg_limit > kMaxOrbitLegLimit ? kMaxOrbitLegLimit : orbit_leg_limit;
}

// The orbit rows of angles that fit 64 bits, in the plexa's own fields.
struct LongRows {
    plexa *p;
    // One past the last index tried: the start limit of 1000 gives min(1001, 300) = 300, so index
    // 299 is the last.
    int slots() const {
        long s = clamped_leg_limit() + 1;
        return static_cast<int>(s < kLongOrbitSlots ? s : kLongOrbitSlots);
    }
    // The next angle of orbit k: deg * num[k][i-1] mod den[k], exact.
    void step(int k, int i) { p->num[k][i] = mul_mod(p->deg, p->num[k][i - 1], p->den[k]); }
    // Numerators alone suffice, because a row shares one denominator.
    bool same(int k, int i, int j) const { return p->num[k][i] == p->num[k][j]; }
    bool hits_first(int i, int j) const {
        return same_fraction(p->num[1][i], p->den[1], p->num[0][j], p->den[0]);
    }
};

// The exact rows of angles beyond 64 bits, in p->big; each angle also goes
// into the plexa's row as its dyadic approximation.
struct BigRows {
    plexa *p;
    int slots() const { return static_cast<int>(clamped_leg_limit() + 1); }
    void step(int k, int i) {
        std::vector<mpz_class> &row = p->big->num[k];
        // The row grows before its elements are read, as resizing can move them.
        row.resize(static_cast<size_t>(i) + 1);
        mpz_class t = row[i - 1] * p->deg;
        mpz_tdiv_r(row[i].get_mpz_t(), t.get_mpz_t(), p->big->den[k].get_mpz_t());
        p->num[k][i] = big_dyadic(row[i], p->big->den[k]);
    }
    bool same(int k, int i, int j) const { return p->big->num[k][i] == p->big->num[k][j]; }
    bool hits_first(int i, int j) const {
        return p->big->den[0] * p->big->num[1][i] == p->big->den[1] * p->big->num[0][j];
    }
};

// First orbit: 1 when it closed, 0 when it ran past the last slot.
template <class Rows>
int close_first_orbit(plexa *p, Rows rows) {
    // Slots 0 and 1 hold the critical angles, so the search starts at 2 and steps on from slot 1.
    // With deg 2 and angles 1/14 and 8/14 the numerators run 1, 8, 2, 4, then 8 again at i = 4:
    // pivot 1, length 4. The repeated angle is written to its slot but not counted as a leg.
    for (int i = 2;; ++i) {
        if (i >= rows.slots()) return 0;
        rows.step(0, i);
        for (int j = 0; j < i; ++j) {
            if (rows.same(0, j, i)) {
                p->pivot[0] = j;
                p->length[0] = i;
                return 1;
            }
        }
    }
}

// Second orbit, which may close on a leg of the first.
template <class Rows>
int close_second_orbit(plexa *p, Rows rows) {
    for (int i = 2;; ++i) {
        if (i >= rows.slots()) return 0;
        rows.step(1, i);
        p->Second_Hits_First = 0;
        // The first orbit is tested before the second's own legs, so a hit there wins and pivot[1]
        // becomes an index into row 0.
        for (int j = 0; j < p->length[0]; ++j) {
            if (rows.hits_first(i, j)) {
                goingson_append("\n Second orbit hits first !");
                p->Second_Hits_First = 1;
                p->pivot[1] = j;
                p->length[1] = i;
                return 1;
            }
        }
        for (int j = 0; j < i; ++j) {
            if (rows.same(1, j, i)) {
                p->pivot[1] = j;
                p->length[1] = i;
                return 1;
            }
        }
    }
}

// Brackets the two critical angles, giving "(a, b), c, d".
void append_separator(int i) {
    if (i == 0)
        goingson_append("(");
    else if (i == 2)
        goingson_append("), ");
    else
        goingson_append(", ");
}

void append_pivot_mark(const plexa *p, int k, int i) {
    // Both pivots then index row 0, so the marks go there and row 1 gets none; one angle can carry
    // both.
    if (p->Second_Hits_First && p->Num_Crit_Pts == 2) {
        if (k != 0) return;
        if (i == p->pivot[1]) goingson_append("Pivot1=");
        if (i == p->pivot[0]) goingson_append("Pivot0=");
    } else if (i == p->pivot[k]) {
        goingson_append(" Pivot=");
    }
}

void list_orbit(const plexa *p, int k) {
    goingson_printf("\nOrbit %d:\n", k);
    for (int i = 0; i < p->length[k]; ++i) {
        append_separator(i);
        append_pivot_mark(p, k, i);
        goingson_append(plexa_angle_text(p, k, i).c_str());
    }
    // With only two legs append_separator never reaches index 2, which would close the bracket.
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

// When the critical angles are equal, legs 0 and 1 are the same angle and count once. Equal angles
// with pivot 3 and length 6 give 2 preperiodic and 3 periodic legs; distinct ones give 3 and 3.
void append_summary(const plexa *p, bool distinct_critical_angles) {
    long pv = p->pivot[0];
    long len = p->length[0];
    long preperiodic, periodic;
    if (distinct_critical_angles) {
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
    // Every node lies on the one ray of angle theta: its cosine and sine are
    // formed once (polar's products r cos, r sin, so the same doubles).
    const double cosine = std::cos(theta), sine = std::sin(theta);
    int i = 0;
    for (node *n = leg->ray; n != nullptr; n = n->next, ++i) {
        // The index stops at 29, so the far end lies at radius 966.7, not 1000.
        const double r = 1.0 + (i / 30.0) * 999.0;
        n->node = {r * cosine, r * sine};
    }
    return leg;
}

namespace {

// Closes the orbits, lists them, builds the legs and writes the summary.
template <class Rows>
void fill_plexa(plexa *p, Rows rows, bool distinct_critical_angles) {
    p->length[0] = 0;
    p->length[1] = 0;
    if (!close_first_orbit(p, rows)) {
        p->length[0] = 0;
        goingson_append("\n ORBIT TOO LONG ");
        free_plexa(p);
        return;
    }
    if (p->Num_Crit_Pts > 1 && !close_second_orbit(p, rows)) {
        p->length[0] = 0;
        p->length[1] = 0;
        goingson_append("\n ORBIT TOO LONG ");
        free_plexa(p);
        return;
    }
    bool legs_ok = true;
    for (int k = 0; k < plexa_orbits(p); ++k) {
        list_orbit(p, k);
        if (legs_ok) legs_ok = build_orbit_legs(p, k);
        // Leg 2 is the image of the critical angles. A length of 2 means that image was already a
        // leg, which the pivot names: deg 2 with 0/2 and 1/2 steps to 0, so the index is 0.
        p->crit_value[k] = p->length[k] > 2 ? 2 : static_cast<int>(p->pivot[k]);
    }
    append_summary(p, distinct_critical_angles);
    // A plexa has all its legs or none, so nothing downstream meets a
    // half-built orbit.
    if (!legs_ok) free_plexa(p);
}

}  // namespace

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
    fill_plexa(p, LongRows{p}, num11 != num12);
}

void plexa_init_big(plexa *p, long deg, const mpz_class &num11, const mpz_class &num12,
                    const mpz_class &den1, const mpz_class &num21, const mpz_class &num22,
                    const mpz_class &den2) {
    const mpz_class *terms[6] = {&num11, &num12, &den1, &num21, &num22, &den2};
    // One oversized term sends both orbits through GMP, even if the others fit.
    bool fits = true;
    for (const mpz_class *t : terms) fits = fits && mpz_fits_long(*t);
    if (fits) {
        plexa_init(p, deg, mpz_get_si(num11.get_mpz_t()), mpz_get_si(num12.get_mpz_t()),
                   mpz_get_si(den1.get_mpz_t()), mpz_get_si(num21.get_mpz_t()),
                   mpz_get_si(num22.get_mpz_t()), mpz_get_si(den2.get_mpz_t()));
        return;
    }
    null_slots(p);
    p->deg = static_cast<int>(deg);
    p->big = new BigOrbits;
    p->big->num[0] = {num11, num12};
    p->big->num[1] = {num21, num22};
    p->big->den[0] = den1;
    p->big->den[1] = den2;
    for (int k = 0; k < 2; ++k) {
        p->den[k] = kDyadicDen;
        for (int i = 0; i < 2; ++i) p->num[k][i] = big_dyadic(p->big->num[k][i], p->big->den[k]);
    }
    // Distinctness is judged on the exact numerators, as close angles can share a dyadic
    // approximation.
    fill_plexa(p, BigRows{p}, num11 != num12);
}

std::string plexa_angle_text(const plexa *p, int k, long i) {
    if (p->big == nullptr) {
        long n = p->num[k][i], dn = p->den[k];
        // Reduces local copies; the stored numerators must stay over the common denominator for
        // same() to work.
        reduce_fraction(&n, &dn);
        return std::to_string(n) + "/" + std::to_string(dn);
    }
    BigFraction f{p->big->num[k][i], p->big->den[k]};
    reduce_big(&f);
    return big_fraction_text(f);
}

bool plexa_same_angle(const plexa *p, int k1, long i1, int k2, long i2) {
    if (p->big == nullptr)
        return same_fraction(p->num[k1][i1], p->den[k1], p->num[k2][i2], p->den[k2]);
    return p->big->den[k1] * p->big->num[k2][i2] == p->big->den[k2] * p->big->num[k1][i1];
}

int plexa_orbits(const plexa *p) {
    if (p->Num_Crit_Pts < 0) return 0;
    return p->Num_Crit_Pts > 2 ? 2 : p->Num_Crit_Pts;
}

void free_plexa(plexa *p) {
    // Slots beyond an orbit's length and pivot copies not made are null (see
    // plexa_init), so every non-null pointer is a leg this plexa owns.
    for (int k = 0; k < 2; ++k) {
        // Most of the kMaxOrbit slots are empty: test before calling.
        for (int i = 0; i < kMaxOrbit; ++i) {
            if (p->rays[k][i] == nullptr) continue;
            free_ray(p->rays[k][i]);
            p->rays[k][i] = nullptr;
        }
        free_ray(p->pivotray[k]);
        p->pivotray[k] = nullptr;
        p->length[k] = 0;
    }
    delete p->big;
    p->big = nullptr;
}

void plexa_reset_globals() {
    // Release comes first: zeroing would lose the pointers to the legs.
    free_plexa(&sp);
    free_plexa(&sp1);
    std::memset(&sp, 0, sizeof sp);
    std::memset(&sp1, 0, sizeof sp1);
    orbit_leg_limit = 1000;
}
