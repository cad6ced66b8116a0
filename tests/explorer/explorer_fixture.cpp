#include "tests/explorer/explorer_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"

void reset_explorer_globals() {
    explorer_spool_reset_globals();
    explorer_record_reset_globals();
    pen_reset_globals();
    polynomial_reset_globals();
    goingson_reset();
}

std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string scratch_path(const std::string &name) {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(PLEXAS_BINARY_DIR) + "/explorer_" + info->test_suite_name() + "_" +
           info->name() + "_" + name;
}

void ExplorerTest::make_record(int side) {
    free_gstruct(gp);
    width = side;
    right = side - 1;
    gp = create_gstruct();
    surface = std::make_unique<Surface>(side, side);
    M_pw = surface.get();
}

void ExplorerTest::SetUp() {
    reset_explorer_globals();
    make_record(601);
}

void ExplorerTest::TearDown() {
    reset_explorer_globals();
}
