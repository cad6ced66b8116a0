#include "engine/refine_digits.h"

#include <mpc.h>

#include <string>

#include "engine/converge.h"
#include "engine/mp_complex.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using RefineDigits = EngineTest;

namespace {

// The verified double refinement of the main plexa, lifted as Converge does.
Refinement verified_seed() {
    ConvergeSettings s;
    s.tolerance = 1e-300;
    s.max_lifts = 20000;
    ConvergeResult r = converge_plexa(s, nullptr, nullptr);
    EXPECT_EQ(r.verdict, ConvergeVerdict::Verified) << r.reason;
    return r.refinement;
}

// "re + i im" (or "- i") read back into an MPC number of `bits`.
Mp parse(const std::string &text, mpfr_prec_t bits) {
    size_t at = text.find(" i ");
    Mp z(bits);
    std::string re = text.substr(0, at - 2), im = text.substr(at + 3);
    mpfr_set_str(mpc_realref(z.get()), re.c_str(), 10, MPFR_RNDN);
    mpfr_set_str(mpc_imagref(z.get()), im.c_str(), 10, MPFR_RNDN);
    if (text[at - 1] == '-') mpfr_neg(mpc_imagref(z.get()), mpc_imagref(z.get()), MPFR_RNDN);
    return z;
}

// A centre of period n by single-shooting Newton on P^n(0) = 0 in high
// precision: another method than the refinement's, valid once the start is
// inside the component.
Mp centre_by_shooting(Mp c, int n) {
    for (int step = 0; step < 20; ++step) {
        Mp z(c.bits()), dz(c.bits());
        for (int i = 0; i < n; ++i) {
            dz = (z * dz).scaled(2) + Mp(complex{1, 0}, c.bits());
            z = z * z + c;
        }
        c = c - z / dz;
    }
    return c;
}

}  // namespace

TEST_F(RefineDigits, NineFiftyNinthsToFortyDigitsAgreesWithAnotherMethod) {
    start_quadratic(9, 59);
    Refinement seed = verified_seed();
    ASSERT_TRUE(seed.verified);
    DigitsResult r = refine_digits(&sp, seed, 40);
    ASSERT_TRUE(r.verified) << r.reason;
    EXPECT_LT(r.residual_log10, -40.0);
    // Forty digits put the start well inside the component (8.5e-37
    // across), where shooting converges; it must keep all forty digits.
    Mp c40 = parse(r.C, 600);
    Mp exact = centre_by_shooting(c40, 58);
    EXPECT_EQ(mp_text(exact, decimals_for(exact, 40)), r.C);
    // The residual of the orbit relation at the forty-digit C, at 600 bits,
    // is what a C within 1e-40 of the centre leaves through P'^58 ~ 1e36.
    Mp z(600);
    for (int i = 0; i < 58; ++i) z = z * z + c40;
    EXPECT_LT(z.abs(), 1e-2);
    // More digits extend the same number.
    DigitsResult r60 = refine_digits(&sp, seed, 60);
    ASSERT_TRUE(r60.verified) << r60.reason;
    EXPECT_EQ(mp_text(parse(r60.C, 600), decimals_for(c40, 40)), r.C);
}

TEST_F(RefineDigits, CubicToThirtyDigits) {
    start_cubic(1, 9, 24, 13, 21, 24);
    Refinement seed = verified_seed();
    DigitsResult r = refine_digits(&sp, seed, 30);
    ASSERT_TRUE(r.verified) << r.reason;
    EXPECT_TRUE(r.C.empty());
    // Thirty digits of the larger coefficient, and the double answer is
    // their start.
    Mp a = parse(r.A, 200), b = parse(r.B, 200);
    EXPECT_LT((a - Mp(seed.A, 200)).abs(), 1e-13);
    EXPECT_LT((b - Mp(seed.B, 200)).abs(), 1e-13);
    EXPECT_GE(r.A.size(), 30u);
}

TEST_F(RefineDigits, DigitsOutsideTheRangeAreRefusedCalmly) {
    start_quadratic(1, 7);
    Refinement seed = verified_seed();
    for (int digits : {0, -5, 100000}) {
        DigitsResult r = refine_digits(&sp, seed, digits);
        EXPECT_FALSE(r.verified);
        EXPECT_EQ(r.reason, "Digits must be a whole number from 1 to 1000.");
        EXPECT_TRUE(r.C.empty());
    }
    free_plexa(&sp);
    DigitsResult none = refine_digits(&sp, seed, 30);
    EXPECT_FALSE(none.verified);
    EXPECT_EQ(none.reason, "the plexa has no complete legs to refine");
}
