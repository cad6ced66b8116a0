// Shared set-up for the tests of the mating commands: clean globals, a
// canvas as pw at the program's start mapping, and a drawing host that
// reports a click from its n-th poll on.
#ifndef PLEXAS_TESTS_COMMANDS_MATING_FIXTURE_H
#define PLEXAS_TESTS_COMMANDS_MATING_FIXTURE_H

#include <gtest/gtest.h>

#include "engine/goingson.h"
#include "graphics/canvas_state.h"
#include "graphics/drawing_host.h"
#include "graphics/graphics_state.h"
#include "graphics/surface.h"

class MatingCanvasTest : public ::testing::Test {
  protected:
    explicit MatingCanvasTest(int width = kMainCanvasSide, int height = kMainCanvasSide)
        : canvas_(width, height) {}
    void SetUp() override {
        graphics_reset_globals();
        goingson_reset();
        pw = &canvas_;
        scale = 200;
        XCen = 350;
        YCen = 400;
    }
    void TearDown() override {
        graphics_reset_globals();
        goingson_reset();
        drawing_host_reset_globals();
    }
    Surface canvas_;
};

// Its poll reports a click from the `stop_after`-th call on; it records the
// busy pointer and the grab.
class ClickAfterHost : public DrawingHost {
  public:
    explicit ClickAfterHost(long stop_after) : stop_after_(stop_after) {}
    void set_busy(bool busy) override { busy_ = busy; }
    void grab_mouse(bool grab) override { grabbed_ = grab; }
    bool poll() override { return ++polls_ >= stop_after_; }
    long polls_ = 0;
    bool busy_ = false, grabbed_ = false;

  private:
    long stop_after_;
};

#endif
