#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "explorer/explorer_record.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/k_driver.h"
#include "explorer/window/k_main.h"
#include "explorer/view_text.h"
#include "tests/explorer/window/explorer_window_fixture.h"

namespace {

class ExplorerCompute : public ExplorerWindowTest {
  protected:
    uint8_t at(double x, double y) { return canvas_surface().pixel(xv2p(gp, x), yv2p(gp, y)); }
    QAction *space(int k) { return menu->actions()[k]; }
    // "Window:" shows this view, every number at full precision: the text
    // reads back as doubles that write the same text again.
    void expect_view(double x, double y, double r, bool current = true) {
        const std::string text = where_item->text().toStdString();
        double vx = 0, vy = 0, vr = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "(%lf,%lf) %lf", &vx, &vy, &vr), 3) << text;
        EXPECT_NEAR(vx, x, 1e-12) << text;
        EXPECT_NEAR(vy, y, 1e-12) << text;
        EXPECT_NEAR(vr, r, 1e-12) << text;
        EXPECT_EQ(view_text({vx, vy}, vr), text);
        if (!current) return;
        EXPECT_EQ(vx, gp->pict.center.x);
        EXPECT_EQ(vy, gp->pict.center.y);
        EXPECT_EQ(vr, gp->pict.radius);
    }
};

TEST_F(ExplorerCompute, FirstComputePaintsTheMandelbrotSet) {
    compute_item->click();
    expect_view(-0.700000, 0.000000, 1.400000);
    EXPECT_EQ(gp->pict.done, 1);
    EXPECT_EQ(at(0, 0), 127);   // main cardioid
    EXPECT_EQ(at(-1, 0), 127);  // period-2 disk
    EXPECT_EQ(at(0.6, 0), 0);   // outside
    EXPECT_EQ(at(-2, 1.3), 0);
    EXPECT_LT(gp->pict.computed, 601L * 601 / 4);
    // The widget shows the surface through the colour table.
    QImage shown = M_canvas->grab().toImage();
    EXPECT_EQ(qGray(shown.pixel(xv2p(gp, 0), yv2p(gp, 0))), 1);
    EXPECT_EQ(qGray(shown.pixel(xv2p(gp, 0.6), yv2p(gp, 0))), 255);
}

TEST_F(ExplorerCompute, ComputeTwiceDrawsTheSameView) {
    compute_item->click();
    std::vector<uint8_t> first = canvas_bytes();
    compute_item->click();
    expect_view(-0.700000, 0.000000, 1.400000);
    EXPECT_EQ(canvas_bytes(), first);
}

TEST_F(ExplorerCompute, PictureSurvivesBeingHiddenAndShown) {
    k_proc(true);
    compute_item->click();
    k_proc(false);
    k_proc(true);
    QImage shown = M_canvas->grab().toImage();
    EXPECT_EQ(qGray(shown.pixel(xv2p(gp, -1), yv2p(gp, 0))), 1);
}

TEST_F(ExplorerCompute, ZoomBoxIsSquaredAndBecomesTheView) {
    compute_item->click();
    std::vector<uint8_t> picture = canvas_bytes();
    zoom_box({300, 150}, {450, 200});  // wider than tall: squared downward to row 300
    EXPECT_EQ(internal_state, 2);
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{300, 150, 450}));
    // The outline is inverted on the picture: corner (450, 300) and the sides.
    EXPECT_EQ(canvas_surface().pixel(450, 300), 255 - picture[450 + 601 * 300]);
    EXPECT_EQ(canvas_surface().pixel(375, 150), 255 - picture[375 + 601 * 150]);
    EXPECT_EQ(canvas_surface().pixel(375, 225), picture[375 + 601 * 225]);

    compute_item->click();
    expect_view(-0.350000, 0.350000, 0.350000);
    EXPECT_EQ(internal_state, 0);
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{0, 0, 600}));
    EXPECT_EQ(at(-0.2, 0.2), 127);
    compute_item->click();  // no new box: the same view again
    expect_view(-0.350000, 0.350000, 0.350000);
}

TEST_F(ExplorerCompute, LeftwardBoxIsTheSameSquareWithCornersSwapped) {
    compute_item->click();
    zoom_box({450, 200}, {300, 220});  // wider than tall, dragged leftward
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{300, 50, 450}));
    compute_item->click();
    EXPECT_NEAR(gp->pict.radius, 0.35, 1e-12);
    EXPECT_NEAR(gp->pict.center.x, -0.35, 1e-12);
    EXPECT_NEAR(gp->pict.center.y, 1.4 - 50.0 / 600 * 2.8 - 0.35, 1e-12);
    expect_view(-0.35, 0.81666666666666667, 0.35);
    EXPECT_NE(canvas_bytes(), std::vector<uint8_t>(601 * 601, 0));  // not all near or all far
    EXPECT_NE(canvas_bytes(), std::vector<uint8_t>(601 * 601, 127));
}

