// A clean explorer for each test: globals at their start values, no record,
// no spool, an empty log, and a surface of the canvas size for the pen.
#ifndef PLEXAS_TESTS_EXPLORER_EXPLORER_FIXTURE_H
#define PLEXAS_TESTS_EXPLORER_EXPLORER_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "explorer/explorer_record.h"
#include "graphics/surface.h"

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
