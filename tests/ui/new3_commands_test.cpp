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

// Each row: edits and presses in the user's order ('1'/'2' edit point 1 or 2,
// 'a'/'b' press that point's "Set 1/3 or 2/3"), and whether "Set Angles" is
// active after each step.
TEST_F(New3Commands, SetAnglesActiveOnceBothPointsHaveTheirAngles) {
    struct Case {
        const char *steps;
        const char *active;
    };
    const Case cases[] = {
        {"1a2b", "0101"},  // the natural order: point 1, its button, point 2, its button
        {"12ab", "0001"},     {"12ba", "0001"},
        {"1aa", "011"},  // a second press of the same button changes nothing
        {"a1a", "101"},       {"2b1a", "0101"},
        {"1a1b2a", "010000"},  // the other point's button does not stand in
    };
    press("new3_item");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_TRUE(set_angles_active());
        for (int k = 0; c.steps[k]; ++k) {
            switch (c.steps[k]) {
                case '1':
                    set_number("new3_num1", number_of("new3_num1") + 1);
                    break;
                case '2':
                    set_number("new3_den2", number_of("new3_den2") + 1);
                    break;
                case 'a':
                    press("new3_toggle_angle1");
                    break;
                case 'b':
                    press("new3_toggle_angle2");
                    break;
            }
            EXPECT_EQ(set_angles_active(), c.active[k] == '1') << "after step " << k + 1;
        }
        press("new3_toggle_angle1");
        press("new3_toggle_angle2");
    }
}

TEST_F(New3Commands, ReducedAngleWrittenBackIsNotAnEdit) {
    press("new3_item");
    set_number("new3_num1", 4);
    set_number("new3_den1", 6);
    press("new3_toggle_angle1");
    EXPECT_EQ(number_of("new3_num1"), 2);
    EXPECT_EQ(number_of("new3_den1"), 3);
    EXPECT_TRUE(set_angles_active()) << "the second point was never edited";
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
