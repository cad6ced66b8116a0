/*
 * Places marked points on the sphere by hand and checks which ones mating_combinatorics merges and
 * which first orbit repeat it reports for each critical point. A configuration lists side 1's
 * points, then side 2's, each side starting at its critical value, so the two MarkedPoints set the
 * array's length and order. relation[0] follows 0 and relation[1] follows infinity, and each reads
 * R^j(critical) = R^i(other).
 */
#include "mating/mating_relations.h"

#include <gtest/gtest.h>

namespace {

// Side 1: the basilica (c = -1, critical point marked); side 2: 1/6 (c = i,
// the critical value c, f(c), f^2(c) a 2-cycle; critical point unmarked).
MarkedPoints basilica() {
    return postcritical_points({-1, 0}, doubling_orbit({1, 3}, 297));
}
MarkedPoints one_sixth() {
    return postcritical_points({0, 1}, doubling_orbit({1, 6}, 297));
}

// Matches size, members and order, so names must list the group as mating_combinatorics orders it,
// and a group with one extra member does not match. The size test also keeps names[k] in range.
bool has_group(const MatingCombinatorics &m, std::vector<std::pair<int, int>> names) {
    for (const auto &g : m.identified) {
        if (g.size() != names.size()) continue;
        bool all = true;
        for (size_t k = 0; k < g.size(); ++k)
            all = all && g[k].side == names[k].first && g[k].index == names[k].second;
        if (all) return true;
    }
    return false;
}

}  // namespace

TEST(MatingRelations, OrbitsOnTheGroupsGiveTheFirstRepeats) {
    MarkedPoints s1 = basilica(), s2 = one_sixth();
    ASSERT_EQ(s1.z.size(), 2u);
    ASSERT_EQ(s2.z.size(), 3u);
    // Five distinct points: nothing identified.
    SpherePoint config[5] = {
        {{0.5, 0.5}, 1}, {{0, 0}, 1}, {{0.2, 0.3}, 2}, {{-0.4, 0.1}, 2}, {{0.3, -0.6}, 2}};
    MatingCombinatorics m = mating_combinatorics(config, s1, s2, 1e-6);
    EXPECT_TRUE(m.identified.empty());
    const CriticalRelation &zero = m.relation[0], &inf = m.relation[1];
    EXPECT_EQ(zero.critical, 0);  // R^2(0) = R^0(0)
    EXPECT_EQ(zero.j, 2);
    EXPECT_EQ(zero.other, 0);
    EXPECT_EQ(zero.i, 0);
    EXPECT_EQ(inf.critical, 1);  // R^4(inf) = R^2(inf)
    EXPECT_EQ(inf.j, 4);
    EXPECT_EQ(inf.i, 2);
    EXPECT_FALSE(m.orbifold_2222);  // 0 is periodic
}

TEST(MatingRelations, CloseMarkedPointsAndBAreOneGroup) {
    MarkedPoints s1 = basilica(), s2 = one_sixth();
    SpherePoint config[5] = {
        {{0.5, 0.5}, 1}, {{0, 0}, 1}, {{0.2, 0.3}, 2}, {{1, 1e-9}, 1}, {{1 + 1e-9, 0}, 2}};
    MatingCombinatorics m = mating_combinatorics(config, s1, s2, 1e-6);
    // Side 0 stands for the fixed point 1. The last two points lie within about 1e-9 of it, one in
    // each chart, far inside the 1e-6 tolerance.
    EXPECT_TRUE(has_group(m, {{0, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(m.relation[1].j, 3);  // the 2-cycle collapsed: R^3(inf) = R^2(inf)
    EXPECT_EQ(m.relation[1].i, 2);
}

TEST(MatingRelations, ACriticalValueOnTheOtherCriticalPointIsARelation) {
    MarkedPoints s1 = one_sixth(), s2 = one_sixth();
    // v2 = 0: R(inf) is the unmarked critical point of side 1.
    SpherePoint config[6] = {{{0.5, 0.5}, 1}, {{0.2, 0.3}, 2}, {{-0.4, 0.1}, 2},
                             {{0, 0}, 1},     {{0.1, 0.8}, 1}, {{0.6, -0.2}, 2}};
    MatingCombinatorics m = mating_combinatorics(config, s1, s2, 1e-6);
    // Index -1 names a critical point that is not among its side's marked points; here it follows
    // the marked point in the group.
    EXPECT_TRUE(has_group(m, {{2, 0}, {1, -1}}));
    EXPECT_EQ(m.relation[0].critical, 0);  // R^0(0) = R^1(inf)
    EXPECT_EQ(m.relation[0].j, 0);
    EXPECT_EQ(m.relation[0].other, 1);
    EXPECT_EQ(m.relation[0].i, 1);
}
