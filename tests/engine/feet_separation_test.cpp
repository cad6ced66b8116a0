// Feet of different legs closer than a double keeps apart.
#include "engine/feet_separation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_state.h"

namespace {

plexa *unicritical(const mpz_class &n, const mpz_class &m) {
    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    plexa_init_big(&sp, 2, n, n + m, 2 * m, 0, 0, 1);
    return &sp;
}

TEST(FeetSeparation, AnglesFarApartKeepTheirLegsApart) {
    // 9/59: the orbit's angles are multiples of 1/59 apart; the two
    // critical legs share the critical point and are not compared.
    const double rel = closest_feet_relative(unicritical(9, 59));
    EXPECT_GT(rel, 1e-3);
    EXPECT_FALSE(double_precision_exhausted(&sp));
}

TEST(FeetSeparation, AnglesTwoToTheMinusHundredApartAreExhausted) {
    const mpz_class m = (mpz_class(1) << 100) - 1;
    EXPECT_LT(closest_feet_relative(unicritical(1, m)), kDoubleSeparationFloor);
    EXPECT_TRUE(double_precision_exhausted(&sp));
}

TEST(FeetSeparation, NoLegsNoPairs) {
    engine_reset_globals();
    EXPECT_TRUE(std::isinf(closest_feet_relative(&sp)));
    EXPECT_FALSE(double_precision_exhausted(&sp));
}

}  // namespace
