// The canvas widget shows its surface through the colour table.
#include "qtkit/surface_view.h"

#include <gtest/gtest.h>

#include "tests/qtkit/qtkit_fixture.h"

#include <QApplication>
#include <QColor>

#include <QImage>
#include <QPixmap>

namespace {

// White, black, a clear red and a dark red, as on the main canvas.
const QVector<QRgb> kColors = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(230, 0, 0),
                               qRgb(120, 0, 0)};

void process_pending_events() {
    QCoreApplication::processEvents();
}

}  // namespace

TEST(SurfaceView, ShowsEachIndexInItsTableColour) {
    ensure_application();
    Surface s(40, 30);
    SurfaceView view(&s, kColors, nullptr);
    view.resize(50, 30);  // wider than the surface: the rest shows white
    s.rop(0, 0, 10, 10, kRopCopy, 1);
    s.rop(10, 0, 10, 10, kRopCopy, 2);
    s.rop(20, 0, 10, 10, kRopCopy, 3);
    s.rop(30, 0, 10, 10, kRopInvert, 0);  // 255: a grey level, dark
    process_pending_events();
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(15, 5)).red(), 230);
    EXPECT_EQ(QColor(shot.pixel(15, 5)).green(), 0);
    EXPECT_EQ(QColor(shot.pixel(25, 5)).red(), 120);
    EXPECT_EQ(shot.pixel(35, 5), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(5, 20), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(45, 5), qRgb(255, 255, 255));
    EXPECT_EQ(view.color_of(0), qRgb(255, 255, 255));
    EXPECT_EQ(view.color_of(128), qRgb(127, 127, 127));
}

TEST(SurfaceView, ListensWhileItLives) {
    ensure_application();
    Surface s(8, 8);
    {
        SurfaceView view(&s, kColors, nullptr);
        s.vector(0, 0, 7, 7, kRopCopy, 1);
        process_pending_events();
    }
    // Drawing after the view is gone reaches no listener.
    s.vector(0, 7, 7, 0, kRopCopy, 1);
    EXPECT_EQ(s.pixel(7, 0), 1);
}
