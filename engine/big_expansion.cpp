/*
 * Converts between exact fractions and digit expansions in base d, and writes the sector string of
 * an angle's orbit. All of it works on GMP integers, so size is limited only by the digit cap and
 * memory.
 */
#include "engine/big_expansion.h"

namespace {

// One step of long division in base d: digit and new remainder of d*r/den.
long division_step(mpz_class *r, long d, const mpz_class &den) {
    // The product goes into t because r is overwritten by the division. With r = 1, d = 2 and den
    // = 6 the digit is 0 and the new remainder 2.
    mpz_class t = *r * d;
    mpz_class q;
    mpz_fdiv_qr(q.get_mpz_t(), r->get_mpz_t(), t.get_mpz_t(), den.get_mpz_t());
    return mpz_get_si(q.get_mpz_t());
}

// The digits read as a base-d integer.
mpz_class digits_value(const std::vector<long> &digits, long d) {
    mpz_class v = 0;
    for (long digit : digits) {
        v *= d;
        v += digit;
    }
    return v;
}

}  // namespace

bool big_frac_to_dec(const BigFraction &f, long d, size_t max_digits, BigExpansion *out) {
    if (f.den == 0 || d < 2) return false;
    if (max_digits > kMaxBigExpansionDigits) max_digits = kMaxBigExpansionDigits;
    const BigFraction t = big_mod_one(f);
    // The pre-period: one digit for each division of den by its common
    // factor with d, until none is left.
    mpz_class m = t.den, g;
    const mpz_class base = d;
    size_t lead = 0;
    // For den = 12 and d = 10 the gcd is 2 twice, taking m from 12 to 6 to 3, so lead is 2, as in
    // 1/12 = 0.08(3).
    for (;;) {
        mpz_gcd(g.get_mpz_t(), m.get_mpz_t(), base.get_mpz_t());
        if (g == 1) break;
        if (++lead > max_digits) return false;
        mpz_divexact(m.get_mpz_t(), m.get_mpz_t(), g.get_mpz_t());
    }
    BigExpansion e;
    mpz_class r = t.num;
    for (size_t i = 0; i < lead; ++i) e.leading.push_back(division_step(&r, d, t.den));
    // What is left of den is now coprime to d, so the remainders form a pure cycle and must return
    // here. Testing after the step gives an angle of 0 the period {0}, not an empty one.
    const mpz_class cycle_start = r;
    do {
        if (e.leading.size() + e.repeating.size() >= max_digits) return false;
        e.repeating.push_back(division_step(&r, d, t.den));
    } while (r != cycle_start);
    *out = std::move(e);
    return true;
}

bool big_dec_to_frac(const BigExpansion &e, long d, BigFraction *out) {
    if (d < 2 || e.leading.size() + e.repeating.size() > kMaxBigExpansionDigits) return false;
    const std::vector<long> zero = {0};
    const std::vector<long> &rep = e.repeating.empty() ? zero : e.repeating;
    mpz_class dL, dR;
    mpz_ui_pow_ui(dL.get_mpz_t(), static_cast<unsigned long>(d), e.leading.size());
    mpz_ui_pow_ui(dR.get_mpz_t(), static_cast<unsigned long>(d), rep.size());
    // In base 2 the digits 0(01) give dL = 2 and dR = 3, hence (1 + 0 * 3) / 6 = 1/6.
    dR -= 1;
    BigFraction f{digits_value(rep, d) + digits_value(e.leading, d) * dR, dL * dR};
    reduce_big(&f);
    *out = f;
    return true;
}

std::string big_sector_string(const BigFraction &f, long d, size_t leading, size_t count) {
    if (f.den == 0 || count == 0 || d < 2) return " ";
    const BigFraction t = big_mod_one(f);
    // The sector of an orbit point r/den: floor((d r - num) / den) mod d.
    auto sector = [&](const mpz_class &r) {
        // Flooring matters when d r is below num: for theta = 1/6, d = 2 and r = 0 the quotient is
        // -1, which is sector 1.
        mpz_class q = r * d - t.num;
        mpz_fdiv_q(q.get_mpz_t(), q.get_mpz_t(), t.den.get_mpz_t());
        return static_cast<long>(mpz_fdiv_ui(q.get_mpz_t(), static_cast<unsigned long>(d)));
    };
    std::string s = "  ";
    s.reserve(2 * count + 2);
    const long s1 = sector(t.num);
    mpz_class r = t.num;
    for (size_t i = 1; i <= count; ++i) {
        // Entries are relative to the first sector, so a smaller sector gives a byte below '0'.
        // For 1/6 in base 2 with one leading entry of three the result is "  0;0,1".
        char c = static_cast<char>(static_cast<unsigned char>('0' + (sector(r) - s1)));
        s += c == '\0' ? '?' : c;
        s += i == leading ? ';' : ',';
        mpz_class next = r * d;
        mpz_fdiv_r(r.get_mpz_t(), next.get_mpz_t(), t.den.get_mpz_t());
    }
    // Drops the separator after the last entry; count is at least 1 here, so there is one.
    s.pop_back();
    return s;
}
