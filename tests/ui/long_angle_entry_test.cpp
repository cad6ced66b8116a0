// New 2 with an expansion typed by hand whose fraction leaves 64 bits.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <utility>

#include "engine/modal_quad_routines.h"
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
    // The fields show the exact fraction (2^39 + 1)/(2^100 - 1) in lowest
    // terms: both are multiples of 3.
    EXPECT_EQ(text_of("new2_num").toStdString(), "183251937963");
    EXPECT_EQ(text_of("new2_den").toStdString(), "422550200076076467165567735125");
    // The angle's exact terms are in the listing, far beyond 64 bits.
    const std::string theta = plexa_angle_text(&sp, 0, 2);
    EXPECT_GT(theta.size(), 40u) << theta;
    EXPECT_NE(added.find(", " + theta + ", "), std::string::npos) << added;
    press("lift_proc");
    EXPECT_GT(sp.length[0], 0);
}

TEST_F(LongAngleEntry, ThirtyDigitFractionTypedIntoTheFieldsBuildsItsOrbit) {
    LogMark log;
    press("new2_item");
    // (2^97 + 1)/(2^99 - 1): lowest terms, period 99 in base 2.
    const QString n = "158456325028528675187087900673", m = "633825300114114700748351602687";
    for (auto [name, digits] : {std::pair{"new2_num", n}, std::pair{"new2_den", m}}) {
        auto *field = find_control<QAbstractSpinBox>(name);
        field->selectAll();
        QTest::keyClicks(field, digits);
    }
    QTest::keyClick(find_widget("new2_den"), Qt::Key_Return);  // Set Repeating Expansion
    EXPECT_EQ(text_of("new2_num"), n);
    EXPECT_EQ(text_of("new2_den"), m);
    EXPECT_EQ(text_of("new2_leading"), QString());
    // 2^97 + 1 over 2^99 - 1 is 0.(01 0^96 1) in base 2.
    EXPECT_EQ(text_of("new2_repeating"), "01" + QString(96, QChar('0')) + "1");
    EXPECT_EQ(text_of("new2_sector").size(), 2 + 2 * 99 - 1);
    ASSERT_NE(sp.big, nullptr);
    EXPECT_EQ(sp.length[0], 100);
    const std::string added = log.added();
    EXPECT_NE(added.find("plexa with 1 preperiodic and 99 periodic legs"), std::string::npos)
        << added;
    EXPECT_NE(added.find(", " + plexa_angle_text(&sp, 0, 2) + ", "), std::string::npos);
    press("lift_proc");
    EXPECT_NE(log.added().find("\nC = "), std::string::npos);
}

TEST_F(LongAngleEntry, ArrowsStillStepSmallNumbersAndTheOldPathTakesThem) {
    press("new2_item");
    auto *den_field = find_control<QAbstractSpinBox>("new2_den");
    den_field->setFocus();
    QTest::keyClick(den_field, Qt::Key_Up);  // 6 -> 7
    EXPECT_EQ(text_of("new2_den"), QString("7"));
    press("new2_set_rb");
    EXPECT_EQ(den, 7);
    EXPECT_EQ(text_of("new2_repeating"), QString("001"));
    EXPECT_EQ(sp.big, nullptr) << "64-bit orbits for numbers in the fields' old range";
}
