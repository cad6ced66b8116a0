// The module's reset: every global of the explorer's core (no test of its own
// checks the pen's or the record's), and one of each module below.
#include "explorer/explorer_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/polynomial.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"
#include "graphics/canvas_state.h"

namespace {

void *no_memory(std::size_t) {
    return nullptr;
}

TEST(ExplorerState, ResetRestoresEveryStartValueAndTheModulesBelow) {
    explorer_reset_globals();
    const std::string path = ::testing::TempDir() + "explorer_state_spool.ps";
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    Surface s(8, 8);
    M_pw = &s;
    width = 8;
    left = 1;
    top = 2;
    right = 3;
    iterations = 50;
    gp = create_gstruct();  // freed by the reset (the sanitizer build checks)
    gstruct_alloc = no_memory;
    fcolor = kExplorerInk;
    fmode = kRopInvert;
    cx = 4;
    cy = 5;
    XCen = 1;  // graphics
    d = 3;     // engine

    explorer_reset_globals();

    EXPECT_FALSE(explorer_spooling());
    EXPECT_EQ(line_to_routine, &line_to);
    EXPECT_EQ(M_pw, nullptr);
    EXPECT_EQ(gp, nullptr);
    EXPECT_EQ(width, 601);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, 600);
    EXPECT_EQ(iterations, 126);
    EXPECT_EQ(gstruct_alloc, &std::malloc);
    EXPECT_EQ(fcolor, kExplorerBackground);
    EXPECT_EQ(fmode, kRopCopy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(XCen, 350);
    EXPECT_EQ(d, 2);
    std::remove(path.c_str());
}

}  // namespace
