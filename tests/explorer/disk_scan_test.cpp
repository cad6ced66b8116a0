#include "explorer/disk_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "explorer/c_marker.h"
#include "explorer/distance_estimates.h"
#include "explorer/explorer_commands.h"
#include "explorer/pen.h"
#include "explorer/search_stacks.h"
#include "explorer/view_maps.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

class DiskScan : public ExplorerTest {
  protected:
    unsigned char state(int i, int j) const { return gp->icnt[i + gp->pict.width * j]; }
    void ink_classes() {
        gp->icnt2color[kNearClass] = kExplorerInk;
        gp->icnt2color[kFarClass] = kExplorerBackground;
    }
};

TEST_F(DiskScan, FirstTwoStepsAfterAReset) {
    ink_classes();
    EXPECT_EQ(step_kqt(gp), 0);
    EXPECT_EQ(gp->pict.i, 0);
    EXPECT_EQ(gp->pict.j, 0);
    EXPECT_EQ(gp->pict.stack[0][0].size, 1);
    EXPECT_EQ(state(0, 0), 255);

    EXPECT_EQ(step_kqt(gp), 0);
    EXPECT_EQ(gp->pict.computed, 1);
    // (-2.1, 1.4) escapes at once: far class, a disk of several pixels,
    // neighbours queued with its radius + 1 as key.
    EXPECT_EQ(state(0, 0), kFarClass);
    EXPECT_EQ(state(1, 0), kFarClass);
    EXPECT_EQ(surface->pixel(0, 0), kExplorerBackground);
    int queued = 0;
    for (const kqt_stack &s : gp->pict.stack[0]) queued += s.size;
    EXPECT_GT(queued, 0);
    EXPECT_EQ(gp->pict.stack[1][0].size + gp->pict.stack[1][1].size + gp->pict.stack[1][2].size, 0);
}

// Pixel (5, 5) of a 21-pixel view chosen so that its disk radius is about
// half a pixel (c near 0.3, outside the set); returns that radius.
double half_pixel_disk_at_5_5() {
    kqt_picture &p = gp->pict;
    p.radius = 21 * 0.00514;  // radiusx = 21 dist / (2 radius), dist about 0.00514
    // Column and row 5 of 21 lie a quarter of the side from the top left
    // corner: put the point 0.3 there.
    p.center = {0.3 + 0.5 * p.radius, -0.5 * p.radius};
    complex v = {xp2v(gp, 5), yp2v(gp, 5)};
    int n = 0;
    double dist = 0;
    setdist_m(&v, p.iterations, p.escape, &n, &dist, p.seq, 1e-9);
    EXPECT_LE(n, p.iterations);
    return p.width * dist / (p.radius + p.radius);
}

TEST_F(DiskScan, ClassAndQueueThresholds) {
    make_record(21);
    ink_classes();
    const double radiusx = half_pixel_disk_at_5_5();
    ASSERT_GT(radiusx, 0.1);
    ASSERT_LT(radiusx, 1.0);
    const double above = std::nextafter(radiusx, 2.0);
    const struct {
        double delta, recur;
        int cls;
        int queued;
    } cases[] = {
        {radiusx, 0.1, kFarClass, 4},   // a radius of exactly delta is far
        {above, 0.1, kNearClass, 4},    // just below delta is near
        {0.15, above, kFarClass, 0},    // below recur queues nothing
        {0.15, radiusx, kFarClass, 4},  // exactly recur queues
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.delta);
        restart_scan(gp);
        gp->pict.delta = t.delta;
        gp->pict.recur = t.recur;
        push_search_coord(gp, 0, 0, 5, 5);
        EXPECT_EQ(step_kqt(gp), 0);
        EXPECT_EQ(state(5, 5), t.cls);
        EXPECT_EQ(state(6, 5), 255);  // radius 0: one pixel
        EXPECT_EQ(state(5, 6), 255);
        // The four axis neighbours at distance 1 with key 1 (stack 0); the
        // diagonal offset is 0, so the diagonal pushes name the filled pixel.
        const kqt_stack &s0 = gp->pict.stack[0][0];
        ASSERT_EQ(s0.size, t.queued);
        if (t.queued == 4) {
            const int expected[4][2] = {{5, 6}, {5, 4}, {6, 5}, {4, 5}};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(s0.data[k].i, expected[k][0]);
                EXPECT_EQ(s0.data[k].j, expected[k][1]);
            }
        }
        EXPECT_EQ(gp->pict.stack[0][1].size + gp->pict.stack[0][2].size, 0);
    }
}

