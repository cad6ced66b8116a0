// The extra plexa's angle of any length, and the line its lift writes.
#include "commands/extra_plexa.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "tests/engine/refine_fixture.h"

namespace {

// Each test begins with the quadratic portrait already set up and an empty log, so that the log
// holds only what the extra plexa's commands write.
class ExtraPlexa : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_reset_globals();
        start_quadratic(1, 7, 3);
        goingson_reset();
    }
    void TearDown() override { engine_reset_globals(); }
};

// Too large for a long, so angles over it need the exact path.
const std::string kHuge = "1180591620717411303423";  // 2^70 - 1

TEST_F(ExtraPlexa, LongTermsAreReducedExactlyAndListedInFull) {
    BigFraction angle;
    ASSERT_TRUE(set_extra_plexa_big("3", "3" + std::string(kHuge.size(), '0'), &angle));
    // Lowest terms only: 3/30...0 is 1/10...0.
    EXPECT_EQ(big_fraction_text(angle), "1/1" + std::string(kHuge.size(), '0'));
    ASSERT_TRUE(set_extra_plexa_big("2", "2361183241434822606846", &angle));
    EXPECT_EQ(big_fraction_text(angle), "1/" + kHuge);  // 2 / (2^71 - 2)
    EXPECT_NE(goingson_memory().find("\nangles are:\n(1/" + kHuge + ") with deg 2"),
              std::string::npos)
        << goingson_memory();
    // The exact orbit is in use, as the reduced denominator still does not fit a long.
    ASSERT_NE(sp1.big, nullptr);
    EXPECT_EQ(sp1.deg, 2);
    goingson_reset();
    // The lift reads the orbit set just before; the angle passed here is the one its log line
    // names.
    const RayEnd end = lift_extra_plexa(angle);
    EXPECT_TRUE(end.landed);
    EXPECT_EQ(goingson_memory().rfind("\nEnd of ray with angle 1/" + kHuge + " is (", 0), 0u)
        << goingson_memory();
}

TEST_F(ExtraPlexa, ExactAngleWritesTheLongAnglesText) {
    set_extra_plexa(1, 3);
    lift_extra_plexa(Fraction{1, 3});
    const std::string long_text = goingson_memory();
    // Called by hand to return to the same portrait and an empty log; otherwise the second text
    // would follow the first and start from other state.
    SetUp();
    BigFraction angle;
    ASSERT_TRUE(set_extra_plexa_big("1", "3", &angle));
    lift_extra_plexa(angle);
    EXPECT_EQ(goingson_memory(), long_text);
    // A denominator of 0 is 1, as in the 64-bit command.
    ASSERT_TRUE(set_extra_plexa_big("5", "0", &angle));
    EXPECT_EQ(big_fraction_text(angle), "5/1");
}

TEST_F(ExtraPlexa, TextThatIsNoNumberChangesNothing) {
    set_extra_plexa(1, 3);
    goingson_reset();
    // A recognisable value: a refused call must leave the caller's angle at 7/9, just as sp1 must
    // keep the denominator 3 set above.
    BigFraction angle = {7, 9};
    // The last text is all digits but one longer than the limit of 20000, so it is refused for
    // length alone.
    for (const std::string &bad : {std::string(), std::string("1x"), std::string(20001, '9')}) {
        EXPECT_FALSE(set_extra_plexa_big(bad, "5", &angle)) << bad.size();
        EXPECT_EQ(sp1.den[0], 3);
    }
    EXPECT_EQ(big_fraction_text(angle), "7/9");
    EXPECT_NE(goingson_memory().find("must be whole numbers of at most 20000 digits"),
              std::string::npos);
}

}  // namespace
