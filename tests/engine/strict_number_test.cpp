/*
 * Checks the number parsers, which accept a text only if all of it is a number in plain decimal
 * form, and shortest_real_text, whose output must read back to the same double. A refused text
 * returns false and leaves the caller's variable unchanged.
 */
#include "engine/strict_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RealCase {
    const char *text;
    bool accepted;
    double value;
};

TEST(StrictNumber, RealForms) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The smallest subnormal is accepted as 4.9e-324 but refused as 0x1p-1074, since hexadecimal
    // is not allowed. 1e-400 would underflow to zero and 1e999 would overflow, so both are
    // refused.
    const RealCase cases[] = {
        {"1", true, 1.0},         {"-2.5", true, -2.5}, {"+.5", true, 0.5},
        {"3.", true, 3.0},        {"1e-3", true, 1e-3}, {"2E+2", true, 200.0},
        {"4.9e-324", true, tiny}, {"0.0e0", true, 0.0}, {"1e308", true, 1e308},
        {"", false, 0},           {".", false, 0},      {"-", false, 0},
        {"e5", false, 0},         {"1e", false, 0},     {"1e+", false, 0},
        {" 1", false, 0},         {"1 ", false, 0},     {"0x10", false, 0},
        {"0x1p-1074", false, 0},  {"inf", false, 0},    {"nan", false, 0},
        {"1e999", false, 0},      {"1e-400", false, 0}, {"1,5", false, 0},
        {"1\n", false, 0},        {"--1", false, 0},
    };
    for (const RealCase &c : cases) {
        // Starts at a value that no case expects, so a write during a refusal would show up.
        double v = 42.0;
        EXPECT_EQ(parse_strict_real(c.text, v), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(v, c.accepted ? c.value : 42.0) << '"' << c.text << '"';
    }
    double v = 7.0;
    EXPECT_FALSE(parse_strict_real(nullptr, v));
    EXPECT_EQ(v, 7.0);
}

TEST(StrictNumber, WholeForms) {
    struct Case {
        const char *text;
        long lo, hi;
        bool accepted;
        long value;
    };
    // Stricter than the real form: a leading plus, a decimal point and an exponent are refused
    // even when the value is whole. The twenty nines exceed a 64-bit long and must fail, not wrap
    // or clamp to the upper bound.
    const Case cases[] = {
        {"0", 0, 10, true, 0},
        {"10", 0, 10, true, 10},
        {"11", 0, 10, false, 0},
        {"-3", -5, 5, true, -3},
        {"-3", 0, 5, false, 0},
        {"+3", 0, 5, false, 0},
        {"3.0", 0, 5, false, 0},
        {"1e2", 0, 500, false, 0},
        {" 3", 0, 5, false, 0},
        {"0x3", 0, 5, false, 0},
        {"", 0, 5, false, 0},
        {"-", -5, 5, false, 0},
        {"99999999999999999999", 0, std::numeric_limits<long>::max(), false, 0},
    };
    for (const Case &c : cases) {
        long v = 42;
        EXPECT_EQ(parse_strict_whole(c.text, c.lo, c.hi, v), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(v, c.accepted ? c.value : 42) << '"' << c.text << '"';
    }
}

}  // namespace

namespace {

TEST(StrictNumber, ShortestTextReadsBackExactly) {
    // 0.1 + 0.2 needs 17 digits to differ from 0.3, while one digit is enough for the smallest
    // subnormal: 5e-324 reads back as the same double as 4.9e-324.
    const struct {
        double v;
        const char *text;
    } cases[] = {{-0.7, "-0.7"},
                 {1.4, "1.4"},
                 {0.0, "0"},
                 {1e-10, "1e-10"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {4.9e-324, "5e-324"}};
    for (const auto &c : cases) {
        EXPECT_EQ(shortest_real_text(c.v), c.text);
        double back = 0;
        ASSERT_TRUE(parse_strict_real(shortest_real_text(c.v).c_str(), back));
        // Exact equality is intended; a tolerance would hide a lost last digit.
        EXPECT_EQ(back, c.v);
    }
}

}  // namespace
