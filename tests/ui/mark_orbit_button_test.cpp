// Mark Orbit and Clear through the real buttons, on the start-up plexa.
#include "tests/ui/plexa_windows_fixture.h"

#include "engine/plexa.h"
#include "graphics/canvas_state.h"
#include "graphics/ray_drawing.h"
#include "graphics/surface.h"
#include "ui/plexa_items.h"

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> pixels(const Surface &s) {
    return std::vector<uint8_t>(s.bits(), s.bits() + s.width() * s.height());
}

long ink(const std::vector<uint8_t> &px) {
    long n = 0;
    for (uint8_t v : px) n += v != 0;
    return n;
}

// The canvas showing only the thick highlight of the given legs of sp, in
// the highlight colour on a blank canvas.
std::vector<uint8_t> highlight_alone(std::initializer_list<int> legs) {
    Surface scratch(kMainCanvasSide, kMainCanvasSide);
    Surface *shown = pw;
    pw = &scratch;
    PenSize = 3;
    for (int j : legs) draw_ray(sp.rays[0][j], XCen, YCen, scale);
    PenSize = 1;
    pw = shown;
    std::vector<uint8_t> px = pixels(scratch);
    for (uint8_t &v : px) v = v ? kColorHilight : 0;
    return px;
}

// What one press appended to the Goings on window.
std::string press_and_read(const char *name) {
    const std::string before = goingson_text();
    press(name);
    const std::string after = goingson_text();
    return after.substr(before.size());
}

}  // namespace

using MarkOrbitButtonTest = PlexaWindowsTest;

TEST_F(MarkOrbitButtonTest, StepsAlongTheOrbitAndKeepsCyclingFromThePivot) {
    // The start-up report ends without a newline: the first angle starts a
    // line of its own, and each line then ends with its newline.
    const char *lines[] = {"\n1/12\n", "7/12\n",      "1/6\n", "Pivot=1/3\n",
                           "2/3\n",    "Pivot=1/3\n", "2/3\n", "Pivot=1/3\n"};
    for (const char *line : lines) EXPECT_EQ(press_and_read("HilightNextRay"), line);
    EXPECT_NE(goingson_text().find("periodic legs\n1/12\n7/12\n"), std::string::npos);
}

TEST_F(MarkOrbitButtonTest, EachPressErasesThePreviousHighlightExactly) {
    press("HilightNextRay");  // leg 0, shown with leg 1
    EXPECT_EQ(pixels(*pw), highlight_alone({1, 0}));
    EXPECT_GT(ink(pixels(*pw)), 0);
    press("HilightNextRay");  // leg 1 alone: legs 1 and 0 were erased
    EXPECT_EQ(pixels(*pw), highlight_alone({1}));
    press("HilightNextRay");  // leg 2
    EXPECT_EQ(pixels(*pw), highlight_alone({2}));
    EXPECT_EQ(PenMode, kRopCopy);
    EXPECT_EQ(PenSize, 1);
}

TEST_F(MarkOrbitButtonTest, ClearEmptiesTheCanvasAndKeepsTheHighlightIndex) {
    press("HilightNextRay");
    press("HilightNextRay");
    ASSERT_GT(ink(pixels(*pw)), 0);
    const int marked = HilightedRay;
    const std::string log = goingson_text();
    press("clear_proc");
    EXPECT_EQ(ink(pixels(*pw)), 0);
    EXPECT_EQ(HilightedRay, marked);
    EXPECT_EQ(goingson_text(), log);
    // The next press finds nothing of leg 1 to erase and shows leg 2.
    press("HilightNextRay");
    EXPECT_EQ(pixels(*pw), highlight_alone({2}));
}
