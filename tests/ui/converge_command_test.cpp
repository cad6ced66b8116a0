// Converge through the real windows: the Set Parameters fields, the result
// line, refusals, and a click on the canvas stopping it.
#include <QApplication>

#include <string>

#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "qtkit/status_line.h"
#include "tests/engine/refine_fixture.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/converge_items.h"
#include "ui/main_canvas.h"

using ConvergeButton = PlexaWindowsTest;

TEST_F(ConvergeButton, ReachesThePeriodSevenCentreToFullPrecision) {
    press("new2_item");
    // 1/127 is 1/(2^7 - 1), an angle of period seven under doubling.
    set_number("new2_num", 1);
    set_number("new2_den", 127);
    press("new2_set_rb");
    LogMark mark;
    press("converge_proc");
    const std::string added = mark.added();
    // Two lines are expected: the usual C with six decimals, then the Converge result in full
    // double precision.
    EXPECT_NE(added.find("\nC = 0.376009 + i 0.144749"), std::string::npos) << added;
    EXPECT_NE(added.find("\nConverge: C = 0.37600868184676761 + i 0.1447493713216329; verified"),
              std::string::npos)
        << added;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "busy pointer left on";
    EXPECT_GT(ink_pixels(pw), 0);
    // The status line under the canvas tells how it ended.
    EXPECT_TRUE(status_line->text().startsWith(QStringLiteral("Converge: verified after ")))
        << status_line->text().toStdString();
}

TEST_F(ConvergeButton, TakesItsSettingsAndRefusesABadTolerance) {
    press("param_item");
    type_into("param_tolerance", "2.5e-7");
    set_number("param_maxlifts", 3);
    press("lift_proc");  // any command takes the parameters
    EXPECT_EQ(converge_tolerance, 2.5e-7);
    EXPECT_EQ(converge_max_lifts, 3);
    // The field is rewritten from the value taken, so 2.5e-7 comes back with a two-digit exponent.
    EXPECT_EQ(text_of("param_tolerance"), QString("2.5e-07"));

    // Zero, a negative number, a word, infinity and a number with text after it: the whole field
    // must be one finite number above zero.
    for (const char *bad : {"0", "-1e-10", "abc", "inf", "1e-10 m"}) {
        type_into("param_tolerance", bad);
        const complex c = C;
        LogMark mark;
        press("converge_proc");
        // Comparing the whole added text shows that the refusal is the only output; a lift or a
        // result line would make it longer.
        EXPECT_EQ(mark.added(), "\nTolerance: '" + std::string(bad) +
                                    "' is not a positive number; the tolerance stays 2.5e-07."
                                    " Converge did not run.")
            << bad;
        EXPECT_EQ(C.x, c.x) << "nothing lifted";
        // The refused text is replaced by the tolerance in use, so the field and
        // converge_tolerance agree again before the next round.
        EXPECT_EQ(text_of("param_tolerance"), QString("2.5e-07"));
    }
}

TEST_F(ConvergeButton, AClickOnTheCanvasStopsItWithTheValueSoFar) {
    // Through the other critical point: no refinement verifies, so it lifts
    // up to Max Lifts unless stopped.
    start_cubic(3, 19, 24, 9, 17, 24);
    // The click must be scheduled before the press, because press does not return until Converge
    // has ended.
    click_canvas_after(150);
    LogMark mark;
    press("converge_proc");
    const std::string added = mark.added();
    EXPECT_NE(added.find("; not verified: stopped"), std::string::npos) << added.substr(0, 300);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A stopped run still reports exactly one result line.
    EXPECT_EQ(occurrences(added, "\nConverge: "), 1);
}

