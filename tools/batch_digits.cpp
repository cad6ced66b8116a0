/*
 * Handles angles too large for the ordinary integer path and answers wanted to more digits than a
 * double holds. needs_long_angle chooses the path, and build_long_angle then builds the plexa from
 * a big fraction or from digit strings. refine_to_digits works later on the global sp, so the
 * plexa must be built by then. It lifts in double precision first and hands that result to the
 * multiple precision refinement.
 */
#include "tools/batch_digits.h"

#include "commands/converge.h"
#include "commands/long_angle.h"
#include "commands/unicritical_angle.h"
#include "engine/converge.h"
#include "engine/plexa.h"
#include "engine/refine_digits.h"
#include "engine/shown_text.h"

namespace {

// A part longer than this takes the long path at once, without its fraction being worked out.
constexpr size_t kShortExpansion = 99;
constexpr long kDigitsLiftLimit = 20000;

BigExpansion expansion_of(const BatchOptions &o) {
    BigExpansion e;
    // Digits are the bytes '0' + v and must be read as unsigned: byte 200 is digit 152, while a
    // signed char would make it negative.
    for (unsigned char ch : o.leading) e.leading.push_back(static_cast<long>(ch) - '0');
    for (unsigned char ch : o.repeating) e.repeating.push_back(static_cast<long>(ch) - '0');
    return e;
}

}  // namespace

bool needs_long_angle(const BatchOptions &o) {
    if (o.mode == BatchMode::Angle) return o.long_angle;
    if (o.mode != BatchMode::Expansion) return false;
    if (o.leading.size() > kShortExpansion || o.repeating.size() > kShortExpansion) return true;
    BigFraction f;
    // An expansion that cannot be turned into a fraction is left to the ordinary path.
    if (!big_dec_to_frac(expansion_of(o), o.degree, &f)) return false;
    // This test must come before mpz_get_si, which silently drops the high bits of a number that
    // does not fit a long.
    if (!big_fits_long(f)) return true;
    return !unicritical_angle_fits(mpz_get_si(f.num.get_mpz_t()), mpz_get_si(f.den.get_mpz_t()),
                                   o.degree);
}

int build_long_angle(const BatchOptions &o, nlohmann::json &angles, bool *legs, std::string &err) {
    LongAngle a =
        o.mode == BatchMode::Angle
            ? take_long_fraction(o.big_angle.num.get_str(), o.big_angle.den.get_str(), o.degree)
            : take_long_expansion(expansion_of(o), o.degree);
    if (!a.ok) {
        // A refusal must carry a message that is not empty, because substr(1) throws on an empty
        // string. Neither angles nor *legs is written in this case.
        const std::string what = o.mode == BatchMode::Angle
                                     ? "'" + shown_text(big_fraction_text(o.big_angle)) + "'"
                                     : "--expansion";
        // The log line without its leading line break.
        err = "plexa-batch: " + what + ": " + a.message.substr(1) + "\n";
        return 2;
    }
    angles.push_back(big_fraction_text(a.angle));
    *legs = a.legs;
    return 0;
}

nlohmann::json refine_to_digits(const BatchOptions &o, std::string *text) {
    // At double precision or below there is nothing to add: the result is null JSON and *text
    // stays as it is. Otherwise lines are appended to *text.
    if (o.digits <= kDoubleDigits) return nullptr;
    ConvergeSettings s;
    // Lift until the double refinement verifies or lifting has settled to
    // double precision; multiple precision starts from either.
    s.tolerance = 1e-15;
    s.max_lifts = kDigitsLiftLimit;
    ConvergeResult c = converge_plexa(s, nullptr, nullptr);
    nlohmann::json j = {{"digits", o.digits}, {"lifts", c.lifts}};
    // Running out here is reported but does not end the work; the refinement below is still tried
    // from what was reached.
    if (!exhausted_text(c).empty()) {
        j["exhausted"] = exhausted_text(c);
        *text += "\n" + exhausted_text(c) + ": the feet of two legs are closer than it keeps apart";
    }
    DigitsResult r = refine_digits(&sp, c.refinement, static_cast<int>(o.digits));
    j["verified"] = r.verified;
    const std::string n = std::to_string(o.digits);
    if (!r.verified) {
        j["reason"] = r.reason;
        *text += "\nNot refined to " + n + " digits: " + r.reason + "\n";
        return j;
    }
    j["bits"] = r.bits;
    // Puts one value into the JSON and the text under the same name, so that the two cannot
    // differ.
    auto add = [&](const char *name, const std::string &value) {
        j[name] = value;
        *text += std::string(name) + " = " + value + "\n";
    };
    *text += "\nTo " + n + " digits (verified, " + std::to_string(r.bits) + " bits):\n";
    if (sp.Num_Crit_Pts == 1) {
        add("C", r.C);
    } else {
        add("A", r.A);
        add("B", r.B);
    }
    return j;
}
