// A clean explorer for each test: globals at their start values, no record,
// no spool, an empty log, and a surface of the canvas size for the pen.
#ifndef PLEXAS_TESTS_EXPLORER_EXPLORER_FIXTURE_H
#define PLEXAS_TESTS_EXPLORER_EXPLORER_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "explorer/explorer_family.h"
#include "explorer/explorer_record.h"
#include "graphics/surface.h"

// Makes the main plexa's polynomial that of family f (d, or the cubic's A
// and B, with sp.Num_Crit_Pts 1 or 2), as New 2 / New 3 and lifting leave
// it; the fixture puts them back after each test.
void use_polynomial(const ExplorerFamily &f);
// The cubic z^3 + a z + b and z^degree + c as families.
ExplorerFamily cubic_family(complex a, complex b, int slice = kSliceB);
ExplorerFamily degree_family(long degree);

// Everything in the file at `path` ("" if it cannot be read).
std::string read_file(const std::string &path);
// A path for a scratch file of this test in the build tree.
std::string scratch_path(const std::string &name);

class ExplorerTest : public ::testing::Test {
  protected:
    // Makes gp a record of side `side` (the global width is set to it) and
    // gives the pen a surface of that size.
    void make_record(int side);
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<Surface> surface;
};

#endif
