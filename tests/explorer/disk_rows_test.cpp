#include "explorer/disk_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

Points octant_points(int radius) {
    Points points;
    for_each_octant_point(radius, [&](int x, int y) { points.emplace_back(x, y); });
    return points;
}

// Half-width by row offset 0..radius, -1 for a row given none; a row given
// twice is recorded as -2 so that the comparison shows it.
std::vector<int> row_half_widths(int radius, octant_end *end) {
    std::vector<int> half(static_cast<std::size_t>(radius) + 1, -1);
    *end = for_each_disk_row(radius, [&](int dy, int h) {
        ASSERT_GE(dy, 0);
        ASSERT_LE(dy, radius);
        half[dy] = half[dy] == -1 ? h : -2;
    });
    return half;
}

TEST(DiskRows, MidpointCircleOctants) {
    const struct {
        int radius;
        Points points;
    } cases[] = {
        {0, {{0, 0}}},
        {1, {{0, 1}}},
        {2, {{0, 2}, {1, 2}}},
        {3, {{0, 3}, {1, 3}, {2, 2}}},
        {5, {{0, 5}, {1, 5}, {2, 5}, {3, 4}}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.radius);
        EXPECT_EQ(octant_points(t.radius), t.points);
    }
}

TEST(DiskRows, RadiusFiveByHand) {
    octant_end end{};
    EXPECT_EQ(row_half_widths(5, &end), (std::vector<int>{5, 5, 5, 4, 3, 2}));
    EXPECT_EQ(end.x, 3);
    EXPECT_EQ(end.y, 4);
}

// Each row once, with the widest of the spans that the octant points give it
// (rows +-y half-width x, rows +-x half-width y), and the end is the last
// octant point: for every radius a scan can fill on the canvas and beyond.
TEST(DiskRows, EveryRowOnceAsTheUnionOfTheOctantSpans) {
    for (int radius = 0; radius <= 700; ++radius) {
        SCOPED_TRACE(radius);
        std::vector<int> expected(static_cast<std::size_t>(radius) + 1, -1);
        const Points points = octant_points(radius);
        for (const auto &[x, y] : points) {
            expected[y] = std::max(expected[y], x);
            expected[x] = std::max(expected[x], y);
        }
        ASSERT_EQ(std::count(expected.begin(), expected.end(), -1), 0);  // no gap
        octant_end end{};
        ASSERT_EQ(row_half_widths(radius, &end), expected);
        EXPECT_EQ(end.x, points.back().first);
        EXPECT_EQ(end.y, points.back().second);
    }
}

}  // namespace
