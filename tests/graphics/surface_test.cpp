/*
 * Draws lines and rectangles on small surfaces and compares the pixels with independently computed
 * ones. Line tests gather the nonzero pixels into a set and match it against a slow reference
 * worked out from the line's definition, so clipping of far end points is checked by the same rule
 * as lines that lie wholly inside. Other tests check raster operations on known bytes, the
 * rectangles a listener is told about, the conversion of doubles to pixel coordinates, and a
 * surface without area. Each test makes its own surfaces, so no picture carries over from one to
 * another.
 */
#include "graphics/surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Collects the coordinates of nonzero pixels and drops their colour, so it compares shapes only. A
// pixel drawn with colour 0 does not count.
PixelSet lit(const Surface &s) {
    PixelSet out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y)) out.insert({x, y});
    return out;
}

// The pixels of the line (x0, y0)-(x1, y1) that lie in [0, w) x [0, h),
// computed one major-axis position at a time from the line's definition:
// at step i the minor offset is i*minor/major rounded half up.
PixelSet reference_line(long x0, long y0, long x1, long y1, int w, int h) {
    // The longer axis is the major one, and a tie counts as not steep. Differences are taken in
    // long because INT_MAX - INT_MIN does not fit an int.
    const long dx = std::labs(x1 - x0), dy = std::labs(y1 - y0);
    const long sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const bool steep = dy > dx;
    const long major = steep ? dy : dx, minor = steep ? dx : dy;
    const long a0 = steep ? y0 : x0, b0 = steep ? x0 : y0, sa = steep ? sy : sx,
               sb = steep ? sx : sy;
    const int alimit = steep ? h : w;
    PixelSet out;
    for (long a = 0; a < alimit; ++a) {
        const long i = (a - a0) * sa;
        if (i < 0 || i > major) continue;
        // For (0, 0)-(4, 2), major is 4 and minor 2: step 1 gives (4 + 4) / 8 = 1, step 2 gives 12
        // / 8 = 1 and step 3 gives 16 / 8 = 2. The product needs 128 bits, since 2 * i * minor can
        // approach 2^65 for lines across the int range. A single point has major 0 and must not
        // reach the division.
        const long off =
            major == 0
                ? 0
                : static_cast<long>((__int128(2) * i * minor + major) / (__int128(2) * major));
        const long b = b0 + sb * off;
        const long x = steep ? b : a, y = steep ? a : b;
        if (x >= 0 && x < w && y >= 0 && y < h) out.insert({int(x), int(y)});
    }
    return out;
}

struct Line {
    int x0, y0, x1, y1;
};

// Lines of every octant, both directions, degenerate ones, and lines whose
// end points are far off a 64 x 48 surface (up to the ends of int range).
const std::vector<Line> kLines = {
    {3, 4, 40, 20},
    {40, 20, 3, 4},
    {5, 40, 12, 2},
    {12, 2, 5, 40},
    {0, 47, 63, 0},
    {63, 0, 0, 47},
    {10, 10, 10, 30},
    {2, 7, 60, 7},
    {9, 9, 9, 9},
    {0, 0, 63, 47},
    {-50, -30, 100, 90},
    {30, 20, 1 << 28, 7},
    {-(1 << 28), 5, 1 << 28, 40},
    {20, -(1 << 28), 25, 1 << 28},
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {INT_MAX, 10, INT_MIN, 30},
    {-1000000, 123456, 2000000, -654321},
    {70, 70, 200, 300},
    {-5, 60, -1, -9},
};

TEST(SurfaceTest, LinesArePixelsOfTheirDefinitionClippedToTheSurface) {
    for (const Line &l : kLines) {
        Surface s(64, 48);
        s.vector(l.x0, l.y0, l.x1, l.y1, kRopXor, 1);  // xor: a pixel drawn twice would vanish
        EXPECT_EQ(lit(s), reference_line(l.x0, l.y0, l.x1, l.y1, 64, 48))
            << l.x0 << "," << l.y0 << " - " << l.x1 << "," << l.y1;
    }
}

