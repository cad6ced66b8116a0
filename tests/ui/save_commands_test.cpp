// Save Picture, Save Session and Open Session in the program's windows.
#include "ui/save_commands.h"

#include <QImage>

#include <vector>

#include "commands/lifts.h"
#include "engine/polynomial.h"
#include "explorer/window/explorer_save.h"
#include "graphics/canvas_state.h"
#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"

namespace {

using SaveCommands = PlexaWindowsTest;

std::vector<uint8_t> pixels(const Surface *s) {
    // Copies the pixels, so the result outlasts later drawing. The width is widened before the
    // multiplication so that the product is not computed in int.
    return std::vector<uint8_t>(s->bits(),
                                s->bits() + static_cast<size_t>(s->width()) * s->height());
}

// The tutorial's rabbit: 1/7, Set Repeating Expansion, two Many Lifts, Julia Set.
void rabbit_with_julia() {
    // In binary 1/7 is 0.001001..., since 1/8 + 1/64 + ... = 1/7. That is the repeating part 001 a
    // test below expects in new2_repeating.
    press("new2_item");
    set_number("new2_num", 1);
    set_number("new2_den", 7);
    press("new2_set_rb");
    press("liftN_proc");
    press("liftN_proc");
    press("julia_proc");
}

TEST_F(SaveCommands, ThePngIsTheCanvasAndTheSvgReopensAsTheSamePicture) {
    TempWorkingDir dir;
    rabbit_with_julia();
    // Picture and coefficient are taken before anything is saved, so they also show that saving
    // leaves the canvas alone.
    const std::vector<uint8_t> picture = pixels(pw);
    const complex c = C;
    ASSERT_TRUE(save_main_picture("rabbit.png"));
    ASSERT_TRUE(save_main_picture("rabbit.svg"));
    // The file is given by a relative name but reported with its full path.
    EXPECT_NE(goingson_text().find("Save Picture: written to " + dir.path() + "/rabbit.svg"),
              std::string::npos);
    const QImage png(QStringLiteral("rabbit.png"));
    ASSERT_EQ(png.width(), pw->width());
    // Differences are counted and checked once, so a bad picture gives one failure and not one per
    // pixel. pixelIndex needs an image with a colour table, so the PNG must keep the canvas's own
    // pixel values and not just similar colours.
    long differing = 0;
    for (int y = 0; y < pw->height(); ++y)
        for (int x = 0; x < pw->width(); ++x) differing += png.pixelIndex(x, y) != pw->pixel(x, y);
    EXPECT_EQ(differing, 0);

    // The canvas and the polynomial are changed first; otherwise the checks after opening would
    // pass even if nothing were loaded.
    press("clear_proc");
    press("lift_proc");  // another polynomial, another picture
    ASSERT_TRUE(open_session_file("rabbit.svg"));
    // The comparison is exact, so the file must carry enough digits to give back the same double.
    EXPECT_EQ(C.x, c.x);
    EXPECT_EQ(C.y, c.y);
    EXPECT_EQ(lifts_made, 18);
    EXPECT_EQ(text_of("new2_repeating"), QString("001"));
    // Comparing inside EXPECT_TRUE makes a failure print this message and not the contents of two
    // pixel vectors.
    EXPECT_TRUE(pixels(pw) == picture) << "the same legs and Julia set";
    EXPECT_NE(goingson_text().find("the coefficients agree"), std::string::npos);
}

// A refused open must return false, say so and leave both the coefficient and the pixels as they
// were. The last part checks a save that cannot succeed because its folder does not exist.
TEST_F(SaveCommands, SessionsRoundTripAndRefusalsChangeNothing) {
    TempWorkingDir dir;
    rabbit_with_julia();
    ASSERT_TRUE(save_session_file("rabbit.plexas"));
    const complex c = C;
    const std::vector<uint8_t> picture = pixels(pw);
    for (const char *bad : {"missing.plexas", "rabbit.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(open_session_file(bad));
        EXPECT_NE(goingson_text().find("nothing changed"), std::string::npos);
        EXPECT_EQ(C.x, c.x);
        EXPECT_TRUE(pixels(pw) == picture);
    }
    // This moves the program away from the saved state, so that the match after opening comes from
    // the file.
    press("new2_set_rb");  // the unlifted plexa
    ASSERT_TRUE(open_session_file("rabbit.plexas"));
    EXPECT_EQ(C.x, c.x);
    EXPECT_TRUE(pixels(pw) == picture);
    EXPECT_FALSE(save_session_file("/nonexistent-dir/s.plexas"));
    EXPECT_NE(goingson_text().find("could not write"), std::string::npos);
}

// The explorer has its own save function, yet reports with the same words and full path as the
// main window. The picture is computed before it is saved.
TEST_F(SaveCommands, TheExplorerSavesItsOwnCanvas) {
    TempWorkingDir dir;
    press("k_item");
    press("compute_it");
    ASSERT_TRUE(save_explorer_picture("m.png"));
    const QImage png(QStringLiteral("m.png"));
    EXPECT_EQ(png.width(), 601);
    std::string text = goingson_text();
    EXPECT_NE(text.find("Save Picture: written to " + dir.path() + "/m.png"), std::string::npos);
}

}  // namespace
