// New 3: the "Set Angles" active state and the critical-angle picture.
#include <QPushButton>

#include "graphics/surface.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/new3_picture.h"
#include "ui/plexa_items.h"

using New3Commands = PlexaWindowsTest;

namespace {

bool set_angles_active() {
    return find_control<QPushButton>("new3_set_item")->isEnabled();
}

// Ink pixels of one picture row between two columns.
int ink_in_row(int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += new3_pw->pixel(x, y) != 0;
    return n;
}

}  // namespace

TEST_F(New3Commands, SetAnglesWaitsForBothPointsAfterAnEdit) {
    press("new3_item");
    EXPECT_TRUE(set_angles_active());
    set_number("new3_num1", 2);
    EXPECT_FALSE(set_angles_active());
    EXPECT_EQ(new3_button_invalid_flag, 0);

    press("new3_toggle_angle1");
    EXPECT_EQ(new3_button_invalid_flag, 1);
    press("new3_toggle_angle1");
    EXPECT_FALSE(set_angles_active()) << "a second press of the same button does not count";
    press("new3_toggle_angle2");
    EXPECT_TRUE(set_angles_active());

    set_number("new3_den2", 7);
    EXPECT_FALSE(set_angles_active());
    press("new3_toggle_angle2");
    EXPECT_EQ(new3_button_invalid_flag, 2);
    press("new3_toggle_angle1");
    EXPECT_TRUE(set_angles_active());
}

TEST_F(New3Commands, ReducedAngleWrittenBackIsNotAnEdit) {
    press("new3_item");
    set_number("new3_num1", 4);
    set_number("new3_den1", 6);
    press("new3_toggle_angle1");
    EXPECT_EQ(number_of("new3_num1"), 2);
    EXPECT_EQ(number_of("new3_den1"), 3);
    EXPECT_EQ(new3_button_invalid_flag, 1);
    press("new3_toggle_angle2");
    EXPECT_TRUE(set_angles_active());
    // 2/3 + 1/3 is the whole turn: the other angle is 0/1.
    EXPECT_EQ(text_of("new3_other_angle1"), QString("Other critical angle = 0/1"));
}

TEST_F(New3Commands, PictureShowsTheCircleAndTheLatestChords) {
    press("new3_item");
    ASSERT_NE(new3_pw, nullptr);
    EXPECT_EQ(ink_pixels(new3_pw), 0) << "nothing is drawn at start";
    press("new3_toggle_angle1");  // first point: 1/6 and 5/6, second: 1/6 and 1/2
    EXPECT_NE(new3_pw->pixel(kNew3PictureCenterX + kNew3PictureRadius, kNew3PictureCenterY), 0);
    EXPECT_NE(new3_pw->pixel(kNew3PictureCenterX, kNew3PictureCenterY - kNew3PictureRadius), 0);
    EXPECT_EQ(new3_pw->pixel(kNew3PictureCenterX, kNew3PictureCenterY), 0);
    EXPECT_GT(ink_in_row(150, 205, 215), 0) << "the chord from 1/6 to 5/6";
    press("new3_toggle_angle1");  // first point back to 1/6 and 1/2
    EXPECT_EQ(ink_in_row(150, 205, 215), 0) << "the old chord is cleared";
    EXPECT_GT(ink_in_row(75, 140, 160), 0) << "the chord from 1/6 to 1/2";
}
