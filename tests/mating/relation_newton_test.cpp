#include "mating/relation_newton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The Lattes map of 1/6 + 1/6: v1 = 1/4 + i sqrt(7)/4, v2 = 1/v1, with
// R^2(0) = R^3(inf) and R^4(inf) = R^2(inf).
const double kS7 = std::sqrt(7.0);
const SpherePoint kV1 = {{0.25, kS7 / 4}, 1};
const SpherePoint kV2 = {{0.25, kS7 / 4}, 2};  // 1/v2 = v1
const CriticalRelation kRel[2] = {{0, 2, 1, 3}, {1, 4, 1, 2}};

}  // namespace

TEST(RelationNewton, TheExactMapHasNoResidual) {
    EXPECT_LT(relation_residual(kV1, kV2, kRel), 1e-15);
    SpherePoint off = {{0.26, kS7 / 4}, 1};
    EXPECT_GT(relation_residual(off, kV2, kRel), 1e-3);
}

TEST(RelationNewton, ConvergesBackFromANearbyStart) {
    SpherePoint start1 = {{0.24, 0.65}, 1}, start2 = {{0.26, 0.67}, 2};
    RelationPolish p = polish_relations(start1, start2, kRel);
    ASSERT_TRUE(p.ok);
    EXPECT_LT(p.residual, 1e-15);
    EXPECT_LT(chordal(p.v1, kV1), 1e-15);
    EXPECT_LT(chordal(p.v2, kV2), 1e-15);
    EXPECT_NEAR(p.moved, chordal(start1, kV1) + chordal(start2, kV2), 1e-14);
}

TEST(RelationNewton, DegenerateRelationsLeaveTheValuesAlone) {
    // R^1(0) = R^1(0) twice: no information, a zero Jacobian.
    const CriticalRelation empty[2] = {{0, 1, 0, 1}, {0, 1, 0, 1}};
    RelationPolish p = polish_relations(kV1, kV2, empty);
    EXPECT_EQ(p.v1.u.x, kV1.u.x);
    EXPECT_FALSE(std::isnan(p.residual));
}
