// "%lf" reading and writing of the distance settings.
#include "commands/lf_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Each scan starts with 42 in the variable, so the failing cases also show that the caller's value
// is left alone. An unfinished exponent is dropped, so "1e" reads as 1, while "0x10" is read as
// hexadecimal 16.
TEST(LfText, ScanTakesTheLongestNumberPrefixOrNothing) {
    struct Case {
        const char *text;
        bool read;
        double value;
    } cases[] = {
        {"0.001", true, 0.001}, {"  1e-7", true, 1e-7}, {"2.5abc", true, 2.5}, {"-3", true, -3.0},
        {"abc", false, 42.0},   {"", false, 42.0},      {"   ", false, 42.0},  {".", false, 42.0},
        {"1e", true, 1.0},      {"0x10", true, 16.0},
    };
    for (const Case &c : cases) {
        double value = 42.0;
        EXPECT_EQ(lf_scan(c.text, &value), c.read) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    double value = 42.0;
    // A null text counts as no number.
    EXPECT_FALSE(lf_scan(nullptr, &value));
    EXPECT_TRUE(lf_scan("nan", &value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(lf_scan("-inf", &value));
    EXPECT_TRUE(std::isinf(value));
    // Overflow still counts as a number read; the value becomes infinity.
    EXPECT_TRUE(lf_scan("1e999", &value));
    EXPECT_TRUE(std::isinf(value));
}

TEST(LfText, FormatWritesSixDecimalsWithinOneHundredCharacters) {
    EXPECT_EQ(lf_format(0.001), "0.001000");
    EXPECT_EQ(lf_format(1e-7), "0.000000");
    EXPECT_EQ(lf_format(20.0), "20.000000");
    EXPECT_EQ(lf_format(-0.5), "-0.500000");
    // In full this would take 301 digits and 7 more characters, so the text is cut to kLfTextSize
    // - 1.
    std::string huge = lf_format(1e300);
    EXPECT_EQ(huge.size(), static_cast<size_t>(kLfTextSize - 1));
    EXPECT_TRUE(lf_fits(1e80));
    EXPECT_FALSE(lf_fits(1e300));
    // 92 digits and ".000000" are 99 characters, the most that fit.
    EXPECT_TRUE(lf_fits(1e91));
    // One digit more makes 100 characters, one too many.
    EXPECT_FALSE(lf_fits(1e92));
}
