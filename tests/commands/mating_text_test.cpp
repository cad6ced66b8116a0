// The names and numbers of a mating's report.
#include "commands/mating_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MatingText, RelationsNamePowersAndCriticalPoints) {
    // The four numbers are a side and a power, twice over, with side 0 for the point 0 and side 1
    // for inf. Power 0 prints the bare point and power 1 drops the exponent.
    struct Case {
        CriticalRelation rel;
        const char *text;
    } cases[] = {
        {{0, 3, 0, 0}, "R^3(0) = 0"},
        {{1, 1, 1, 0}, "R(inf) = inf"},
        {{0, 2, 1, 3}, "R^2(0) = R^3(inf)"},
        {{1, 4, 0, 1}, "R^4(inf) = R(0)"},
    };
    for (const Case &c : cases) EXPECT_EQ(relation_text(c.rel), c.text);
}

TEST(MatingText, SpherePointsWithSixDecimalsOrInFull) {
    EXPECT_EQ(sphere_text({{0.5, -0.25}, 1}), "0.500000 - i 0.250000");
    EXPECT_EQ(sphere_text({{0, 0}, 2}), "inf");
    EXPECT_EQ(sphere_text({{0.5, 0}, 2}), "2.000000 + i 0.000000") << "chart 2 holds 1/z";
    EXPECT_EQ(sphere_text({{1e-101, 0}, 2}), "1.000000e+101 + i 0.000000");
    // Seventeen significant digits are enough to read any double back unchanged, which is why 0.1
    // shows its trailing 1.
    EXPECT_EQ(sphere_text_exact({{0.1, 0}, 1}), "0.10000000000000001 + i 0");
    EXPECT_EQ(sphere_text_exact({{0, 0}, 2}), "inf");
}

TEST(MatingText, MarkedPointsByTheirReducedAngle) {
    MatingResult r = mate(1, 6, 1, 3, {});
    ASSERT_EQ(r.status, MatingStatus::converged) << r.message;
    // The pair is a side and an index along the angle's orbit under doubling: on side 1, index 0
    // is 1/6 and index 1 is 2/6. Side 0 names b, index -1 a critical point, and an index outside
    // the orbit gives "?" instead of a bad read.
    EXPECT_EQ(marked_name(r, {0, 0}), "b");
    EXPECT_EQ(marked_name(r, {1, 0}), "P1(1/6)");
    EXPECT_EQ(marked_name(r, {1, 1}), "P1(1/3)") << "2/6 reduced";
    EXPECT_EQ(marked_name(r, {2, 0}), "P2(1/3)");
    EXPECT_EQ(marked_name(r, {1, -1}), "0");
    EXPECT_EQ(marked_name(r, {2, -1}), "inf");
    EXPECT_EQ(marked_name(r, {1, 99}), "?");
    EXPECT_EQ(identified_text(r, {{0, 0}, {2, 1}}), "{b, P2(2/3)}");
}

TEST(MatingText, OnlyANonDegenerateMapIsAMap) {
    MatingResult r;
    r.status = MatingStatus::converged;
    r.pullbacks = 10;
    r.map = scaled_map(normal_form_map({{0.5, 0.5}, 1}, {{-0.5, 0.5}, 1}));
    EXPECT_TRUE(mating_has_map(r));
    r.status = MatingStatus::obstructed;
    EXPECT_FALSE(mating_has_map(r));
    // A stopped run still counts as having a map; an obstructed one does not, even with good
    // coefficients.
    r.status = MatingStatus::stopped;
    EXPECT_TRUE(mating_has_map(r));
    r.map = normal_form_map({{0.5, 0.5}, 1}, {{0.5, 0.5}, 1});  // v1 = v2: constant
    EXPECT_FALSE(mating_has_map(r));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    r.map = {{nan, 0}, {1, 0}, {0, 0}, {1, 0}};
    EXPECT_FALSE(mating_has_map(r));
}
