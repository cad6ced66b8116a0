// Input that must not hurt: each case types something unreasonable into a
// window and checks what the user is shown, and that nothing is lost.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "qtkit/whole_number_field.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/plexa_items.h"

namespace {

// One row of the table: run performs the whole scenario, and the mark it receives gives the log
// text added since just before the case began.
struct HostileCase {
    const char *name;
    std::function<void(const LogMark &log)> run;
};

// Names the case in test listings.
void PrintTo(const HostileCase &c, std::ostream *os) {
    *os << c.name;
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// A distance item that holds `typed` keeps its setting and says so; the
// command itself still runs.
void refused_distance(const char *field, const char *typed, double *setting, const char *shown,
                      const std::string &message, const LogMark &log) {
    // Typing alone changes nothing in the engine; the lift reads the field. The comparison with
    // the old value also catches a stored NaN, which equals nothing, itself included.
    double before = *setting;
    type_into(field, typed);
    press("lift_proc");
    EXPECT_EQ(*setting, before);
    // The refused text must be replaced by the setting still in force, written with six decimals,
    // so that field and engine agree again.
    EXPECT_EQ(text_of(field), QString(shown));
    EXPECT_TRUE(contains(log.added(), message)) << log.added();
    EXPECT_TRUE(contains(log.added(), "\nC = ")) << "the lift ran";
}

// Goes over the legs of every critical point of the main plexa, skipping empty slots, and gives 0
// when there are none. The filling cases use it to see how far legs have grown.
long longest_leg() {
    long longest = 0;
    for (int k = 0; k < sp.Num_Crit_Pts; ++k)
        for (long i = 0; i < sp.length[k]; ++i)
            if (sp.rays[k][i] != nullptr && sp.rays[k][i]->length > longest)
                longest = sp.rays[k][i]->length;
    return longest;
}

// The whole line is spelled out, so that its occurrences can be counted and not just its presence
// noticed.
const char kFillStopped[] =
    "\n Fill stopped: a leg reached the limit of 100000 nodes; raise Fill Distance.";

const HostileCase kCases[] = {
    {"WeedDistanceNotANumber",
     [](const LogMark &log) {
         refused_distance("param_wepsilon", "nan", &wepsilon, "0.001000",
                          "\nWeed Distance: \"nan\" is not a finite number; it stays 0.001000",
                          log);
     }},
    {"FillDistanceMinusInfinity",
     [](const LogMark &log) {
         // Minus infinity is below zero too, but it must be refused as not finite and not be taken
         // as a negative distance that turns filling off.
         refused_distance("param_fepsilon", "-inf", &fepsilon, "0.000000",
                          "\nFill Distance: \"-inf\" is not a finite number; it stays 0.000000",
                          log);
     }},
    {"FillDistanceBeyondTheDoubles",
     [](const LogMark &log) {
         // The largest double is about 1.8e308, so this text has the form of a number but no
         // finite value.
         refused_distance("param_fepsilon", "1e999", &fepsilon, "0.000000",
                          "\nFill Distance: \"1e999\" is not a finite number", log);
     }},
    {"FillUpperRadiusTooLongToShow",
     [](const LogMark &log) {
         // 1e300 is finite and passes that check, but written with six decimals it would need 301
         // digits before the point, so it is refused for its size.
         refused_distance("param_furad", "1e300", &furad, "20.000000",
                          "\nFill Upper Radius: 1e+300 is too large; it stays 20.000000", log);
     }},
    {"WeedDistanceOfLetters",
     [](const LogMark &log) {
         // Letters that form no number get a message of their own, unlike "nan", which is reported
         // as not finite.
         refused_distance("param_wepsilon", "lots", &wepsilon, "0.001000",
                          "\nWeed Distance: \"lots\" holds no number; it stays 0.001000", log);
     }},
    {"NegativeFillDistanceMeansNoFilling",
     [](const LogMark &log) {
         type_into("param_fepsilon", "-0.5");
         press("lift_proc");
         // Unlike the refused values, a negative distance is stored as typed. The log explains its
         // effect, and the short legs below confirm it.
         EXPECT_EQ(fepsilon, -0.5);
         EXPECT_EQ(text_of("param_fepsilon"), QString("-0.500000"));
         EXPECT_TRUE(
             contains(log.added(), "\nFill Distance: -0.500000 is negative: legs are not filled"))
             << log.added();
         EXPECT_LT(longest_leg(), 40) << "no node was filled in";
     }},
    {"TinyFillDistanceStopsAtTheNodeLimit",
     [](const LogMark &log) {
         // With so small a distance, filling would go on adding nodes practically without end, so
         // the node limit has to stop it.
         type_into("param_fepsilon", "1e-12");
         press("lift_proc");
         EXPECT_EQ(fepsilon, 1e-12);
         // One line for the lift, reading off included.
         EXPECT_EQ(occurrences(log.added(), kFillStopped), 1) << log.added();
         // A leg may end one node past the limit, hence the + 1. The lower bound that follows
         // shows that filling really ran and was not skipped.
         EXPECT_LE(longest_leg(), kRayNodeLimit + 1);
         EXPECT_GT(longest_leg(), kRayNodeLimit / 2);
         // Six decimals cannot show 1e-12. The next lift reads the field back, so the setting
         // becomes exactly 0 and the stop message does not return.
         EXPECT_EQ(text_of("param_fepsilon"), QString("0.000000"));
         // A new mark is needed because log still contains the message of the first lift.
         LogMark next;
         press("lift_proc");
         EXPECT_EQ(fepsilon, 0.0);
         EXPECT_FALSE(contains(next.added(), kFillStopped));
     }},
    {"NumericFieldsRefuseLettersAndTakeHugeNumbersExactly",
     [](const LogMark &log) {
         auto *den_field = find_control<WholeNumberField>("new2_den");
         den_field->selectAll();
         QTest::keyClicks(den_field, "abc");
         // The letters must not even delete the selected text: the field still holds its 6.
         EXPECT_EQ(number_of("new2_den"), 6);
         den_field->selectAll();
         QTest::keyClicks(den_field, "99999999999");
         EXPECT_EQ(text_of("new2_den"), QString("99999999999"));
         press("new2_set_rb");
         // 1/99999999999 has period 6158856 in base 2: refused with its
         // reason, the angle kept.
         EXPECT_TRUE(contains(log.added(), "longer than 100000 digits")) << log.added();
         EXPECT_EQ(text_of("new2_repeating"), QString("Error.."));
         // The engine's angle is checked as well as the field, since a refused angle must leave
         // the current plexa as it was.
         EXPECT_EQ(den, 6);
         EXPECT_GT(sp.length[0], 0);
     }},
    {"ExpansionOfTwoHundredDigits",
     [](const LogMark &) {
         // Taken exactly: 0.(1) in base 2 is 1, the angle 0 modulo 1.
         type_into("new2_leading", "");
         type_into("new2_repeating", QString(200, QChar('1')));
         press("new2_set_angles");
         // The field is rewritten with the expansion of the reduced angle, so 200 typed digits
         // come back as a single 0.
         EXPECT_EQ(text_of("new2_repeating"), QString("0"));
         EXPECT_EQ(text_of("new2_sector"), QString("  0"));
         EXPECT_EQ(num, 0);
         EXPECT_EQ(den, 1);
         EXPECT_EQ(sp.length[0], 2);
     }},
    {"ExpansionWhoseIntermediatesLeaveSixtyFourBits",
     [](const LogMark &log) {
         // 0.(1) in base 5 is 1/4, though 5^64 leaves 64 bits on the way.
         set_number("new2_deg", 5);
         type_into("new2_leading", "");
         type_into("new2_repeating", QString(64, QChar('1')));
         press("new2_set_angles");
         // 64 ones and a single one repeat to the same number, and the field shows the shortest
         // period.
         EXPECT_EQ(text_of("new2_repeating"), QString("1"));
         EXPECT_FALSE(contains(log.added(), "too large for exact arithmetic")) << log.added();
         EXPECT_EQ(d, 5);
         EXPECT_EQ(num, 1);
         EXPECT_EQ(den, 4);
         EXPECT_EQ(number_of("new2_den"), 4);
     }},
    {"ExpansionOfAHundredThousandDigitsIsRefusedCalmly",
     [](const LogMark &log) {
         type_into("new2_leading", "");
         // 100000 zeros and a final 1 make 100001 digits, one more than the limit allows.
         QString digits(100001, QChar('0'));
         digits[100000] = QChar('1');
         // QLineEdit holds 32767 characters by default and would cut the text before the digit
         // limit could be reached.
         find_control<QLineEdit>("new2_repeating")->setMaxLength(200000);
         find_control<QLineEdit>("new2_repeating")->setText(digits);
         press("new2_set_angles");
         EXPECT_EQ(text_of("new2_sector"), QString("Error.."));
         EXPECT_TRUE(contains(log.added(), "more than 100000 digits")) << log.added();
         EXPECT_EQ(den, 6);
     }},
    {"DigitsNotBelowTheDegreeAreRefusedWithTheirPlace",
     [](const LogMark &log) {
         // 9 is too large for base 2, 012 goes wrong only at its third digit, and the slash comes
         // just before 0 in the character table, so a test of the upper bound alone would let it
         // through.
         for (const char *digits : {"9", "012", "1/"}) {
             SCOPED_TRACE(digits);
             const std::string before = log.added();
             type_into("new2_leading", "");
             type_into("new2_repeating", digits);  // not digits of base 2
             press("new2_set_angles");
             EXPECT_EQ(text_of("new2_sector"), QString("Error.."));
             // The mark keeps collecting over all three rounds, so the text of earlier rounds is
             // cut off and only this round's message is examined.
             const std::string line = log.added().substr(before.size());
             EXPECT_TRUE(contains(line, "of the repeating expansion")) << line;
             EXPECT_TRUE(contains(line, "not a digit of base 2 (0 to 1)")) << line;
             EXPECT_EQ(num, 1) << "the angle is not changed";
             EXPECT_EQ(den, 6);
             EXPECT_EQ(d, 2);
         }
     }},
    {"DegreeOfAThousandShowsDigitsAsCharactersBeyondNine",
     [](const LogMark &log) {
         set_number("new2_num", 1);
         set_number("new2_den", 7);
         set_number("new2_deg", 1000);
         press("new2_set_rb");
         // 1/7 = 0.(142 857) in base 1000.
         QString repeating = text_of("new2_repeating");
         ASSERT_EQ(repeating.size(), 2);
         // A digit n is shown as the character with code '0' + n, so 142 becomes code 190 and 857
         // becomes code 905.
         EXPECT_EQ(repeating[0].unicode(), '0' + 142);
         EXPECT_EQ(repeating[1].unicode(), '0' + 857);
         EXPECT_EQ(text_of("new2_leading"), QString());
         // The characters read back as the same digits.
         press("new2_set_angles");
         EXPECT_EQ(num, 1);
         EXPECT_EQ(den, 7);
         // The stored denominator is that of the angle times the degree: 7 * 1000 = 7000.
         EXPECT_EQ(sp.den[0], 7000);
         press("lift_proc");
         EXPECT_TRUE(contains(log.added(), "\nC = ")) << log.added();
     }},
    {"PeriodFortyAngleIsShownInTheFields",
     [](const LogMark &log) {
         type_into("new2_leading", "");
         // The 40 digits stand for 1 over 2^40 - 1, so this angle has period 40 and a denominator
         // beyond 32 bits.
         type_into("new2_repeating", QString(39, QChar('0')) + "1");
         press("new2_set_angles");
         EXPECT_EQ(num, 1);
         EXPECT_EQ(den, (1L << 40) - 1);
         EXPECT_EQ(text_of("new2_den"), QString("1099511627775")) << "the fields take it";
         EXPECT_FALSE(contains(log.added(), "does not fit")) << log.added();
         EXPECT_EQ(sp.length[0], 41)
             << "40 orbit points and the two critical legs, one of them on the orbit";
         press("lift_proc");
     }},
    {"ExtraAngleWhoseOrbitIsTooLong",
     [](const LogMark &log) {
         set_number("xplexa_num", 1);
         // Doubling 1 modulo 1031 takes 515 steps to come back to 1, which is more than the
         // program accepts as an orbit.
         set_number("xplexa_den", 1031);
         press("xplexa_set_angles");
         EXPECT_TRUE(contains(log.added(), "ORBIT TOO LONG"));
         LogMark lift;
         press("xplexa_lift_item");
         // The fresh mark allows an exact comparison: the lift says this one line and nothing
         // else.
         EXPECT_EQ(lift.added(), "\nThe extra plexa of angle 1/1031 has no legs to lift.");
     }},
    {"EmptyAngleFieldsOfNewThreeAndTheExtraPlexaAreRefusedCalmly",
     [](const LogMark &log) {
         press("new3_item");
         auto *den_field = find_control<WholeNumberField>("new3_den1");
         den_field->selectAll();
         QTest::keyClick(den_field, Qt::Key_Backspace);
         press("new3_toggle_angle1");
         EXPECT_TRUE(contains(log.added(), "must be whole numbers of at most 20000 digits"))
             << log.added();
         EXPECT_EQ(text_of("new3_other_angle1"), QString("Other critical angle = 1/2"));
         EXPECT_FALSE(find_control<QPushButton>("new3_set_item")->isEnabled())
             << "the edited point has no angle yet";
         auto *num_field = find_control<WholeNumberField>("xplexa_num");
         num_field->selectAll();
         QTest::keyClick(num_field, Qt::Key_Backspace);
         press("xplexa_set_angles");
         // The mark covers both windows, so the count is one refusal for New 3 and one for the
         // extra plexa.
         EXPECT_EQ(occurrences(log.added(), "must be whole numbers"), 2);
         EXPECT_FALSE(find_control<QPushButton>("xplexa_lift_item")->isEnabled());
         EXPECT_EQ(sp1.Num_Crit_Pts, 0) << "the extra plexa is not set";
     }},
    {"FailedNewTwoLeavesItsDegreeForTheNextCommands",
     [](const LogMark &log) {
         // The degree is taken before the expansion fails, so the degree-2
         // plexa is then lifted through cube roots: odd numbers, calmly.
         press("new2_item");
         set_number("new2_den", 0);
         set_number("new2_deg", 3);
         press("new2_set_rb");
         ASSERT_EQ(d, 3);
         // The case depends on this mismatch between the current degree and the plexa's own, so it
         // stops here if the two agree.
         ASSERT_EQ(sp.deg, 2);
         press("lift_proc");
         press("liftN_proc");
         press("HilightNextRay");
         press("xplexa_set_angles");
         press("xplexa_lift_item");
         find_control<QDoubleSpinBox>("param_depth")->setValue(200);
         // The click is arranged before the drawing starts, because the press below returns only
         // when the drawing has ended.
         click_canvas_after(100);
         press("julia_proc");
         EXPECT_EQ(occurrences(log.added(), "\nC = "), 2) << log.added();
         EXPECT_TRUE(contains(log.added(), "\nEnd of ray with angle 1/6 is (")) << log.added();
     }},
    {"CubicPlexaWithoutLegsStillAnswersEveryCommand",
     [](const LogMark &log) {
         press("new3_item");
         // The orbit of 1/1031 is too long here as well, so the plexa is set but gets no legs, and
         // every command below has to cope with that.
         set_number("new3_den1", 1031);
         press("new3_toggle_angle1");
         press("new3_toggle_angle2");
         press("new3_set_item");
         EXPECT_TRUE(contains(log.added(), "ORBIT TOO LONG"));
         find_control<QDoubleSpinBox>("param_depth")->setValue(20);
         press("lift_proc");
         press("liftN_proc");
         press("HilightNextRay");
         // With A = B = 0 the cubic drawing visits 0 for ever; the user's
         // click ends it.
         click_canvas_after(100);
         press("julia_proc");
         // The drawing must be marked as finished after the click, not left as if still running.
         EXPECT_EQ(Jfinished, 1);
         EXPECT_TRUE(contains(log.added(), "\nA = ")) << log.added();
     }},
};

// Joins the window fixture with the table, so that each case runs as a test of its own with a
// newly built fixture object.
class HostileInput : public PlexaWindowsTest, public ::testing::WithParamInterface<HostileCase> {};

// Each case makes its own checks in run. The shared check afterwards compares only the start of
// the log, so a case may add text but must not change or drop what was there.
TEST_P(HostileInput, IsAnsweredCalmly) {
    std::string before = goingson_text();
    LogMark log;
    GetParam().run(log);
    EXPECT_EQ(goingson_text().compare(0, before.size(), before), 0) << "the log keeps its text";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase> &info) {
                             // GoogleTest requires these names to be unique and made of letters,
                             // digits and underscores, so a new row in the table has to follow
                             // that.
                             return std::string(info.param.name);
                         });

}  // namespace
