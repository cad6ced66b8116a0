// New 2 with an expansion typed by hand whose fraction leaves 64 bits.
#include <QLineEdit>
#include <QTest>

#include <string>

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"

using LongAngleEntry = PlexaWindowsTest;

TEST_F(LongAngleEntry, PeriodHundredExpansionTypedByHandBuildsItsOrbit) {
    LogMark log;
    press("new2_item");
    // 0.(0^60 1 0^38 1) in base 2: period 100.
    const QString period = QString(60, QChar('0')) + "1" + QString(38, QChar('0')) + "1";
    type_into("new2_leading", "");
    type_into("new2_repeating", period);
    press("new2_set_angles");
    EXPECT_EQ(text_of("new2_repeating"), period);
    EXPECT_EQ(text_of("new2_sector").size(), 2 + 2 * 100 - 1);
    ASSERT_NE(sp.big, nullptr);
    EXPECT_EQ(sp.length[0], 101);
    EXPECT_EQ(d, 2);
    const std::string added = log.added();
    EXPECT_NE(added.find("plexa with 1 preperiodic and 100 periodic legs"), std::string::npos);
    EXPECT_NE(added.find("does not fit the Numerator and Denominator fields"), std::string::npos);
    // The angle's exact terms are in the listing, far beyond 64 bits.
    const std::string theta = plexa_angle_text(&sp, 0, 2);
    EXPECT_GT(theta.size(), 40u) << theta;
    EXPECT_NE(added.find(", " + theta + ", "), std::string::npos) << added;
    press("lift_proc");
    EXPECT_GT(sp.length[0], 0);
}
