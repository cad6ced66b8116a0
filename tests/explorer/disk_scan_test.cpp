#include "disk_scan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "distance_estimates.h"
#include "explorer_commands.h"
#include "explorer_fixture.h"
#include "pen.h"
#include "search_stacks.h"
#include "view_maps.h"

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

}  // namespace
