// Converge's line to more digits: the value only when verified.
#include "commands/converge_digits.h"

#include <gtest/gtest.h>

#include "engine/engine_state.h"
#include "engine/goingson.h"

namespace {

// Results are filled in by hand, so only the wording is tested here, without any Newton run.
TEST(ConvergeDigits, TheLineShowsAVerifiedValueOrWhyThereIsNone) {
    DigitsResult d;
    d.verified = true;
    d.C = "0.25 + i 0";
    d.bits = 200;
    d.residual_log10 = -55.3;
    d.newton_steps = 3;
    // The residual's exponent is taken downwards: a residual_log10 of -55.3 is written as 1e-56.
    EXPECT_EQ(digits_result_line(d, 30, false),
              "\nConverge to 30 digits: C = 0.25 + i 0; verified: two precisions (136 and 200 "
              "bits) agree to 30 digits, residual 1e-56, 3 Newton steps.");
    d.A = "1 + i 0";
    d.B = "2 + i 0";
    // The first 49 characters reach just past B's semicolon; the verification text after it was
    // compared in full above.
    EXPECT_EQ(digits_result_line(d, 30, true).substr(0, 49),
              "\nConverge to 30 digits: A = 1 + i 0, B = 2 + i 0;");
    DigitsResult refused;
    refused.reason = "Newton's method did not converge.";
    refused.C = "0.3 + i 0";  // never shown unverified
    EXPECT_EQ(digits_result_line(refused, 30, false),
              "\nConverge to 30 digits: not refined: Newton's method did not converge.");
}

// A stopped Converge gives no answer to refine: the result stays unverified and the log says why.
// At 17 digits the result is unverified as well.
TEST(ConvergeDigits, AStoppedConvergeIsNotRefined) {
    engine_reset_globals();
    ConvergeResult r;
    r.verdict = ConvergeVerdict::Stopped;
    const DigitsResult d = converge_to_digits(r, 40);
    EXPECT_FALSE(d.verified);
    EXPECT_NE(goingson_memory().find("not refined: Converge was stopped or refused"),
              std::string::npos);
    EXPECT_FALSE(converge_to_digits(r, 17).verified) << "17 digits: nothing to do";
}

}  // namespace
