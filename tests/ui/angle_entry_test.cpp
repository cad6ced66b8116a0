// The angle-entry windows through their controls: one fresh program per case.
#include <QPushButton>

#include <functional>
#include <ostream>
#include <string>

#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/plexa_items.h"

namespace {

struct AngleCase {
    // It also becomes the last part of the test's name, so it must be unique in kCases and use
    // only letters, digits and underscores, as GoogleTest requires.
    const char *name;
    // Works the controls and checks what the user and the program see; `log`
    // gives the Goings on text written since the case began.
    std::function<void(const LogMark &log)> run;
};

// Names the case in test listings.
void PrintTo(const AngleCase &c, std::ostream *os) {
    *os << c.name;
}

// Both angles of the critical point share the denominator den_. In degree 2 an angle a gives the
// pair a/2 and (a+1)/2: 1/6 gives 1/12 and 7/12, so the call is (1, 7, 12).
void expect_unicritical_plexa(long num0, long num1, long den_) {
    EXPECT_EQ(sp.Num_Crit_Pts, 1);
    EXPECT_EQ(sp.num[0][0], num0);
    EXPECT_EQ(sp.num[0][1], num1);
    EXPECT_EQ(sp.den[0], den_);
    EXPECT_GT(sp.length[0], 0);
}

void expect_lift_extra_active(bool active) {
    EXPECT_EQ(find_control<QPushButton>("xplexa_lift_item")->isEnabled(), active);
}

// Fills the fields only; the plexa changes when the caller then presses new2_set_rb.
void set_fraction(int n, int m, int deg) {
    set_number("new2_num", n);
    set_number("new2_den", m);
    set_number("new2_deg", deg);
}

// The first point starts at 1/6, and its other angle lies a third or two thirds further on: 1/6 +
// 2/3 = 5/6 and 1/6 + 1/3 = 1/2. Each press swaps the two, so the third shows 5/6 again. The
// second point's label must stay as it was.
void toggle_three_times_from_start(const LogMark &) {
    const char *shown[] = {"5/6", "1/2", "5/6"};
    for (const char *other : shown) {
        press("new3_toggle_angle1");
        EXPECT_EQ(text_of("new3_other_angle1"), QString("Other critical angle = ") + other);
    }
    EXPECT_EQ(text_of("new3_other_angle2"), QString("Other critical angle = 1/2"));
}

const AngleCase kCases[] = {
    {"SevenSixthsInDegreeTwo",
     [](const LogMark &) {
         // Setting the extra angle first gives the later check something to show: building a new
         // main plexa must leave the extra lift button disabled.
         press("xplexa_set_angles");
         set_fraction(7, 6, 2);
         press("new2_set_rb");
         // 7/6 is reduced modulo 1 to 1/6, which in base 2 is 0 followed by 01 repeating. The
         // sector text puts a semicolon between the leading and the repeating digits.
         EXPECT_EQ(number_of("new2_num"), 1);
         EXPECT_EQ(number_of("new2_den"), 6);
         EXPECT_EQ(text_of("new2_leading"), QString("0"));
         EXPECT_EQ(text_of("new2_repeating"), QString("01"));
         EXPECT_EQ(text_of("new2_sector"), QString("  0;0,1"));
         expect_unicritical_plexa(1, 7, 12);
         expect_lift_extra_active(false);
     }},
    {"FiveOverZero",
     [](const LogMark &log) {
         set_fraction(5, 0, 2);
         press("new2_set_rb");
         EXPECT_EQ(number_of("new2_num"), 1);
         EXPECT_EQ(number_of("new2_den"), 0);
         EXPECT_EQ(text_of("new2_leading"), QString("Error.."));
         EXPECT_EQ(text_of("new2_repeating"), QString("Error.."));
         EXPECT_EQ(text_of("new2_sector"), QString("No Initial Sequence"));
         EXPECT_EQ(Leading_Part[0], 0);
         EXPECT_EQ(Repeating_Part[0], 0);
         // The whole added text is compared, so a listing of angles or orbits after the message
         // would fail the case.
         EXPECT_EQ(log.added(), "\nA denominator of 0 gives no angle; the plexa is not changed.")
             << "the plexa is not rebuilt, and the log says why";
     }},
    {"OneSeventh",
     [](const LogMark &log) {
         set_fraction(1, 7, 2);
         press("new2_set_rb");
         // 1/7 is 001 repeating from the first digit on, so the leading field is empty and the
         // sector text has no semicolon.
         EXPECT_EQ(text_of("new2_leading"), QString());
         EXPECT_EQ(text_of("new2_repeating"), QString("001"));
         EXPECT_EQ(text_of("new2_sector"), QString("  0,0,1"));
         expect_unicritical_plexa(1, 8, 14);
         EXPECT_NE(log.added().find("Orbit 0:"), std::string::npos);
     }},
    {"EmptyExpansionFields",
     [](const LogMark &) {
         type_into("new2_leading", "");
         type_into("new2_repeating", "");
         press("new2_set_angles");
         // Two empty fields are read as the angle 0/1, and the repeating field then shows the
         // digit 0 instead of staying empty.
         EXPECT_EQ(number_of("new2_num"), 0);
         EXPECT_EQ(number_of("new2_den"), 1);
         EXPECT_EQ(text_of("new2_leading"), QString());
         EXPECT_EQ(text_of("new2_repeating"), QString("0"));
         EXPECT_EQ(text_of("new2_sector"), QString("  0"));
         expect_unicritical_plexa(0, 1, 2);
     }},
    {"LeadingZeroRepeatingZeroOneZeroOne",
     [](const LogMark &) {
         // The fraction fields start at a different angle, so the 1/6 found below can only come
         // from the typed expansion. The repeating part 0101 is cut to its shortest period, 01.
         set_fraction(1, 7, 2);
         type_into("new2_leading", "0");
         type_into("new2_repeating", "0101");
         press("new2_set_angles");
         EXPECT_EQ(text_of("new2_leading"), QString("0"));
         EXPECT_EQ(text_of("new2_repeating"), QString("01"));
         EXPECT_EQ(text_of("new2_sector"), QString("  0;0,1"));
         EXPECT_EQ(number_of("new2_num"), 1);
         EXPECT_EQ(number_of("new2_den"), 6);
         EXPECT_EQ(num, 1);
         EXPECT_EQ(den, 6);
         expect_unicritical_plexa(1, 7, 12);
     }},
    {"ExtraAngleTwoFourths",
     [](const LogMark &log) {
         set_number("xplexa_num", 2);
         set_number("xplexa_den", 4);
         press("xplexa_set_angles");
         EXPECT_EQ(number_of("xplexa_num"), 1);
         EXPECT_EQ(number_of("xplexa_den"), 2);
         // A search with rfind from position 0 can match only at the start, so the angles must be
         // the first thing logged, already reduced from 2/4 to 1/2.
         EXPECT_EQ(log.added().rfind("\nangles are:\n(1/2) with deg 2", 0), 0u) << log.added();
         EXPECT_EQ(sp1.Num_Crit_Pts, 1);
         EXPECT_NE(sp1.rays[0][1], nullptr);
         expect_lift_extra_active(true);
     }},
    {"NewThreeToggleFromTheStartValues", toggle_three_times_from_start},
    {"NewThreeToggleFromOneNinth",
     [](const LogMark &) {
         set_number("new3_num1", 1);
         set_number("new3_den1", 9);
         press("new3_toggle_angle1");
         // Here the first press gives the angle one third on, 1/9 + 1/3 = 4/9, whereas from the
         // start values the first press goes two thirds on.
         EXPECT_EQ(text_of("new3_other_angle1"), QString("Other critical angle = 4/9"));
         EXPECT_EQ(num12, 4);
         EXPECT_EQ(den12, 9);
     }},
    {"NewThreeSetAnglesWithTheStartAngles",
     [](const LogMark &log) {
         press("xplexa_set_angles");
         press("new3_item");
         // A second mark, made after the extra angle has logged its own text, lets the next check
         // ask for the cubic's angles at the very start; log still covers the whole case.
         LogMark own;
         press("new3_set_item");
         EXPECT_EQ(own.added().rfind("\nangles are:\n(1/6, 1/2)\n(1/6, 1/2) ", 0), 0u);
         EXPECT_EQ(d, 3);
         EXPECT_EQ(sp.deg, 3);
         EXPECT_EQ(sp.Num_Crit_Pts, 2);
         // Both critical points hold the same pair, 1/6 and 1/2, kept over the common denominator
         // as 1/6 and 3/6.
         for (int k = 0; k < 2; ++k) {
             EXPECT_EQ(sp.num[k][0], 1);
             EXPECT_EQ(sp.num[k][1], 3);
             EXPECT_EQ(sp.den[k], 6);
         }
         EXPECT_GT(sp.length[0], 0);
         EXPECT_GT(sp.length[1], 0);
         EXPECT_NE(log.added().find("Two orbits in the plexa"), std::string::npos);
         expect_lift_extra_active(false);
     }},
    {"FailedNewTwoWithAChangedDegree",
     [](const LogMark &) {
         set_fraction(5, 0, 3);
         press("new2_set_rb");
         // The entered degree reaches d even though the angle is refused, while sp keeps the
         // degree of the plexa that was last built.
         EXPECT_EQ(d, 3);
         EXPECT_EQ(sp.deg, 2);
         EXPECT_EQ(text_of("new2_repeating"), QString("Error.."));
     }},
};

class AngleEntry : public PlexaWindowsTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleEntry, ShowsAndBuildsWhatTheUserExpects) {
    // The mark is made after the fixture's setup, so text logged while the program starts is not
    // counted as the case's own.
    LogMark log;
    GetParam().run(log);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleEntry, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AngleCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
