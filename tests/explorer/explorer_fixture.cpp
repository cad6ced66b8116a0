/*
 * Sets up and clears the global state that tests on ExplorerTest start from, with helpers for
 * files and polynomials. SetUp resets the globals before make_record, which sets width and right
 * but not left and top. TearDown resets them again while the surface that M_pw points to still
 * exists.
 */
#include "tests/explorer/explorer_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "explorer/explorer_state.h"
#include "explorer/pen.h"

std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string scratch_path(const std::string &name) {
    // current_test_info() is null outside a running test, so call this from a test or its SetUp.
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(PLEXAS_BINARY_DIR) + "/explorer_" + info->test_suite_name() + "_" +
           info->name() + "_" + name;
}

void use_polynomial(const ExplorerFamily &f) {
    sp.Num_Crit_Pts = f.cubic != 0 ? 2 : 1;
    d = f.degree;
    A = f.a;
    B = f.b;
}

ExplorerFamily cubic_family(complex a, complex b, int slice) {
    return {3, 1, slice, a, b};
}

ExplorerFamily degree_family(long degree) {
    ExplorerFamily f = quadratic_family();
    f.degree = degree;
    return f;
}

void ExplorerTest::make_record(int side) {
    free_gstruct(gp);
    // width must be set before create_gstruct, which sizes the record from it.
    width = side;
    right = side - 1;
    gp = create_gstruct();
    surface = std::make_unique<Surface>(side, side);
    M_pw = surface.get();
}

void ExplorerTest::SetUp() {
    explorer_reset_globals();
    make_record(601);
}

void ExplorerTest::TearDown() {
    explorer_reset_globals();
    polynomial_reset_globals();
    sp.Num_Crit_Pts = 0;
}