TEST_F(ExplorerCompute, BoxFollowsThePointerOnlyWithoutButtons) {
    const std::vector<uint8_t> blank(601 * 601, 0);
    press(Qt::LeftButton, {100, 100});
    EXPECT_EQ(internal_state, 1);
    EXPECT_EQ(canvas_bytes(), blank);  // a box of one point inverts it an even number of times
    move({102, 101}, Qt::LeftButton);  // held, but too short for a drag: no effect
    EXPECT_EQ(canvas_bytes(), blank);
    release(Qt::LeftButton, {102, 101});
    move({140, 120});  // squared to 40 x 40
    EXPECT_EQ(canvas_surface().pixel(140, 100), 255);
    EXPECT_EQ(canvas_surface().pixel(140, 140), 255);
    EXPECT_EQ(canvas_surface().pixel(120, 100), 255);
    EXPECT_EQ(canvas_surface().pixel(120, 120), 0);
    // A new left press erases the shown box and starts again.
    press(Qt::LeftButton, {300, 300});
    EXPECT_EQ(canvas_bytes(), blank);
    move({320, 330});
    press(Qt::MiddleButton, {320, 330});
    EXPECT_EQ(internal_state, 2);
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{300, 300, 330}));
    EXPECT_EQ(canvas_surface().pixel(330, 330), 255);
    move({400, 400});  // a fixed box no longer follows
    EXPECT_EQ(canvas_surface().pixel(330, 330), 255);
    press(Qt::LeftButton, {10, 10});
    EXPECT_EQ(canvas_bytes(), blank);
}

TEST_F(ExplorerCompute, BoxOfOnePointGivesAnEmptyViewUntilASpaceChoice) {
    iterations_item->setValue(10);  // every estimate fails whatever the count
    zoom_box({450, 300}, {450, 300});
    EXPECT_EQ((std::vector<int>{left, top, right}), (std::vector<int>{450, 300, 450}));
    const std::vector<uint8_t> blank(601 * 601, 0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        compute_item->click();
        EXPECT_EQ(gp->pict.radius, 0.0);
        expect_view(0.000000, 0.000000, 0.000000);
        EXPECT_EQ(gp->pict.done, 1);
        EXPECT_EQ(canvas_bytes(), blank);
    }
    space(0)->trigger();
    compute_item->click();
    expect_view(-0.700000, 0.000000, 1.400000);
    EXPECT_EQ(at(0, 0), 127);
}

TEST_F(ExplorerCompute, SpaceMenuClearsWithoutComputing) {
    compute_item->click();
    press(Qt::LeftButton, {100, 100});
    move({150, 150});
    iterations_item->setValue(300);
    space(1)->trigger();
    EXPECT_EQ(canvas_bytes(), std::vector<uint8_t>(601 * 601, 0));
    EXPECT_EQ(gp->pict.mode, kDynamicalSpace);
    EXPECT_EQ(gp->pict.radius, 2.0);
    EXPECT_EQ(gp->pict.iterations, 300);
    EXPECT_EQ(gp->pict.done, 0);
    EXPECT_EQ(gp->pict.computed, 0);
    EXPECT_EQ(menu->defaultAction(), space(1));
    expect_view(-0.700000, 0.000000, 1.400000, false);  // the next Compute shows the new space
    EXPECT_EQ(internal_state, 0);
    move({160, 160});  // the dropped box draws nothing
    EXPECT_EQ(canvas_bytes(), std::vector<uint8_t>(601 * 601, 0));

    compute_item->click();  // the filled Julia set of the global C = -1
    expect_view(0.000000, 0.000000, 2.000000);
    EXPECT_EQ(at(0, 0), 127);
    EXPECT_EQ(at(1.9, 1.9), 0);
    space(0)->trigger();
    EXPECT_EQ(gp->pict.mode, kParameterSpace);
    EXPECT_EQ(gp->pict.center.x, -0.7);
    EXPECT_EQ(menu->defaultAction(), space(0));
}

TEST_F(ExplorerCompute, RightPressSetsCAndReportsIt) {
    press(Qt::RightButton, {300, 150});
    EXPECT_NEAR(C.x, -0.7, 1e-12);
    EXPECT_NEAR(C.y, 0.7, 1e-12);
    EXPECT_EQ(goingson_memory(), "\nC = -0.700000 + i 0.700000");
    // In dynamical space too; the next Compute there uses it.
    space(1)->trigger();
    press(Qt::RightButton, {300, 450});  // (0, -1) in the view of half-side 2
    EXPECT_NEAR(C.x, 0.0, 1e-12);
    EXPECT_NEAR(C.y, -1.0, 1e-12);
    EXPECT_NE(goingson_memory().find("\nC = 0.000000 - i 1.000000"), std::string::npos)
        << goingson_memory();
    compute_item->click();
    EXPECT_NEAR(gp->pict.c.y, -1.0, 1e-12);
    EXPECT_EQ(internal_state, 0);
}

TEST_F(ExplorerCompute, MarkOnlyInParameterSpace) {
    C = {1e-9, -1e-9};  // pixel (450, 300)
    mark_m_space();
    EXPECT_EQ(canvas_surface().pixel(448, 300), 255);
    EXPECT_EQ(canvas_surface().pixel(450, 302), 255);
    mark_m_space();  // inverting: a second mark removes the first
    EXPECT_EQ(canvas_bytes(), std::vector<uint8_t>(601 * 601, 0));
    space(1)->trigger();
    mark_m_space();
    EXPECT_EQ(canvas_bytes(), std::vector<uint8_t>(601 * 601, 0));
}

}  // namespace
