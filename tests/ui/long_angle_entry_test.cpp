// Angles whose terms leave 64 bits typed by hand into New 2, New 3 and
// Set Extra Plexa Angle.
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <utility>

#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/surface.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/plexa_items.h"

using LongAngleEntry = PlexaWindowsTest;

namespace {

// Types a number into a whole-number field as the user does.
void type_number(const char *name, const QString &digits) {
    // The common base class of the spin boxes is enough, as the text goes in by key events.
    // Selecting everything first makes the first key replace the old number instead of adding to
    // it. A failed ASSERT returns from this helper alone; the calling test goes on.
    auto *field = find_control<QAbstractSpinBox>(name);
    ASSERT_NE(field, nullptr) << name;
    field->selectAll();
    QTest::keyClicks(field, digits);
}

// 3^40 lies above the largest signed 64-bit number, 9223372036854775807, but below 2^64. Kept as
// text because it is compared with field and log text.
const std::string k3To40 = "12157665459056928801";
const std::string k2To70 = "1180591620717411303423";  // 2^70 - 1

}  // namespace

TEST_F(LongAngleEntry, PeriodHundredExpansionTypedByHandBuildsItsOrbit) {
    LogMark log;
    press("new2_item");
    // 0.(0^60 1 0^38 1) in base 2: period 100.
    const QString period = QString(60, QChar('0')) + "1" + QString(38, QChar('0')) + "1";
    // The field starts with "0", which would put a leading digit before the period; the angle
    // meant here is purely periodic.
    type_into("new2_leading", "");
    type_into("new2_repeating", period);
    press("new2_set_angles");
    EXPECT_EQ(text_of("new2_repeating"), period);
    // The text is two blanks and then 100 digits with 99 commas between them: 2 + 200 - 1 = 201
    // characters. The short "  0,0,1" of 1/7 follows the same pattern, with 2 + 6 - 1 = 7.
    EXPECT_EQ(text_of("new2_sector").size(), 2 + 2 * 100 - 1);
    // sp.big is set when the orbit is held in exact long terms and null when it is held in 64-bit
    // ones, so it tells which path built the plexa.
    ASSERT_NE(sp.big, nullptr);
    // One preperiodic leg and 100 periodic ones, as the report in the log also says.
    EXPECT_EQ(sp.length[0], 101);
    EXPECT_EQ(d, 2);
    const std::string added = log.added();
    EXPECT_NE(added.find("plexa with 1 preperiodic and 100 periodic legs"), std::string::npos);
    // The fields show the exact fraction (2^39 + 1)/(2^100 - 1) in lowest
    // terms: both are multiples of 3.
    EXPECT_EQ(text_of("new2_num").toStdString(), "183251937963");
    // The denominator is a third of 2^100 - 1 = 1267650600228229401496703205375.
    EXPECT_EQ(text_of("new2_den").toStdString(), "422550200076076467165567735125");
    // The angle's exact terms are in the listing, far beyond 64 bits.
    const std::string theta = plexa_angle_text(&sp, 0, 2);
    // Two signed 64-bit terms have at most 19 digits each, 39 characters with the slash, so a text
    // of more than 40 cannot come from them.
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
    // Typed as keys, because the digits fit no integer type that a setter could take. The
    // numerator goes first, so the focus of the work ends on the denominator, where Return is
    // pressed next.
    for (auto [name, digits] : {std::pair{"new2_num", n}, std::pair{"new2_den", m}}) {
        auto *field = find_control<QAbstractSpinBox>(name);
        field->selectAll();
        QTest::keyClicks(field, digits);
    }
    QTest::keyClick(find_widget("new2_den"), Qt::Key_Return);  // Set Repeating Expansion
    // The fraction is already in lowest terms, so both fields must come back exactly as typed.
    EXPECT_EQ(text_of("new2_num"), n);
    EXPECT_EQ(text_of("new2_den"), m);
    EXPECT_EQ(text_of("new2_leading"), QString());
    // 2^97 + 1 over 2^99 - 1 is 0.(01 0^96 1) in base 2.
    EXPECT_EQ(text_of("new2_repeating"), "01" + QString(96, QChar('0')) + "1");
    // 99 digits, 98 commas and the two blanks in front make 199 characters.
    EXPECT_EQ(text_of("new2_sector").size(), 2 + 2 * 99 - 1);
    ASSERT_NE(sp.big, nullptr);
    // One preperiodic leg in front of the 99 periodic ones.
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
    // The numerator keeps its start value 1, so this one step gives 1/7 with its period 001.
    QTest::keyClick(den_field, Qt::Key_Up);  // 6 -> 7
    EXPECT_EQ(text_of("new2_den"), QString("7"));
    press("new2_set_rb");
    EXPECT_EQ(den, 7);
    EXPECT_EQ(text_of("new2_repeating"), QString("001"));
    EXPECT_EQ(sp.big, nullptr) << "64-bit orbits for numbers in the fields' old range";
}