TEST(SurfaceTest, ShortLinesHaveTheirShape) {
    Surface s(8, 8);
    s.vector(0, 0, 4, 2, kRopCopy, 1);
    EXPECT_EQ(lit(s), (PixelSet{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
    Surface t(8, 8);
    t.vector(6, 7, 6, 7, kRopCopy, 1);
    EXPECT_EQ(lit(t), (PixelSet{{6, 7}}));
}

TEST(SurfaceTest, InRangeLineIncludesBothEndsAndOnePixelPerStep) {
    // All end points lie inside 64 x 48, so no pixel is clipped and the count is exact: (3,
    // 4)-(40, 20) has 37 steps along x and therefore 38 pixels.
    const Line lines[] = {{3, 4, 40, 20}, {12, 2, 5, 40}, {63, 0, 0, 47}};
    for (const Line &l : lines) {
        Surface s(64, 48);
        s.vector(l.x0, l.y0, l.x1, l.y1, kRopXor, 1);
        EXPECT_EQ(s.pixel(l.x0, l.y0), 1);
        EXPECT_EQ(s.pixel(l.x1, l.y1), 1);
        const long steps = std::max(std::labs(l.x1 - l.x0), std::labs(l.y1 - l.y0)) + 1;
        EXPECT_EQ(long(lit(s).size()), steps);
    }
}

TEST(SurfaceTest, FarEndPointsDrawTheVisiblePartOfTheSameLine) {
    // The same line drawn on a big surface and on a window of it that sees
    // only its middle, where the window's own end points are far outside.
    const Line l = {-900, 37, 2100, 611};
    const int ox = 300, oy = 250;  // the window's origin on the line's plane
    Surface big(3200, 700), window(64, 48);
    big.vector(l.x0 + 1000, l.y0, l.x1 + 1000, l.y1, kRopCopy, 5);
    window.vector(l.x0 - ox, l.y0 - oy, l.x1 - ox, l.y1 - oy, kRopCopy, 5);
    long ink = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Window pixel (0, 0) is (300, 250) on the line's plane and (1300, 250) on the big
            // surface. Clipping must keep the rounding of the whole line; restarting it at the
            // window's edge could shift some pixels by one.
            EXPECT_EQ(window.pixel(x, y), big.pixel(x + ox + 1000, y + oy)) << x << "," << y;
            ink += window.pixel(x, y) != 0;
        }
    // Two blank pictures would also agree, so the window must be shown to hold part of the line.
    EXPECT_GT(ink, 10);
}

TEST(SurfaceTest, ExclusiveOrTwiceRestoresThePicture) {
    Surface s(64, 48);
    // Row 47 gets 235, so every stripe colour fits in a byte and the exclusive-or works on many
    // different backgrounds.
    for (int y = 0; y < 48; ++y) s.rop(0, y, 64, 1, kRopCopy, y * 5);  // stripes
    std::vector<uint8_t> before(s.bits(), s.bits() + 64 * 48);
    for (int pass = 0; pass < 2; ++pass)
        for (const Line &l : kLines) s.vector(l.x0, l.y0, l.x1, l.y1, kRopXor, 3);
    EXPECT_EQ(std::vector<uint8_t>(s.bits(), s.bits() + 64 * 48), before);
    // The rectangle reaches past the left and bottom edges; inverting twice restores the picture
    // only if both passes clip it alike, to columns 0 to 19 and rows 5 to 47.
    for (int pass = 0; pass < 2; ++pass) s.rop(-10, 5, 30, 100, kRopInvert, 0);
    EXPECT_EQ(std::vector<uint8_t>(s.bits(), s.bits() + 64 * 48), before);
}

TEST(SurfaceTest, RasterOperations) {
    Surface s(4, 4);
    s.rop(0, 0, 4, 4, kRopCopy, 0x0f);
    // 0x0f ^ 0x03 is 0x0c in the middle four pixels; the later invert turns the corner's 0x0f into
    // 0xf0.
    s.rop(1, 1, 2, 2, kRopXor, 0x03);
    s.rop(3, 3, 1, 1, kRopInvert, 0x55);  // the colour does not matter
    s.rop(0, 3, 1, 1, 99, 7);             // an unknown op changes nothing
    EXPECT_EQ(s.pixel(0, 0), 0x0f);
    EXPECT_EQ(s.pixel(1, 1), 0x0c);
    EXPECT_EQ(s.pixel(2, 2), 0x0c);
    EXPECT_EQ(s.pixel(3, 3), 0xf0);
    EXPECT_EQ(s.pixel(0, 3), 0x0f);
    EXPECT_EQ(s.pixel(-1, 0), 0);  // outside reads as 0
    EXPECT_EQ(s.pixel(4, 0), 0);
}

struct Change {
    int x, y, w, h;
    bool operator==(const Change &o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// Keeps every call in order, so comparing the list also checks that a drawing is reported once and
// that one with nothing visible is not reported at all.
class Recorder : public SurfaceListener {
  public:
    std::vector<Change> changes;
    void surface_changed(int x, int y, int w, int h) override { changes.push_back({x, y, w, h}); }
};

TEST(SurfaceTest, ListenerHearsTheClippedChangedRectangle) {
    struct Case {
        bool is_rop;
        int a, b, c, e;
        std::vector<Change> heard;
    };
    // For a rectangle the numbers are x, y, width and height; for a line they are its two end
    // points. The rectangle at -10 with width 15 ends before column 5, hence width 5. A line's box
    // includes both ends, so 3 to 40 is 38 wide and 4 to 20 is 17 high, in either direction.
    const Case cases[] = {
        {true, 2, 3, 4, 5, {{2, 3, 4, 5}}},
        {true, -10, -10, 15, 1000, {{0, 0, 5, 48}}},
        {true, INT_MAX - 5, 0, INT_MAX, 10, {}},  // x + w leaves int range: nothing here
        {true, -5, 0, INT_MAX, 2, {{0, 0, 64, 2}}},
        {true, 10, 10, 0, 5, {}},
        {true, 100, 0, 5, 5, {}},
        {false, 3, 4, 40, 20, {{3, 4, 38, 17}}},
        {false, 40, 20, 3, 4, {{3, 4, 38, 17}}},
        {false, -100, 24, 200, 24, {{0, 24, 64, 1}}},
        {false, 7, 7, 7, 7, {{7, 7, 1, 1}}},
        {false, -5, -5, -1, -9, {}},
        {false, 100, -100, 200, 300, {}},
    };
    for (const Case &c : cases) {
        Surface s(64, 48);
        Recorder r;
        s.set_listener(&r);
        if (c.is_rop)
            s.rop(c.a, c.b, c.c, c.e, kRopCopy, 1);
        else
            s.vector(c.a, c.b, c.c, c.e, kRopCopy, 1);
        EXPECT_EQ(r.changes, c.heard)
            << c.is_rop << " " << c.a << "," << c.b << "," << c.c << "," << c.e;
    }
}

TEST(SurfaceTest, SaturatePixel) {
    // Limits apply before the conversion to int, which is undefined in C++ for a double out of
    // range. NaN has no order, so its result is fixed by a row of its own.
    const struct {
        double v;
        int px;
    } cases[] = {
        {0.0, 0},
        {1.9, 1},
        {-1.9, -1},  // toward zero, not down
        {-0.5, 0},
        {12345.99, 12345},
        {double(kPixelLimit) + 5, kPixelLimit},
        {-double(kPixelLimit) - 5, -kPixelLimit},
        {1e300, kPixelLimit},
        {-1e300, -kPixelLimit},
        {INFINITY, kPixelLimit},
        {-INFINITY, -kPixelLimit},
        {NAN, -kPixelLimit},
    };
    for (const auto &c : cases) EXPECT_EQ(saturate_pixel(c.v), c.px) << c.v;
}

TEST(SurfaceTest, EmptyOrNegativeSizeSurfaceDrawsNothing) {
    // A negative width counts as 0, so there is no pixel to write and reading (0, 0) gives the
    // outside value.
    Surface s(-3, 10);
    EXPECT_EQ(s.width(), 0);
    s.rop(0, 0, 10, 10, kRopCopy, 1);
    s.vector(0, 0, 5, 5, kRopCopy, 1);
    EXPECT_EQ(s.pixel(0, 0), 0);
}

}  // namespace
