// Shared set-up for the Julia drawing tests: clean globals, a canvas, a spool
// file whose records can be read back, and a host that plays a script of
// input events.
#ifndef PLEXAS_TESTS_GRAPHICS_JULIA_FIXTURE_H
#define PLEXAS_TESTS_GRAPHICS_JULIA_FIXTURE_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/drawing_host.h"
#include "graphics/graphics_state.h"
#include "graphics/julia_routines.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"

// What the program's host reports: mouse buttons stop a drawing, keys do not.
enum class Input { kKeyPress, kKeyRelease, kMousePress, kMouseRelease };

class ScriptedHost : public DrawingHost {
  public:
    // Input delivered just before the given poll (counted from 1) returns.
    std::map<long, Input> script;
    long polls = 0;
    bool stopped = false;
    std::vector<std::string> calls;  // set_busy / grab_mouse, in order
    int min_stack_space = 1 << 30;   // least StackSpace() seen from a poll
    bool measure_stack = false;

    void set_busy(bool busy) override { calls.push_back(busy ? "busy on" : "busy off"); }
    void grab_mouse(bool grab) override { calls.push_back(grab ? "grab on" : "grab off"); }
    bool poll() override {
        ++polls;
        if (measure_stack) {
            int s = StackSpace();
            if (s < min_stack_space) min_stack_space = s;
        }
        auto it = script.find(polls);
        if (it != script.end() &&
            (it->second == Input::kMousePress || it->second == Input::kMouseRelease))
            stopped = true;
        return stopped;
    }
};

// One spooled Julia point: the canvas pixel of the stroke's left end.
struct SpooledPoint {
    int x;
    int y;
};

class JuliaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graphics_reset_globals();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char &ch : name)
            if (ch == '/') ch = '_';  // parameterised tests are named "Case/0"
        visits().clear();
        julia_visit_observer = [](int x, int y) { visits().push_back({x, y}); };
        spool_path_ =
            ::testing::TempDir() + "julia_spool_" + std::to_string(getpid()) + "_" + name + ".ps";
    }
    void TearDown() override {
        graphics_reset_globals();
        std::remove(spool_path_.c_str());
    }

    void start_spool() { ASSERT_TRUE(ps_spool_start(spool_path_.c_str())); }

    // Stops the spool and returns the whole file.
    std::string spool_text() {
        ps_spool_stop();
        std::ifstream in(spool_path_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // Stops the spool and returns its records, each checked to be a Julia
    // stroke (x, y)-(x + 1, y) in the file's flipped y.
    std::vector<SpooledPoint> spooled_points() {
        std::vector<SpooledPoint> points;
        std::istringstream lines(spool_text());
        std::string line;
        while (std::getline(lines, line)) {
            int x0, y0, x1, y1;
            char tail[8] = {0};
            if (std::sscanf(line.c_str(), " %d %d %d %d %7s", &x0, &y0, &x1, &y1, tail) != 5)
                continue;
            if (std::string(tail) != "ln") continue;
            EXPECT_EQ(x1, x0 + 1);
            EXPECT_EQ(y1, y0);
            points.push_back({x0, kSpoolFlip - y0});
        }
        return points;
    }

    // The pixel of every point visited since the last call, in order (the
    // spool writes each pixel only once).  Stops the spool.
    std::vector<SpooledPoint> visited_points() {
        ps_spool_stop();
        std::vector<SpooledPoint> trace;
        trace.swap(visits());
        return trace;
    }
    static std::vector<SpooledPoint> &visits() {
        static std::vector<SpooledPoint> v;
        return v;
    }

    // Sets z^d + c as the current unicritical polynomial.
    static void unicritical(long degree, complex c) {
        d = degree;
        C = c;
        sp.Num_Crit_Pts = 1;
    }
    static void cubic(complex a, complex b) {
        A = a;
        B = b;
        sp.Num_Crit_Pts = 2;
    }

    std::string spool_path_;
};

#endif