TEST_F(DiskScan, DoneOnlyFromTheStepPastTheLastPixel) {
    make_record(31);
    ink_classes();
    long steps = 0, ones = 0;
    while (!gp->pict.done) {
        ++steps;
        int r = step_kqt(gp);
        ones += r;
        ASSERT_EQ(r, gp->pict.done) << "step " << steps;
        ASSERT_LT(steps, 100000);
    }
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(step_kqt(gp), 0);  // nothing more until a reset
    EXPECT_EQ(gp->pict.done, 1);
    for (int k = 0; k < 31 * 31; ++k) ASSERT_NE(gp->icnt[k], 255) << k;
    EXPECT_LT(gp->pict.computed, 31 * 31);
}

TEST_F(DiskScan, DiskCrossingTheCanvasEdge) {
    make_record(21);
    ink_classes();
    fill_disk(gp, 2, 1, 5, kNearClass);
    for (int j = 0; j < 21; ++j) {
        for (int i = 0; i < 21; ++i) {
            double r = std::hypot(i - 2, j - 1);
            SCOPED_TRACE(::testing::Message() << i << "," << j);
            if (r <= 4.5) {
                EXPECT_EQ(state(i, j), kNearClass);
            }
            if (r > 5.5) {
                EXPECT_EQ(state(i, j), 255);
            }
            EXPECT_EQ(surface->pixel(i, j), state(i, j) == kNearClass ? kExplorerInk : 0);
        }
    }
    EXPECT_EQ(state(7, 1), kNearClass);  // the end of the horizontal diameter
    EXPECT_EQ(fmode, kRopCopy);
    EXPECT_EQ(fcolor, kExplorerInk);
}

TEST_F(DiskScan, OnePixelDiskAndSpans) {
    ink_classes();
    fill_disk(gp, 10, 20, 0, kNearClass);
    EXPECT_EQ(state(10, 20), kNearClass);
    EXPECT_EQ(state(11, 20), 255);
    EXPECT_EQ(surface->pixel(10, 20), kExplorerInk);
    EXPECT_EQ(surface->pixel(11, 20), 0);
    // Spans clamp to the canvas and overwrite; rows off the canvas are skipped.
    fill_icnt(gp, -5, 2, 0, kFarClass);
    fill_icnt(gp, 598, 700, 600, 254 + kFarClass);
    fill_icnt(gp, 0, 600, -1, kFarClass);
    fill_icnt(gp, 0, 600, 601, kFarClass);
    fill_icnt(gp, 5, 4, 3, kFarClass);
    EXPECT_EQ(state(0, 0), kFarClass);
    EXPECT_EQ(state(2, 0), kFarClass);
    EXPECT_EQ(state(3, 0), 255);
    EXPECT_EQ(state(600, 600), kFarClass);
    EXPECT_EQ(state(597, 600), 255);
    EXPECT_EQ(state(4, 3), 255);
}

TEST_F(DiskScan, AViewOfHalfSideZeroFillsNothing) {
    make_record(21);
    ink_classes();
    gp->pict.radius = 0;
    long steps = 0;
    while (!gp->pict.done && ++steps < 100000) step_kqt(gp);
    EXPECT_EQ(gp->pict.done, 1);
    for (int k = 0; k < 21 * 21; ++k) ASSERT_EQ(gp->icnt[k], 255);
    EXPECT_EQ(gp->pict.computed, 21 * 21);
}

TEST_F(DiskScan, MandelbrotPictureOfTheDefaultView) {
    make_record(121);
    select_space(kParameterSpace, 126, {0, 0});
    prepare_compute(126, {0, 0});
    run_scan();
    // c = 0 (main cardioid) and c = -1 (period 2) are ink, c = -2.1 + 1.4i
    // and c = 0.6 are background.
    const int w = 121;
    auto col = [&](double x) { return xv2p(gp, x); };
    auto row = [&](double y) { return yv2p(gp, y); };
    EXPECT_EQ(surface->pixel(col(0), row(0)), kExplorerInk);
    EXPECT_EQ(surface->pixel(col(-1), row(0)), kExplorerInk);
    EXPECT_EQ(surface->pixel(col(-2.05), row(1.35)), 0);
    EXPECT_EQ(surface->pixel(col(0.6), row(0)), 0);
    EXPECT_LT(gp->pict.computed, w * w / 2);
}

// The span-by-span drawing, as when the spool watches: a line routine that
// is not line_to itself and draws exactly as it does.
long spans_seen = 0;
void watching_line_to(int x, int y) {
    ++spans_seen;
    line_to(x, y);
}

class SurfaceChanges : public SurfaceListener {
  public:
    void surface_changed(int, int, int, int) override { ++count; }
    long count = 0;
};

// Everything a drawing leaves behind: pixels, states, the pen, the count.
struct Outcome {
    std::vector<uint8_t> bits, states;
    std::vector<int> pen;
    long computed;
};

