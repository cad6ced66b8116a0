// Shared set-up for the tests of the main canvas: clean globals, a
// 1500 x 1500 canvas as pw, spool files in the test's temporary folder, and
// ways to compare pictures.
#ifndef PLEXAS_TESTS_GRAPHICS_MAIN_CANVAS_FIXTURE_H
#define PLEXAS_TESTS_GRAPHICS_MAIN_CANVAS_FIXTURE_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "graphics/canvas_state.h"
#include "graphics/graphics_state.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"
#include "graphics/surface.h"

class MainCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graphics_reset_globals();
        pw = &canvas_;
    }
    void TearDown() override {
        graphics_reset_globals();
        for (const std::string &p : files_) {
            std::remove(p.c_str());
            std::remove((p + "~").c_str());  // the kept earlier spool
        }
    }

    // A file name in the temporary folder, unique to this test, removed at
    // the end of it.
    std::string temp_file(const std::string &stem) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char &ch : name)
            if (ch == '/') ch = '_';
        std::string path =
            ::testing::TempDir() + "plexas_" + std::to_string(getpid()) + "_" + name + "_" + stem;
        files_.push_back(path);
        return path;
    }

    static std::string read_file(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // The start-up plexa: the angle 1/6 in degree 2, read off once.
    static void build_startup_plexa() {
        sp.Num_Crit_Pts = 1;
        plexa_init(&sp, 2, 1, 7, 12, 0, 0, 1);
        setABC();
    }

    std::vector<uint8_t> snapshot() const {
        return std::vector<uint8_t>(canvas_.bits(),
                                    canvas_.bits() + kMainCanvasSide * kMainCanvasSide);
    }
    long count_color(int color) const {
        long n = 0;
        for (uint8_t v : snapshot()) n += v == color;
        return n;
    }
    long count_ink() const { return kMainCanvasSide * kMainCanvasSide - count_color(0); }

    Surface canvas_{kMainCanvasSide, kMainCanvasSide};

  private:
    std::vector<std::string> files_;
};

// Pixels at which two pictures of the same size differ.
inline long differing_pixels(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
    long n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

// a ^ b, pixel by pixel.
inline std::vector<uint8_t> xor_pictures(std::vector<uint8_t> a, const std::vector<uint8_t> &b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] ^= b[i];
    return a;
}

// The segment records of a spool file, in order, as four numbers each.
struct Record {
    int x0, y0, x1, y1;
    bool operator==(const Record &o) const {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
    }
};
inline std::vector<Record> spool_records(const std::string &text) {
    std::vector<Record> records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Record r;
        char tail[8] = {0};
        if (std::sscanf(line.c_str(), " %d %d %d %d %7s", &r.x0, &r.y0, &r.x1, &r.y1, tail) == 5 &&
            std::string(tail) == "ln")
            records.push_back(r);
    }
    return records;
}
inline std::ostream &operator<<(std::ostream &os, const Record &r) {
    return os << "(" << r.x0 << " " << r.y0 << " " << r.x1 << " " << r.y1 << ")";
}

#endif
