// The colour pass: exterior shaded by escape time and distance, the rest as
// the scan left it.
#include "explorer/colour_picture.h"

#include <gtest/gtest.h>

#include <set>

#include "explorer/explorer_commands.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "tests/explorer/explorer_fixture.h"

using ColourPicture = ExplorerTest;

TEST(Palette, IndicesCoverThePaletteAndGrowWithDistance) {
    std::set<int> seen;
    for (int n = 0; n < 12; ++n)
        for (double dist : {0.0, 0.5, 3.0, 40.0, 1e9, -1.0, 0.0 / 0.0}) {
            // The distances include zero, a negative one and NaN (0.0 / 0.0), and even these must
            // give an index from 1 up, since the result is used directly as a pixel value.
            const int v = palette_index(n, dist);
            EXPECT_GE(v, 1);
            EXPECT_LE(v, kPaletteBands * kPaletteLevels);
            seen.insert(v);
        }
    EXPECT_LT(palette_index(3, 0.5), palette_index(3, 40.0)) << "brighter far from the set";
    EXPECT_NE(palette_index(1, 5.0), palette_index(2, 5.0)) << "escape time changes the hue";
    EXPECT_EQ(palette_rgb(0), 0u);
    // 0 and 127 both show as black, so the distinct colours are sought only among the indices from
    // 1 to kPaletteBands * kPaletteLevels.
    EXPECT_EQ(palette_rgb(127), 0u);
    std::set<std::uint32_t> colours;
    for (int v = 1; v <= kPaletteBands * kPaletteLevels; ++v) colours.insert(palette_rgb(v));
    EXPECT_GT(colours.size(), 120u) << "the palette's colours are distinct";
}

TEST_F(ColourPicture, ExteriorIsColouredInteriorAndNearClassKept) {
    make_record(101);
    prepare_compute(200, {0, 0});
    run_scan();
    // Copied before colouring, because colour_rows() overwrites the surface in place; both later
    // comparisons need the scan's own pixels.
    const std::vector<uint8_t> bw(surface->bits(), surface->bits() + 101 * 101);
    colour_rows(gp, surface.get(), 0, 101);
    const int corner = surface->pixel(0, 0);  // -2.1 + 1.4 i: far outside
    EXPECT_GE(corner, 1);
    EXPECT_LE(corner, kPaletteBands * kPaletteLevels);
    EXPECT_EQ(surface->pixel(xv2p(gp, -0.1), yv2p(gp, 0.0)), kExplorerInk)
        << "the cardioid stays black";
    int near = 0, palette = 0;
    for (int k = 0; k < 101 * 101; ++k) {
        const int now = surface->bits()[k];
        if (bw[k] == kExplorerInk) {
            EXPECT_EQ(now, kExplorerInk) << "the near class stays black";
            ++near;
        }
        // The comparison adds 0 or 1, so this counts pixels holding an index strictly between
        // background 0 and ink. More than 2000 of the 10201 pixels must be coloured.
        palette += now >= 1 && now < kExplorerInk;
    }
    EXPECT_GT(near, 0);
    EXPECT_GT(palette, 2000);
    // The saved copy is not passed in, so the black and white picture has to be rebuilt from what
    // gp still holds: colouring must leave that intact.
    class_rows(gp, surface.get(), 0, 101);
    EXPECT_EQ(std::vector<uint8_t>(surface->bits(), surface->bits() + 101 * 101), bw)
        << "black and white again is exactly the scan's picture";
}
