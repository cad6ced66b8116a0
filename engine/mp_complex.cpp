/*
 * Wraps an MPC complex number so that multiprecision arithmetic reads as ordinary expressions.
 * Each object owns its value: constructors initialise it, copies get their own storage, and the
 * destructor clears it. Operators round to nearest into a fresh result. For display, decimals_for
 * turns a count of significant digits into the decimals mp_text takes.
 */
#include "engine/mp_complex.h"

#include <mpfr.h>

#include <cmath>
#include <cstdio>

namespace {
constexpr mpc_rnd_t kRound = MPC_RNDNN;
}

Mp::Mp(mpfr_prec_t bits) {
    mpc_init2(z_, bits);
    mpc_set_ui(z_, 0, kRound);
}
Mp::Mp(complex z, mpfr_prec_t bits) {
    mpc_init2(z_, bits);
    mpc_set_d_d(z_, z.x, z.y, kRound);
}
Mp::Mp(const Mp &o) {
    mpc_init2(z_, o.bits());
    mpc_set(z_, o.z_, kRound);
}
Mp &Mp::operator=(const Mp &o) {
    if (this != &o) {
        // The target takes on the source's precision. mpc_set_prec discards the old value, which
        // is why self-assignment must be skipped.
        mpc_set_prec(z_, o.bits());
        mpc_set(z_, o.z_, kRound);
    }
    return *this;
}
Mp::~Mp() {
    mpc_clear(z_);
}

complex Mp::to_double() const {
    return {mpfr_get_d(mpc_realref(z_), MPFR_RNDN), mpfr_get_d(mpc_imagref(z_), MPFR_RNDN)};
}

Mp operator+(const Mp &a, const Mp &b) {
    // The left operand sets the precision: 200 bits plus 53 bits gives 200, the reverse 53.
    Mp r(a.bits());
    mpc_add(r.z_, a.z_, b.z_, kRound);
    return r;
}
Mp operator-(const Mp &a, const Mp &b) {
    Mp r(a.bits());
    mpc_sub(r.z_, a.z_, b.z_, kRound);
    return r;
}
Mp operator*(const Mp &a, const Mp &b) {
    Mp r(a.bits());
    mpc_mul(r.z_, a.z_, b.z_, kRound);
    return r;
}
Mp operator/(const Mp &a, const Mp &b) {
    Mp r(a.bits());
    mpc_div(r.z_, a.z_, b.z_, kRound);
    return r;
}
Mp Mp::operator-() const {
    Mp r(bits());
    mpc_neg(r.z_, z_, kRound);
    return r;
}
Mp Mp::scaled(long k) const {
    Mp r(bits());
    mpc_mul_si(r.z_, z_, k, kRound);
    return r;
}
Mp Mp::power(long n) const {
    Mp r(bits());
    mpc_pow_ui(r.z_, z_, static_cast<unsigned long>(n), kRound);
    return r;
}
double Mp::abs() const {
    mpfr_t m;
    mpfr_init2(m, 53);
    mpc_abs(m, z_, MPFR_RNDN);
    double v = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return v;
}

namespace {

std::string part_text(mpfr_srcptr x, int decimals) {
    char *text = nullptr;
    if (mpfr_asprintf(&text, "%.*Rf", decimals, x) < 0 || text == nullptr) return "nan";
    std::string s = text;
    mpfr_free_str(text);
    // A rounded "-0.000" becomes "0.000", so mp_text does not print a minus for it.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

std::string mp_text(const Mp &z, int decimals) {
    std::string re = part_text(mpc_realref(z.get()), decimals);
    std::string im = part_text(mpc_imagref(z.get()), decimals);
    if (im[0] == '-') return re + " - i " + im.substr(1);
    return re + " + i " + im;
}

int decimals_for(const Mp &z, int digits) {
    double m = z.abs();
    int exponent = m > 0.0 && std::isfinite(m) ? static_cast<int>(std::floor(std::log10(m))) : 0;
    // With 10 digits, modulus 123.4 has exponent 2 and gets 7 decimals; modulus 0.05 has exponent
    // -2 and gets 11.
    int dec = digits - 1 - exponent;
    return dec < 0 ? 0 : dec;
}
