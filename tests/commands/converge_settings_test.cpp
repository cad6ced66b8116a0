// Converge's settings from typed text, and the lines that refuse it.
#include "commands/converge_settings.h"

#include <gtest/gtest.h>

#include "engine/goingson.h"

namespace {

TEST(ConvergeSettings, TypedTextIsTakenOrRefusedWithTheSettingKept) {
    // The settings are globals, so they are reset here and again at the end; otherwise 2.5e-7 and
    // 40 would carry over into later tests.
    converge_settings_reset_globals();
    goingson_reset();
    EXPECT_TRUE(accept_tolerance_text("2.5e-7"));
    EXPECT_EQ(converge_tolerance, 2.5e-7);
    // A hexadecimal number and a trailing space are refused too. The last text holds a line break,
    // which the log must write as a backslash and n.
    for (const char *bad : {"0", "-1e-3", "0x1p-20", "inf", "1e-3 ", "", "tiny\nthing"}) {
        EXPECT_FALSE(tolerance_text_ok(bad)) << bad;
        EXPECT_FALSE(accept_tolerance_text(bad)) << bad;
        EXPECT_EQ(converge_tolerance, 2.5e-7) << bad;
    }
    EXPECT_NE(goingson_memory().find("\nTolerance: 'tiny\\nthing' is not a positive number; the "
                                     "tolerance stays 2.5e-07."),
              std::string::npos)
        << goingson_memory();
    goingson_reset();
    EXPECT_TRUE(accept_digits_text("40"));
    EXPECT_EQ(converge_digits, 40);
    // 0 and 1001 lie just outside the range; 4.0 has a whole value but is refused for its form.
    for (const char *bad : {"0", "1001", "-5", "4.0", "forty"}) {
        EXPECT_FALSE(accept_digits_text(bad)) << bad;
        EXPECT_EQ(converge_digits, 40) << bad;
    }
    EXPECT_NE(goingson_memory().find("\nDigits: 'forty' is not a whole number from 1 to 1000; the "
                                     "digits stay 40."),
              std::string::npos)
        << goingson_memory();
    // Both settings differ from their defaults by now, so the checks below show that the reset
    // restores them.
    converge_settings_reset_globals();
    EXPECT_EQ(converge_digits, 17);
    EXPECT_EQ(converge_tolerance, 1e-10);
    goingson_reset();
}

}  // namespace
