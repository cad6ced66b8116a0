// The program's icon.
#include "ui/icon.h"

#include "tests/ui/plexa_windows_fixture.h"

#include <QImage>

#include <cmath>

namespace {

bool ink_at(int x, int y) {
    return the_icon_image[y * 4 + x / 16] & (0x8000u >> (x % 16));
}

}  // namespace

TEST(Icon, BitsShowTheCircleAndLegsReachingTheEdge) {
    make_icon_bits();
    // The circle of radius 12 about the centre, at its rightmost point.
    EXPECT_TRUE(ink_at(43, 31) || ink_at(43, 32));
    // The middle is empty, so is the corner.
    EXPECT_FALSE(ink_at(31, 31));
    EXPECT_FALSE(ink_at(0, 0));
    // Legs reach the outer ring (radius about 30).
    int outer = 0;
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x)
            if (ink_at(x, y) && std::hypot(x - 31.5, y - 31.5) > 27.0) ++outer;
    EXPECT_GE(outer, 5);
}

TEST(Icon, ImageMostSignificantBitIsLeftmost) {
    test_application();
    make_icon_bits();
    const QImage image = icon_image();
    ASSERT_EQ(image.size(), QSize(kIconSide, kIconSide));
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)) != 0, ink_at(x, y)) << x << "," << y;
}
