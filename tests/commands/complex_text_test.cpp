/*
 * Checks the text of complex numbers, at full precision and at six digits, and the grouping of
 * counts in threes.
 */
#include "commands/complex_text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ComplexText, FullPrecisionAndGroupedCounts) {
    EXPECT_EQ(complex_text({-0.1, 0.25}), "-0.10000000000000001 + 0.25 i");
    EXPECT_EQ(complex_text({1, -2}), "1 - 2 i");
    EXPECT_EQ(complex_text({-0.7436438870371587, 0.131825904205312}, 6), "-0.743644 + 0.131826 i");
    EXPECT_EQ(grouped_count(0), "0");
    EXPECT_EQ(grouped_count(999), "999");
    EXPECT_EQ(grouped_count(1000), "1 000");
    EXPECT_EQ(grouped_count(1234567), "1 234 567");
    EXPECT_EQ(grouped_count(-45210), "-45 210");
    // LONG_MIN has no positive counterpart in a long, so grouping must not depend on negating it.
    EXPECT_EQ(grouped_count(LONG_MIN), "-9 223 372 036 854 775 808");
}