Outcome outcome_of(const Surface &surface) {
    const long pixels = static_cast<long>(gp->pict.width) * gp->pict.width;
    return {std::vector<uint8_t>(surface.bits(), surface.bits() + pixels),
            std::vector<uint8_t>(gp->icnt, gp->icnt + pixels),
            {fcolor, fmode, cx, cy},
            gp->pict.computed};
}

// The index of the first difference, -1 if none: a readable failure in
// place of two arrays of a third of a million bytes.
long first_difference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
    if (a.size() != b.size()) return 0;
    auto at = std::mismatch(a.begin(), a.end(), b.begin());
    return at.first == a.end() ? -1 : static_cast<long>(at.first - a.begin());
}

void expect_same(const Outcome &a, const Outcome &b) {
    EXPECT_EQ(first_difference(a.bits, b.bits), -1) << "first differing pixel";
    EXPECT_EQ(first_difference(a.states, b.states), -1) << "first differing state";
    EXPECT_EQ(a.pen, b.pen) << "fcolor, fmode, cx, cy";
    EXPECT_EQ(a.computed, b.computed);
}

// Disks that overlap and overwrite one another, cross every edge and the
// corners, and cover the canvas; radius 0 and below are one pixel.
void fill_test_disks() {
    const int disks[][4] = {
        {300, 300, 250, kFarClass}, {320, 310, 25, kNearClass}, {2, 1, 5, kNearClass},
        {598, 300, 10, kFarClass},  {300, 599, 7, kNearClass},  {0, 0, 40, kFarClass},
        {600, 600, 3, kNearClass},  {310, 290, 0, kNearClass},  {100, 100, -2, kFarClass},
        {-5, 300, 9, kNearClass},   {300, 300, 1, kFarClass},   {450, 150, 2, kNearClass}};
    for (const auto &d : disks) fill_disk(gp, d[0], d[1], d[2], d[3]);
}

TEST_F(DiskScan, RowByRowDisksMatchSpanBySpan) {
    ink_classes();
    SurfaceChanges changes;
    surface->set_listener(&changes);
    line_to_routine = watching_line_to;
    spans_seen = 0;
    fill_test_disks();
    const Outcome spans = outcome_of(*surface);
    const long span_changes = changes.count;
    EXPECT_GT(spans_seen, 0);

    restart_scan(gp);
    surface->rop(0, 0, 601, 601, kRopCopy, 0);
    changes.count = 0;
    line_to_routine = line_to;
    spans_seen = 0;
    fill_test_disks();
    surface->set_listener(nullptr);
    expect_same(outcome_of(*surface), spans);
    EXPECT_EQ(spans_seen, 0);
    // Each row of a disk drawn once: fewer rectangles.
    EXPECT_LT(changes.count, span_changes);
}

constexpr int kTestFarColor = 42;  // not the cleared canvas's colour

struct ScanView {
    const char *name;
    int side, mode, iterations;
    complex center;
    double radius;
};
void PrintTo(const ScanView &v, std::ostream *os) {
    *os << v.name;
}

// A Compute of the view on gp, with far pixels in a colour of their own so
// that one left unpainted shows.
void prepare_view(const ScanView &v) {
    const complex c = {-0.11, 0.6557};
    select_space(v.mode, v.iterations, c);
    gp->pict.center = v.center;
    gp->pict.radius = v.radius;
    prepare_compute(v.iterations, c);
    gp->icnt2color[kFarClass] = kTestFarColor;
}

void step_to_the_end(gptr g) {
    while (!g->pict.done) step_kqt(g);
}

// The reference for a pumped scan: the same view stepped span by span on a
// canvas of its own, 256 steps per pump, compared with the scan under test
// at every pump.
gptr reference = nullptr;
Surface *reference_canvas = nullptr;
long pumps_compared = 0;

bool compare_with_reference() {
    Surface *own = M_pw;
    const int pen[4] = {fcolor, fmode, cx, cy};
    M_pw = reference_canvas;
    line_to_routine = watching_line_to;
    for (int k = 0; k < 256; ++k) step_kqt(reference);
    line_to_routine = line_to;
    M_pw = own;
    fcolor = pen[0];
    fmode = pen[1];
    cx = pen[2];
    cy = pen[3];
    const long pixels = static_cast<long>(gp->pict.width) * gp->pict.width;
    EXPECT_TRUE(std::equal(own->bits(), own->bits() + pixels, reference_canvas->bits()))
        << "at pump " << pumps_compared;
    EXPECT_TRUE(std::equal(gp->icnt, gp->icnt + pixels, reference->icnt))
        << "at pump " << pumps_compared;
    ++pumps_compared;
    return true;
}

