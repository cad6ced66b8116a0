// The Set Parameters window: items to settings at each command, and back.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSlider>

#include "engine/ray.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/commands.h"
#include "ui/plexa_items.h"

using ParamCommands = PlexaWindowsTest;

// The items are filled first and no setting is compared until lift_proc is pressed, so the test
// shows that this command itself reads the whole window. The sliders, the check box and the text
// fields all go through the same press.
TEST_F(ParamCommands, EveryItemBecomesItsSettingAndIsWrittenBack) {
    press("param_item");
    find_control<QSlider>("param_scale")->setValue(250);
    find_control<QSlider>("param_XCen")->setValue(500);
    find_control<QSlider>("param_YCen")->setValue(600);
    set_number("param_Nlifts", 3);
    find_control<QDoubleSpinBox>("param_depth")->setValue(777);
    find_control<QCheckBox>("param_ticks")->setChecked(true);
    type_into("param_wepsilon", "0.002");
    type_into("param_fepsilon", "2.5e-1");
    type_into("param_furad", "5");
    press("lift_proc");
    EXPECT_EQ(scale, 250);
    EXPECT_EQ(XCen, 500);
    EXPECT_EQ(YCen, 600);
    EXPECT_EQ(Nlifts, 3);
    EXPECT_EQ(julia_depth, 777.0);
    EXPECT_EQ(showticks, 1);
    // These comparisons are exact, so the typed text must be read to the same double the compiler
    // gives for the literal.
    EXPECT_EQ(wepsilon, 0.002);
    EXPECT_EQ(fepsilon, 0.25);
    EXPECT_EQ(furad, 5.0);
    // After the command the fields hold the value that was read, with six decimals, and no longer
    // the typed form: 2.5e-1 comes back as 0.250000.
    EXPECT_EQ(text_of("param_wepsilon"), QString("0.002000"));
    EXPECT_EQ(text_of("param_fepsilon"), QString("0.250000"));
    EXPECT_EQ(text_of("param_furad"), QString("5.000000"));
}

TEST_F(ParamCommands, WeedDistanceOfOneTenMillionthIsWrittenBackAsZero) {
    type_into("param_wepsilon", "1e-7");
    LogMark mark;
    press("lift_proc");
    EXPECT_EQ(wepsilon, 1e-7) << "the first command lifts with 1e-7";
    EXPECT_EQ(text_of("param_wepsilon"), QString("0.000000"));
    EXPECT_NE(mark.added().find("Weed Distance: 1e-07 is used now, but shown with six decimals"
                                " as 0.000000, which the next command reads as zero"),
              std::string::npos)
        << mark.added();
    press("lift_proc");
    EXPECT_EQ(wepsilon, 0.0) << "the next command reads zero: weeding is off";
}

TEST_F(ParamCommands, FillDistanceWithoutANumberKeepsItsValue) {
    type_into("param_fepsilon", "abc");
    // The mark is made after typing and just before the press, so that added() covers what this
    // command reports.
    LogMark mark;
    press("liftN_proc");
    EXPECT_EQ(fepsilon, 0.0);
    EXPECT_EQ(text_of("param_fepsilon"), QString("0.000000"));
    EXPECT_NE(mark.added().find("\nFill Distance: \"abc\" holds no number; it stays 0.000000"),
              std::string::npos)
        << mark.added();
}

// The fields read numbers as strictly as every option of plexa-batch: a
// form a reader would not call a plain decimal number is refused, with the
// words of any text that holds no number, and the setting is kept.
TEST_F(ParamCommands, HexadecimalBlanksAndTrailingLettersAreRefused) {
    const struct {
        const char *typed, *shown;
    } cases[] = {
        {" 0.25", " 0.25"}, {"0.25 ", "0.25 "},   {"0.25cm", "0.25cm"},
        {"0x10", "0x10"},   {"0x1p-3", "0x1p-3"},
    };
    for (const auto &c : cases) {
        // The text is typed anew each round, since a command replaces refused text with the kept
        // value.
        type_into("param_fepsilon", c.typed);
        LogMark mark;
        press("lift_proc");
        EXPECT_EQ(fepsilon, 0.0) << c.typed;
        // Position 0, not merely "found": the refusal must be the first thing the command logs.
        // The message quotes the text with its blanks, and hexadecimal forms that strtod would
        // take (0x10 as 16, 0x1p-3 as 0.125) are refused too.
        EXPECT_EQ(mark.added().find("\nFill Distance: \"" + std::string(c.shown) +
                                    "\" holds no number; it stays 0.000000"),
                  0u)
            << mark.added();
    }
    // A reader that takes every range error for a failure could refuse this one, because strtod
    // may report ERANGE for subnormals. The value is not zero, so it cannot be confused with the
    // 0.0 kept so far.
    type_into("param_fepsilon", "4.9e-324");  // the least subnormal double is a number
    press("lift_proc");
    EXPECT_EQ(fepsilon, 4.9e-324);
}

// Cancel carries the setting to the item and accept carries the item to the setting, so the
// fraction is lost on the way round: 1234.9 is shown as 1234 (rounding would give 1235) and comes
// back as 1234.0.
TEST_F(ParamCommands, JuliaDepthIsShownTruncated) {
    julia_depth = 1234.9;
    param_cancel_proc();
    EXPECT_EQ(find_control<QDoubleSpinBox>("param_depth")->value(), 1234.0);
    param_accept_proc();
    EXPECT_EQ(julia_depth, 1234.0);
}
