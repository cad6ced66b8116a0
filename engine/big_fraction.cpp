/*
 * Exact helpers for fractions of GMP integers: reduction, the residue modulo 1, rounding to
 * machine numbers, and text in both directions.
 */
#include "engine/big_fraction.h"

#include <mpfr.h>

#include <climits>

void reduce_big(BigFraction *f) {
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), f->num.get_mpz_t(), f->den.get_mpz_t());
    // The gcd is 0 only for 0/0, where the exact division would divide by zero.
    if (g == 0) return;
    // A negative divisor flips both signs, so the denominator ends positive: 6/-4 is divided by -2
    // and becomes -3/2.
    if (f->den < 0) g = -g;
    mpz_divexact(f->num.get_mpz_t(), f->num.get_mpz_t(), g.get_mpz_t());
    mpz_divexact(f->den.get_mpz_t(), f->den.get_mpz_t(), g.get_mpz_t());
}

BigFraction big_mod_one(const BigFraction &f) {
    BigFraction r = f;
    if (r.den < 0) {
        r.num = -r.num;
        r.den = -r.den;
    }
    // The floored remainder is never negative for a positive denominator, so -1/6 becomes 5/6.
    if (r.den != 0) mpz_fdiv_r(r.num.get_mpz_t(), r.num.get_mpz_t(), r.den.get_mpz_t());
    reduce_big(&r);
    return r;
}

bool mpz_fits_long(const mpz_class &z) {
    return mpz_fits_slong_p(z.get_mpz_t()) != 0;
}

bool big_fits_long(const BigFraction &f) {
    return mpz_fits_long(f.num) && mpz_fits_long(f.den);
}

double big_turn(const mpz_class &num, const mpz_class &den) {
    if (den == 0) return 0.0;
    mpq_class q(num, den);
    q.canonicalize();
    mpfr_t x;
    // 53 bits is the precision of a double, so a quotient in the normal range is rounded once, to
    // nearest, and mpfr_get_d then returns it exactly.
    mpfr_init2(x, 53);
    mpfr_set_q(x, q.get_mpq_t(), MPFR_RNDN);
    double t = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    return t;
}

long big_dyadic(const mpz_class &num, const mpz_class &den) {
    if (den == 0) return 0;
    mpz_class n = num, m = den;
    if (m < 0) {
        n = -n;
        m = -m;
    }
    mpz_fdiv_r(n.get_mpz_t(), n.get_mpz_t(), m.get_mpz_t());
    // floor((n * 2^62 + m / 2) / m), at most 2^62.
    mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), 62);
    mpz_class half = m / 2;
    n += half;
    mpz_fdiv_q(n.get_mpz_t(), n.get_mpz_t(), m.get_mpz_t());
    return mpz_get_si(n.get_mpz_t());
}

bool parse_big_integer(const std::string &text, mpz_class *out, size_t max_digits) {
    // The sign does not count towards max_digits, and a sign alone is refused because no digits
    // remain.
    size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    size_t n = text.size() - start;
    if (n == 0 || n > max_digits) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    mpz_class z;
    // Parsing starts after the sign because mpz_set_str does not accept a leading '+'; the minus
    // is applied afterwards.
    if (mpz_set_str(z.get_mpz_t(), text.c_str() + start, 10) != 0) return false;
    *out = text[0] == '-' ? mpz_class(-z) : z;
    return true;
}

std::string big_fraction_text(const BigFraction &f) {
    return f.num.get_str() + "/" + f.den.get_str();
}
