// A fresh explorer window for each test, on the offscreen platform, owned by
// a stand-in main frame.
#ifndef PLEXAS_TESTS_EXPLORER_WINDOW_EXPLORER_WINDOW_FIXTURE_H
#define PLEXAS_TESTS_EXPLORER_WINDOW_EXPLORER_WINDOW_FIXTURE_H

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

#include "graphics/surface.h"
#include "tests/qtkit/qtkit_fixture.h"

class ExplorerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Mouse events on the canvas, at canvas pixels.
    void press(Qt::MouseButton button, QPoint at);
    void release(Qt::MouseButton button, QPoint at);
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton);
    // A zoom box: left press at `from`, motion to `to`, middle press there.
    void zoom_box(QPoint from, QPoint to);

    Surface &canvas_surface();
    std::vector<uint8_t> canvas_bytes();
    // Runs the test in a scratch working directory (for "plexa1.ps").
    QString enter_scratch_dir();

    std::unique_ptr<QWidget> main_frame;
    std::unique_ptr<QTemporaryDir> scratch;
    QString saved_dir;
};

#endif