TEST_F(ConvergeButton, DigitsFieldTakesWholeNumbersFromOneToAThousand) {
    press("param_item");
    type_into("param_digits", "40");
    // The digits field is not read while it is being typed in; the next command takes it, even one
    // that does not use it.
    press("lift_proc");
    EXPECT_EQ(converge_digits, 40);
    EXPECT_EQ(text_of("param_digits"), QString("40"));
    // 0 and 1001 lie just outside the range. An empty field is refused as well and does not mean a
    // default.
    for (const char *bad : {"0", "1001", "-5", "4.5", "abc", "", "100000"}) {
        type_into("param_digits", bad);
        LogMark mark;
        press("lift_proc");
        // The message is searched for, not compared with the whole log, since lift_proc may write
        // text of its own; only Converge is held back by a bad setting.
        EXPECT_NE(mark.added().find("\nDigits: '" + std::string(bad) +
                                    "' is not a whole number from 1 to 1000; the digits stay 40."),
                  std::string::npos)
            << mark.added();
        EXPECT_EQ(converge_digits, 40) << bad;
        EXPECT_EQ(text_of("param_digits"), QString("40")) << "the field shows the value in use";
    }
}

TEST_F(ConvergeButton, FortyDigitsOfNineFiftyNinthsVerifiedByTwoPrecisions) {
    press("new2_item");
    set_number("new2_num", 9);
    set_number("new2_den", 59);
    press("new2_set_rb");
    press("param_item");
    type_into("param_digits", "40");
    LogMark mark;
    press("converge_proc");
    const std::string added = mark.added();
    // After this heading come 89 characters: 42 for each part, being "0." and 40 decimals, and 5
    // for " + i " between them.
    const std::string head = "\nConverge to 40 digits: C = ";
    const std::size_t at = added.find(head);
    ASSERT_NE(at, std::string::npos) << added;
    // The 40 significant digits of each part (the period-58 component is
    // 8.5e-37 across: a double holds 17 of them).
    EXPECT_EQ(added.substr(at + head.size(), 89),
              "0.0327329727862908257101940647827078157328 + i "
              "0.8583146444366686658926068318247444985572");
    // The search starts at the heading, so the word "verified" in the double-precision result
    // before it cannot satisfy the check.
    EXPECT_NE(added.find("; verified: two precisions (", at), std::string::npos) << added;
    EXPECT_NE(added.find("agree to 40 digits, residual 1e-", at), std::string::npos) << added;
}

TEST_F(ConvergeButton, DigitsAreNeverShownForAnUnverifiedAnswer) {
    // The cubic through the other critical point verifies no refinement.
    start_cubic(3, 19, 24, 9, 17, 24);
    press("param_item");
    type_into("param_digits", "30");
    // No refinement verifies for this cubic, so the run goes on to the limit; a small one keeps
    // the test short.
    set_number("param_maxlifts", 5);
    LogMark mark;
    press("converge_proc");
    const std::string added = mark.added();
    // Multiple precision refuses it too, for the same reason.
    EXPECT_NE(added.find("\nConverge to 30 digits: not refined: the first critical orbit passes "
                         "through the second critical point."),
              std::string::npos)
        << added;
    // The refusal must stand in place of the digits, not beside them.
    EXPECT_EQ(added.find("30 digits: A ="), std::string::npos);
}

TEST_F(ConvergeButton, SaysWhenDoublePrecisionIsExhausted) {
    // 1/(2^100 - 1): its orbit's angles are 2^-100 apart, far below what a
    // double keeps apart, and lifting settles on C = 0.
    press("new2_item");
    // The denominator is typed because it is far too large for the int that set_number takes.
    type_into("new2_den", "1267650600228229401496703205375");
    press("new2_set_rb");
    // The rest of the test makes sense only if the angle was taken at its full size, so it stops
    // here when sp.big is not set.
    ASSERT_NE(sp.big, nullptr);
    press("param_item");
    type_into("param_digits", "30");
    LogMark mark;
    press("converge_proc");
    const std::string added = mark.added();
    EXPECT_NE(added.find("; not verified: "), std::string::npos) << added;
    // The loss of precision is found before the first lift, so the message counts 0 lifts, and the
    // multiple-precision step then gives no digits either.
    EXPECT_NE(added.find("double precision exhausted after 0 lifts: the feet of two legs are "
                         "closer than it keeps apart"),
              std::string::npos)
        << added;
    EXPECT_NE(added.find("\nConverge to 30 digits: not refined"), std::string::npos) << added;
}
