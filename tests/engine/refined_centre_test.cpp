/*
 * Checks refined_centre, which finds the parameter for one angle n/dn without disturbing the
 * plexa, coefficients or log that the user already has. A refusal returns false, fills in a reason
 * and leaves the output value as it was.
 */
#include "engine/refined_centre.h"

#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using RefinedCentre = EngineTest;

TEST_F(RefinedCentre, GivesTheVerifiedCentreAndLeavesTheUsersStateAlone) {
    start_cubic(1, 4, 9, 5, 8, 9, 1);
    goingson_append("\nmine");
    const std::string before = log();
    complex a = A;
    // The pointer itself is kept, since equal coordinates alone would not reveal that the leg had
    // been freed and rebuilt.
    ray *leg = sp.rays[0][2];
    complex c;
    std::string why;
    ASSERT_TRUE(refined_centre(1, 7, &c, &why)) << why;
    EXPECT_LT(c_abs(c_sub(c, {-0.12256116687665362, 0.74486176661974424})), 3e-16);
    ASSERT_TRUE(refined_centre(9, 56, &c, &why)) << why;  // preperiodic
    EXPECT_LT(c_abs(c_sub(c, {-0.10109636384562222, 0.95628651080914162})), 1e-15);
    EXPECT_EQ(log(), before);
    EXPECT_EQ(sp.Num_Crit_Pts, 2);
    EXPECT_EQ(sp.rays[0][2], leg);
    EXPECT_EQ(A.x, a.x);
    EXPECT_EQ(d, 3);
}

TEST_F(RefinedCentre, BadAnglesAreRefusedWithAReason) {
    complex c = {7, 7};
    std::string why;
    EXPECT_FALSE(refined_centre(1, 0, &c, &why));
    EXPECT_EQ(why, "The angle must lie in [0, 1).");
    // 7/7 equals 1, which the half-open range excludes.
    EXPECT_FALSE(refined_centre(7, 7, &c, &why));
    EXPECT_FALSE(refined_centre(1, 599, &c, &why));  // period 299 and more
    EXPECT_EQ(why, "The angle's orbit is too long for a plexa.");
    EXPECT_EQ(c.x, 7);
    EXPECT_EQ(sp.Num_Crit_Pts, 0);
}
