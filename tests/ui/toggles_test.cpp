// Showing and hiding the secondary windows from the main panel's toggles.
#include "tests/ui/plexa_windows_fixture.h"

#include "explorer/window/k_main.h"
#include "ui/plexa_items.h"

#include <QPushButton>

#include <string>
#include <vector>

namespace {

// The state of New 2, New 3, Mating and the explorer after some presses.
struct Seen {
    // Each window has a shown and a pressed flag side by side, because the tests check that a
    // window and its toggle agree. The tables fill Seen by position, so the order of these fields
    // is the order of the numbers in each row.
    bool new2_shown, new2_pressed;
    bool new3_shown, new3_pressed;
    bool mate_shown, mate_pressed;
    // k_usable is whether the toggle is enabled, which is separate from pressed: in the table it
    // is 0 just in the rows that end with Mating shown.
    bool k_shown, k_pressed, k_usable;
};

// The values must stand in the order in which Seen declares its fields. M_frame is tested for null
// first, and a null pointer counts as a window that is not shown.
Seen seen() {
    return {new2_frame->isVisible(),         new2_item->isChecked(),  new3_frame->isVisible(),
            new3_item->isChecked(),          mate_frame->isVisible(), mate_item->isChecked(),
            M_frame && M_frame->isVisible(), k_item->isChecked(),     k_item->isEnabled()};
}

// Comparing these strings instead of the structs lets a failed expectation print both states. New
// 2 alone gives "new2 shown/pressed 11 new3 00 mate 00 k shown/pressed/usable 001".
std::string describe(const Seen &s) {
    auto flag = [](bool b) { return b ? '1' : '0'; };
    std::string out = "new2 shown/pressed ";
    // The braces append the two characters one after the other; adding them with + would sum their
    // character codes instead.
    out += {flag(s.new2_shown), flag(s.new2_pressed)};
    out += " new3 ";
    out += {flag(s.new3_shown), flag(s.new3_pressed)};
    out += " mate ";
    out += {flag(s.mate_shown), flag(s.mate_pressed)};
    out += " k shown/pressed/usable ";
    out += {flag(s.k_shown), flag(s.k_pressed), flag(s.k_usable)};
    return out;
}

struct Interplay {
    const char *what;
    std::vector<const char *> presses;
    Seen expected;
};

}  // namespace

using TogglesTest = PlexaWindowsTest;

TEST_F(TogglesTest, AngleWindowsAndTheExplorerFollowTheirToggles) {
    // Read a row as three shown/pressed pairs for New 2, New 3 and Mating, then shown, pressed,
    // usable for the explorer. At most one of the first three pairs is 1, 1 in any row.
    const Interplay cases[] = {
        {"new2 on", {"new2_item"}, {1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"new2 on, off: 1/4 Theorem stays usable",
         {"new2_item", "new2_item"},
         {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"explorer alone", {"k_item"}, {0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"new3 closes new2, the explorer stays (it draws cubics too)",
         {"new2_item", "k_item", "new3_item"},
         {0, 0, 1, 1, 0, 0, 1, 1, 1}},
        {"new3 off leaves 1/4 Theorem usable",
         {"new3_item", "new3_item"},
         {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"new2 after new3: the explorer still shown",
         {"k_item", "new3_item", "new2_item"},
         {1, 1, 0, 0, 0, 0, 1, 1, 1}},
        {"mating closes new3", {"new3_item", "mate_item"}, {0, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"mating closes new2 and the explorer",
         {"new2_item", "k_item", "mate_item"},
         {0, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"new2 closes mating", {"mate_item", "new2_item"}, {1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"new3 closes mating, 1/4 Theorem usable again",
         {"mate_item", "new3_item"},
         {0, 0, 1, 1, 0, 0, 0, 0, 1}},
        {"explorer off again", {"k_item", "k_item"}, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Interplay &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs untouched windows, or the presses of the case before would flip its
        // toggles the wrong way. Tearing down before setting up keeps the calls paired with the
        // ones the test framework makes around the whole test.
        TearDown();
        SetUp();
        for (const char *name : c.presses) press(name);
        EXPECT_EQ(describe(seen()), describe(c.expected));
    }
}

TEST_F(TogglesTest, SimpleWindowsAreShownExactlyWhileTheirTogglesArePressed) {
    struct Simple {
        const char *toggle;
        // The address of the global pointer is kept, so the loop reads the pointer's value at the
        // time of the check.
        QWidget **frame;
    };
    const Simple cases[] = {
        {"help_item", &help_frame}, {"param_item", &param_frame}, {"xplexa_item", &xplexa_frame}};
    for (const Simple &c : cases) {
        SCOPED_TRACE(c.toggle);
        press(c.toggle);
        EXPECT_TRUE((*c.frame)->isVisible());
        press(c.toggle);
        EXPECT_FALSE((*c.frame)->isVisible());
    }
}

TEST_F(TogglesTest, GoingsOnIsShownAtStartFirstPressKeepsItSecondHidesIt) {
    EXPECT_TRUE(goingson_frame->isVisible());
    // The window starts shown with its toggle released, so the first press only brings the two
    // into agreement, and it takes a second press to hide the window.
    EXPECT_FALSE(goingson_item->isChecked());
    press("goingson_item");
    EXPECT_TRUE(goingson_frame->isVisible());
    press("goingson_item");
    EXPECT_FALSE(goingson_frame->isVisible());
}

TEST_F(TogglesTest, ClosingASecondaryWindowReleasesItsToggleOnly) {
    press("new3_item");
    ASSERT_TRUE(new3_frame->isVisible());
    // The window is closed directly here, not through its toggle, so the toggle has to be released
    // by the closing itself.
    new3_frame->close();
    EXPECT_FALSE(new3_frame->isVisible());
    EXPECT_FALSE(new3_item->isChecked());
    EXPECT_TRUE(k_item->isEnabled());  // New 3 leaves the explorer usable
    // The window was hidden, not destroyed: it opens again with its values.
    press("new3_item");
    EXPECT_TRUE(new3_frame->isVisible());
    // The explorer's window likewise releases "1/4 Theorem".
    press("new2_item");
    press("k_item");
    ASSERT_TRUE(M_frame->isVisible());
    M_frame->close();
    EXPECT_FALSE(k_item->isChecked());
    EXPECT_TRUE(k_item->isEnabled());
}

TEST_F(TogglesTest, SettingAToggleFromCodeRunsNoProcedure) {
    // Assistive tools press toggles through toggle(), which runs the
    // procedure like a click.
    new2_item->toggle();
    EXPECT_TRUE(new2_frame->isVisible());
    {
        // While the blocker lives, setChecked emits no signal, so the toggle is released and the
        // window stays shown. The inner braces end the blocking before the last check.
        const QSignalBlocker quiet(new2_item);
        new2_item->setChecked(false);
    }
    EXPECT_TRUE(new2_frame->isVisible());
}

TEST_F(TogglesTest, QuitClosesTheMainFrame) {
    press("quit_proc");
    EXPECT_FALSE(frame->isVisible());
}
