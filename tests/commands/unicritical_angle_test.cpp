// The sums and products that form the critical angles of a unicritical plexa.
#include "commands/unicritical_angle.h"

#include <gtest/gtest.h>

#include <climits>

TEST(AngleFit, RefusesCriticalAnglesBeyondALong) {
    EXPECT_TRUE(unicritical_angle_fits(1, 7, 2));
    EXPECT_TRUE(unicritical_angle_fits(6666665, 6666666, 1000));
    EXPECT_TRUE(unicritical_angle_fits(1, LONG_MAX / 2, 2));
    EXPECT_FALSE(unicritical_angle_fits(1, LONG_MAX / 2 + 1, 2));
    EXPECT_FALSE(unicritical_angle_fits(LONG_MAX - 3, 4, 2));
    EXPECT_TRUE(unicritical_angle_fits(-5, 4, 2));
}
