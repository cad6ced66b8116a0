#include <string>

#include "engine/big_fraction.h"
#include "engine/orbit_relations.h"
#include "engine/plexa.h"
#include "tests/engine/engine_fixture.h"

using BigPlexa = EngineTest;

namespace {

mpz_class two_to(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 2, n);
    return p;
}

}  // namespace

TEST_F(BigPlexa, PeriodHundredOrbitIsListedExactly) {
    // theta = 1/(2^100 - 1): critical angles theta/2 and (theta + 1)/2.
    const mpz_class q = two_to(100) - 1;
    sp.Num_Crit_Pts = 1;
    plexa_init_big(&sp, 2, 1, 1 + q, 2 * q, 0, 0, 1);
    ASSERT_NE(sp.big, nullptr);
    EXPECT_EQ(sp.length[0], 101);
    EXPECT_EQ(sp.pivot[0], 1);
    // The listing: leg 1 is the pivot, every image of theta is 2^k/q.
    std::string expected = "\nOrbit 0:\n(1/" + mpz_class(2 * q).get_str() +
                           ",  Pivot=" + mpz_class((1 + q) / 2).get_str() + "/" + q.get_str() + ")";
    for (unsigned long k = 0; k < 99; ++k)
        expected += ", " + two_to(k).get_str() + "/" + q.get_str();
    expected += "\n\nplexa with 1 preperiodic and 100 periodic legs";
    EXPECT_EQ(log(), expected);
    // The legs stand at the angles to 2^-63 of a turn.
    for (long i = 0; i < sp.length[0]; ++i) {
        ASSERT_NE(sp.rays[0][i], nullptr);
        EXPECT_EQ(sp.den[0], kDyadicDen);
    }
    EXPECT_EQ(sp.num[0][2], big_dyadic(1, q));
    EXPECT_EQ(plexa_angle_text(&sp, 0, 3), "2/" + q.get_str());
    OrbitRelations rel;
    ASSERT_TRUE(orbit_relations_of(&sp, &rel));
    EXPECT_EQ(critical_value_period(rel, 0), 100);
    free_plexa(&sp);
    EXPECT_EQ(sp.big, nullptr);
}

TEST_F(BigPlexa, OrbitLimitIsASettingAndSixtyFourBitAnglesKeepTheirs) {
    const mpz_class q = two_to(100) - 1;
    struct Case {
        long limit;
        bool legs;
    } cases[] = {{1000, true}, {101, true}, {100, false}, {2, false}};
    for (const Case &c : cases) {
        orbit_leg_limit = c.limit;
        sp.Num_Crit_Pts = 1;
        plexa_init_big(&sp, 2, 1, 1 + q, 2 * q, 0, 0, 1);
        EXPECT_EQ(sp.length[0] != 0, c.legs) << c.limit;
        if (!c.legs) {
            EXPECT_NE(log().find("\n ORBIT TOO LONG "), std::string::npos);
            EXPECT_EQ(sp.big, nullptr);
        }
        free_plexa(&sp);
    }
    // 1/599 has 300 legs: still too long for a 64-bit angle at any setting.
    orbit_leg_limit = 1000;
    sp1.Num_Crit_Pts = 1;
    plexa_init_big(&sp1, 2, 1, 1, 599, 0, 0, 1);
    EXPECT_EQ(sp1.length[0], 0);
    EXPECT_EQ(sp1.big, nullptr);
}

TEST_F(BigPlexa, CubicBeyondSixtyFourBitsClosesBothOrbits) {
    // The angles 1/6, 1/2 and 1/6, 1/2 (New 3's start) over a common
    // denominator scaled by 2^70: the same fractions, so the same orbits.
    const mpz_class s = two_to(70);
    sp.Num_Crit_Pts = 2;
    plexa_init_big(&sp, 3, s, 3 * s, 6 * s, s, 3 * s, 6 * s);
    ASSERT_NE(sp.big, nullptr);
    EXPECT_EQ(sp.Second_Hits_First, 1);
    EXPECT_NE(log().find("(1/6, 1/2)"), std::string::npos) << log();
    EXPECT_TRUE(plexa_same_angle(&sp, 0, 0, 1, 0));
    free_plexa(&sp);
}