void copy_view(gptr to, const gptr from) {
    copy_view_settings(to->pict, from->pict);
    to->icnt2color[kNearClass] = from->icnt2color[kNearClass];
    to->icnt2color[kFarClass] = from->icnt2color[kFarClass];
    restart_scan(to);
}

class WholeScan : public DiskScan, public ::testing::WithParamInterface<ScanView> {};

TEST_P(WholeScan, EveryWayOfRunningGivesTheSpanBySpanPicture) {
    const ScanView &v = GetParam();
    make_record(v.side);
    prepare_view(v);
    line_to_routine = watching_line_to;
    step_to_the_end(gp);
    line_to_routine = line_to;
    const Outcome spans = outcome_of(*surface);
    ASSERT_GT(spans.computed, 0);

    prepare_view(v);
    step_to_the_end(gp);  // rows drawn at once, disk by disk
    expect_same(outcome_of(*surface), spans);

    prepare_view(v);
    ASSERT_TRUE(scan_may_paint_later(gp));
    run_scan();  // painted from the states once, at the end
    expect_same(outcome_of(*surface), spans);

    Surface canvas(v.side, v.side);
    reference_canvas = &canvas;
    reference = create_gstruct();
    prepare_view(v);
    copy_view(reference, gp);
    pumps_compared = 0;
    run_scan(compare_with_reference);  // painted at every pump
    EXPECT_GT(pumps_compared, 0);
    expect_same(outcome_of(*surface), spans);
    free_gstruct(reference);
    reference = nullptr;
    reference_canvas = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Views, WholeScan,
    ::testing::Values(ScanView{"default", 601, kParameterSpace, 126, {-0.7, 0.0}, 1.4},
                      ScanView{"boundary", 201, kParameterSpace, 300, {-0.745, 0.11}, 0.01},
                      ScanView{"julia", 201, kDynamicalSpace, 126, {0.0, 0.0}, 2.0}),
    [](const ::testing::TestParamInfo<ScanView> &info) { return std::string(info.param.name); });

TEST_F(DiskScan, PaintingLaterOnlyFromAFreshScanWithNothingWatching) {
    ink_classes();
    EXPECT_TRUE(scan_may_paint_later(gp));
    line_to_routine = watching_line_to;
    EXPECT_FALSE(scan_may_paint_later(gp));
    line_to_routine = line_to;
    Surface other(600, 601);
    M_pw = &other;
    EXPECT_FALSE(scan_may_paint_later(gp));
    M_pw = nullptr;
    EXPECT_TRUE(scan_may_paint_later(gp));
    M_pw = surface.get();
    gp->icnt[601 * 601 - 1] = kFarClass;
    EXPECT_FALSE(scan_may_paint_later(gp));
}

// A pixel amid filled ones (a square of side 17 around it) whose row still
// has unfilled pixels to its left and to its right, so that later disks mark
// that row on both sides of it without covering it.
bool filled_amid_unfilled(int *x, int *y) {
    const int w = gp->pict.width, m = 8;
    auto filled = [&](int i, int j) { return gp->icnt[i + static_cast<long>(w) * j] != kUnfilled; };
    for (int j = w / 2; j < w - m; ++j) {
        for (int i = m; i < w - m; ++i) {
            bool around = true;
            for (int dj = -m; dj <= m && around; ++dj)
                for (int di = -m; di <= m && around; ++di) around = filled(i + di, j + dj);
            if (!around) continue;
            bool left = false, right = false;
            for (int k = 0; k < i - m; ++k) left = left || !filled(k, j);
            for (int k = i + m + 1; k < w; ++k) right = right || !filled(k, j);
            if (left && right) {
                *x = i;
                *y = j;
                return true;
            }
        }
    }
    return false;
}

// A scan resumed after something drew over its filled pixels (here a C
// marker, in a row with pixels still to be computed) draws disk by disk,
// keeping the marker where no later disk covers it, as stepping alone does.
TEST_F(DiskScan, AResumedScanDrawsDiskByDisk) {
    const ScanView v = {"default", 601, kParameterSpace, 126, {-0.7, 0.0}, 1.4};
    auto begin = [&] {
        prepare_view(v);
        for (int k = 0; k < 3000; ++k) step_kqt(gp);
        int x = 0, y = 0;
        ASSERT_TRUE(filled_amid_unfilled(&x, &y));
        draw_c_marker(gp, {xp2v(gp, x), yp2v(gp, y)});
    };
    begin();
    step_to_the_end(gp);
    const Outcome stepped = outcome_of(*surface);
    begin();
    EXPECT_FALSE(scan_may_paint_later(gp));
    run_scan();
    expect_same(outcome_of(*surface), stepped);
}

}  // namespace
