/*
 * Turns the four angles of a cubic's two critical points into a built plexa and its coefficients,
 * once in longs and once in big integers. Each setter reduces the angles modulo 1, puts each pair
 * over a common denominator, sets the global degree d, logs the angles, builds sp and then calls
 * setABC, which needs the new sp. The toggles touch none of that state and only work out the
 * partner angle a critical point gets next.
 */
#include "commands/cubic_angles.h"

#include "commands/plexa_build.h"

#include <string>

#include "engine/complex.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"

bool on_common_denominator(Fraction a, Fraction b, CommonAngles *out) {
    if (a.den <= 0 || b.den <= 0) return false;
    a = angle_mod_one(a.num, a.den);
    b = angle_mod_one(b.num, b.den);
    long den = 0;
    // Dividing by the gcd before multiplying gives the least common multiple without a larger
    // product on the way. For 1/6 and 1/2, den is 6 / 2 * 2 = 6, and the numerators become 1 and
    // 3.
    if (__builtin_mul_overflow(a.den / gcd(a.den, b.den), b.den, &den)) return false;
    long first = 0;
    long second = 0;
    if (__builtin_mul_overflow(a.num, den / a.den, &first) ||
        __builtin_mul_overflow(b.num, den / b.den, &second))
        return false;
    *out = {first, second, den};
    return true;
}

Fraction cubic_angles_built[4] = {{1, 6}, {1, 2}, {1, 6}, {1, 2}};

bool set_cubic_angles(const Fraction angles[4]) {
    CommonAngles first, second;
    // Both pairs are checked before d, the log or sp is touched, so a refused angle leaves them as
    // they were.
    if (!on_common_denominator(angles[0], angles[1], &first) ||
        !on_common_denominator(angles[2], angles[3], &second))
        return false;
    Fraction f[4];
    for (int k = 0; k < 4; ++k) f[k] = angle_mod_one(angles[k].num, angles[k].den);
    d = 3;
    // The values come from the copy f, so a caller may pass cubic_angles_built itself as the
    // argument.
    for (int k = 0; k < 4; ++k) cubic_angles_built[k] = f[k];
    goingson_printf("\nangles are:\n(%ld/%ld, %ld/%ld)\n(%ld/%ld, %ld/%ld) ", f[0].num, f[0].den,
                    f[1].num, f[1].den, f[2].num, f[2].den, f[3].num, f[3].den);
    const bool legs = build_plexa(&sp, 2, 3, first.first, first.second, first.den, second.first,
                                  second.second, second.den);
    // Runs whether or not every orbit got legs, which is why the build's result is kept and
    // returned afterwards.
    setABC();
    return legs;
}

CriticalPoint toggle_other_angle(long n, long m, Fraction other) {
    if (m < 1) m = 1;
    const Fraction theta = angle_mod_one(n, m);
    long third_den = 3 * theta.den;
    // n/m + 1/3 is (3n + m) / 3m, and the remainder wraps it modulo 1. It is reduced because the
    // test below compares terms, so `other` must be in lowest terms too.
    long third_num = (3 * theta.num + theta.den) % third_den;
    reduce_fraction(&third_num, &third_den);
    // For theta 1/6 the third is 9/18 = 1/2. If `other` is 1/2 the step is 12 and the result 15/18
    // = 5/6; with another value the step is 6 and the result 1/2, so repeated calls alternate.
    const long step =
        (other.num == third_num && other.den == third_den) ? 2 * theta.den : theta.den;
    Fraction next = {(3 * theta.num + step) % (3 * theta.den), 3 * theta.den};
    reduce_fraction(&next.num, &next.den);
    return {theta, next};
}

namespace {

// a and b (modulo 1, lowest terms) over their least common denominator.
void on_common_denominator_big(const BigFraction &a, const BigFraction &b, mpz_class *first,
                               mpz_class *second, mpz_class *den) {
    mpz_lcm(den->get_mpz_t(), a.den.get_mpz_t(), b.den.get_mpz_t());
    *first = a.num * (*den / a.den);
    *second = b.num * (*den / b.den);
}

}  // namespace

bool set_cubic_angles_big(const BigFraction angles[4]) {
    BigFraction f[4];
    for (int k = 0; k < 4; ++k) {
        if (angles[k].den <= 0) return false;
        f[k] = big_mod_one(angles[k]);
    }
    mpz_class n11, n12, den1, n21, n22, den2;
    on_common_denominator_big(f[0], f[1], &n11, &n12, &den1);
    on_common_denominator_big(f[2], f[3], &n21, &n22, &den2);
    d = 3;
    bool fit = true;
    // The record in longs changes for all four angles or for none, so it cannot mix the angles of
    // two plexas.
    for (const BigFraction &a : f) fit = fit && big_fits_long(a);
    if (fit)
        for (int k = 0; k < 4; ++k)
            cubic_angles_built[k] = {mpz_get_si(f[k].num.get_mpz_t()),
                                     mpz_get_si(f[k].den.get_mpz_t())};
    const std::string line = "\nangles are:\n(" + big_fraction_text(f[0]) + ", " +
                             big_fraction_text(f[1]) + ")\n(" + big_fraction_text(f[2]) + ", " +
                             big_fraction_text(f[3]) + ") ";
    goingson_append(line.c_str());
    const bool legs = build_plexa_big(&sp, 2, 3, n11, n12, den1, n21, n22, den2);
    setABC();
    return legs;
}

BigCriticalPoint toggle_other_angle_big(const BigFraction &angle, const BigFraction &other) {
    BigFraction raw = angle;
    if (raw.den < 1) raw.den = 1;
    BigCriticalPoint r;
    r.theta = big_mod_one(raw);
    // These refer into r.theta, which must stay unchanged until r.other has been computed.
    const mpz_class &n = r.theta.num, &m = r.theta.den;
    BigFraction third;
    third.den = 3 * m;
    third.num = (3 * n + m) % third.den;
    reduce_big(&third);
    const bool at_third = other.num == third.num && other.den == third.den;
    r.other.den = 3 * m;
    r.other.num = (3 * n + (at_third ? 2 * m : m)) % r.other.den;
    reduce_big(&r.other);
    return r;
}
