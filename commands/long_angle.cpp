/*
 * Takes a unicritical angle of big terms or many digits and builds sp from it. Both entry points
 * turn their input into a fraction for take_angle, which finds the expansion and sector string
 * before it sets d and rebuilds the plexa, so a refused angle changes neither. Refusals go through
 * refuse, which logs the line and returns it as the message.
 */
#include "commands/long_angle.h"

#include "commands/plexa_build.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"

namespace {

LongAngle refuse(const std::string &line) {
    LongAngle r;
    r.message = line;
    goingson_append(line.c_str());
    return r;
}

LongAngle take_angle(const BigFraction &theta, long deg) {
    if (theta.den == 0) return refuse("\nThe denominator is 0; the angle is not changed.");
    LongAngle r;
    r.angle = big_mod_one(theta);
    if (!big_frac_to_dec(r.angle, deg, kMaxLongExpansion, &r.expansion))
        return refuse("\nThe expansion of this angle is longer than " +
                      std::to_string(kMaxLongExpansion) + " digits; the angle is not changed.");
    r.sector = big_sector_string(r.angle, deg, r.expansion.leading.size(),
                                 r.expansion.leading.size() + r.expansion.repeating.size());
    r.ok = true;
    d = deg;
    const mpz_class n = r.angle.num, m = r.angle.den;
    // The two critical angles are n / (m * deg) and that plus 1 / deg; times deg, both give n / m
    // modulo 1. For 1/3 in degree 2 they are 1/6 and 4/6.
    r.legs = build_plexa_big(&sp, 1, deg, n, n + m, m * deg, 0, 0, 1);
    setABC();  // leaves a plexa without legs, and C, as they are
    return r;
}

}  // namespace

bool parse_angle_terms(const std::string &num_text, const std::string &den_text, BigFraction *out,
                       std::string *line) {
    // On failure the numerator may already have been stored, so *out is not to be used then.
    if (parse_big_integer(num_text, &out->num, kMaxAngleDigits) &&
        parse_big_integer(den_text, &out->den, kMaxAngleDigits))
        return true;
    const LongAngle r =
        refuse("\nNumerator and Denominator must be whole numbers of at most " +
               std::to_string(kMaxAngleDigits) + " digits; the angle is not changed.");
    if (line != nullptr) *line = r.message;
    return false;
}

LongAngle take_long_fraction(const std::string &num_text, const std::string &den_text, long deg) {
    BigFraction f;
    LongAngle refused;
    // The refusal is already logged by then, and its text has been put in refused.message.
    if (!parse_angle_terms(num_text, den_text, &f, &refused.message)) return refused;
    return take_angle(f, deg);
}
LongAngle take_long_expansion(const BigExpansion &digits, long deg) {
    BigFraction f;
    // The length is tested first, so an overlong expansion is never converted to a fraction.
    if (digits.leading.size() + digits.repeating.size() > kMaxLongExpansion ||
        !big_dec_to_frac(digits, deg, &f))
        return refuse("\nAn expansion holds more than " + std::to_string(kMaxLongExpansion) +
                      " digits; the angle is not changed.");
    return take_angle(f, deg);
}