TEST_F(LongAngleEntry, NewThreeTakesAnAngleBeyondALongAndBuildsItsCubic) {
    press("new3_item");
    type_number("new3_num1", "1");
    // The denominator is past a signed 64-bit integer while the numerator is 1, so one long term
    // is enough to need the exact path.
    type_number("new3_den1", QString::fromStdString(k3To40));
    press("new3_toggle_angle1");
    // 1/3^40 + 1/3 is (3^39 + 1)/3^40.
    const std::string other = "4052555153018976268/" + k3To40;
    EXPECT_EQ(text_of("new3_other_angle1").toStdString(), "Other critical angle = " + other);
    EXPECT_EQ(text_of("new3_den1").toStdString(), k3To40);
    // The numerator keeps its start value 1, so the second point is 1/2, and 1/2 + 1/3 = 5/6 is
    // its other angle.
    type_number("new3_den2", "2");
    press("new3_toggle_angle2");
    EXPECT_EQ(text_of("new3_other_angle2"), QString("Other critical angle = 5/6"));
    ASSERT_TRUE(find_control<QPushButton>("new3_set_item")->isEnabled());
    // The chord from about 0 to about 1/3 of a turn crosses row 75 near x = 189.
    int ink = 0;
    // A window of five columns to each side of 189 allows for the rounding of the drawn line.
    for (int x = 184; x <= 194; ++x) ink += new3_pw->pixel(x, 75) != 0;
    EXPECT_GT(ink, 0);
    LogMark log;
    press("new3_set_item");
    // Another prefix test: the pair of point 1 comes first, then that of point 2, each as its own
    // angle followed by the other critical angle.
    EXPECT_EQ(log.added().rfind("\nangles are:\n(1/" + k3To40 + ", " + other + ")\n(1/2, 5/6) ", 0),
              0u)
        << log.added();
    EXPECT_EQ(d, 3);
    ASSERT_NE(sp.big, nullptr);
    // Tripling 1/3^40 passes through 1/3^39 and so on to 1/3 and then 0, which is 41 different
    // angles from this one point.
    EXPECT_GT(sp.length[0], 40);
    press("lift_proc");
    EXPECT_NE(log.added().find("\nA = "), std::string::npos) << log.added();
}

TEST_F(LongAngleEntry, ExtraPlexaTakesAnAngleBeyondALongAndNamesItsRayInFull) {
    press("xplexa_item");
    type_number("xplexa_num", "2");
    // 2 over twice (2^70 - 1) is not in lowest terms, so the checks below also cover the reduction
    // and the writing back of 1/(2^70 - 1).
    type_number("xplexa_den", "2361183241434822606846");  // 2 (2^70 - 1)
    LogMark log;
    press("xplexa_set_angles");
    EXPECT_EQ(text_of("xplexa_num"), QString("1"));
    EXPECT_EQ(text_of("xplexa_den").toStdString(), k2To70);
    EXPECT_NE(log.added().find("\nangles are:\n(1/" + k2To70 + ") with deg 2"), std::string::npos)
        << log.added();
    ASSERT_NE(sp1.big, nullptr);
    ASSERT_TRUE(find_control<QPushButton>("xplexa_lift_item")->isEnabled());
    press("xplexa_lift_item");
    EXPECT_NE(log.added().find("\nEnd of ray with angle 1/" + k2To70 + " is ("), std::string::npos)
        << log.added();
    // Back within the arrows' range: the 64-bit command, and its angle.
    auto *den_field = find_control<QAbstractSpinBox>("xplexa_den");
    // The long denominator is replaced by 6 first, since the arrow steps from the number that
    // stands in the field. The numerator is still the 1 left by the reduction, so the new angle is
    // 1/7.
    type_number("xplexa_den", "6");
    den_field->setFocus();
    QTest::keyClick(den_field, Qt::Key_Up);  // 6 -> 7
    press("xplexa_set_angles");
    EXPECT_EQ(xden, 7);
    // The exact orbit of the earlier angle must be gone, or the next lift would name the old ray.
    EXPECT_EQ(sp1.big, nullptr);
    press("xplexa_lift_item");
    EXPECT_NE(log.added().find("\nEnd of ray with angle 1/7 is ("), std::string::npos);
}
