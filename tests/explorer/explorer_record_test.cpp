/*
 * Checks how a record is made, restarted and refused. create_gstruct takes its memory through the
 * gstruct_alloc hook and its size from the globals, while restart_scan resets the scan state and
 * leaves the view alone. The death tests swap in allocators that return null at a chosen call;
 * check_for_null turns that into a message naming the buffer and exit code 1.
 */
#include "explorer/explorer_record.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "explorer/distance_estimates.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

using ExplorerRecord = ExplorerTest;

TEST_F(ExplorerRecord, StartValues) {
    make_record(601);
    const kqt_picture &p = gp->pict;
    EXPECT_EQ(p.done, 0);
    EXPECT_EQ(p.width, 601);
    EXPECT_EQ(p.iterations, 126);
    EXPECT_EQ(p.escape, 20.0);
    EXPECT_EQ(p.center.x, -0.7);
    EXPECT_EQ(p.center.y, 0.0);
    EXPECT_EQ(p.radius, 1.4);
    EXPECT_EQ(p.c.x, -0.11);
    EXPECT_EQ(p.c.y, 0.6557);
    EXPECT_EQ(p.delta, 0.15);
    EXPECT_EQ(p.recur, 0.1);
    EXPECT_EQ(p.mode, kParameterSpace);
    EXPECT_EQ(p.i, -1);
    EXPECT_EQ(p.j, 0);
    ASSERT_NE(p.seq, nullptr);
    for (const auto &set : p.stack) {
        EXPECT_EQ(set[0].maxradius, 2.0);
        EXPECT_EQ(set[1].maxradius, 10.0);
        for (const kqt_stack &s : set) {
            EXPECT_EQ(s.size, 0);
            EXPECT_EQ(s.maxsize, 2000);
            EXPECT_NE(s.data, nullptr);
        }
    }
    for (int k = 0; k < 601 * 601; ++k) ASSERT_EQ(gp->icnt[k], 255) << k;
    // A first column greater than the last is how an empty note is held: the row has nothing to
    // paint.
    for (int j = 0; j < 601; ++j) ASSERT_GT(gp->marked_first[j], gp->marked_last[j]) << j;
    // The globals the record was made from.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, 600);
    EXPECT_EQ(iterations, 126);
}

TEST_F(ExplorerRecord, RestartScanClearsStateButKeepsTheView) {
    gp->pict.done = 1;
    gp->pict.i = 7;
    gp->pict.j = 9;
    gp->pict.stack[0][2].size = 5;
    gp->pict.stack[1][0].maxradius = 99;
    // 601 * 2 + 32 = 1234: one filled pixel in row 2, which the restart must set back to 255.
    gp->icnt[1234] = 0;
    gp->pict.radius = 0.5;
    restart_scan(gp);
    EXPECT_EQ(gp->pict.done, 0);
    EXPECT_EQ(gp->pict.i, -1);
    EXPECT_EQ(gp->pict.j, 0);
    EXPECT_EQ(gp->pict.stack[0][2].size, 0);
    EXPECT_EQ(gp->pict.stack[1][0].maxradius, 2.0);
    EXPECT_EQ(gp->icnt[1234], 255);
    EXPECT_EQ(gp->pict.radius, 0.5);
}

TEST(ExplorerRecordDeathTest, CheckForNullReportsTheLabelAndExits) {
    int value = 0;
    check_for_null(&value, "icnt");  // returns
    EXPECT_EXIT(check_for_null(nullptr, "seq"), ::testing::ExitedWithCode(1),
                "^seq: NULL pointer returned by alloc$");
}

// Fails the second allocation: the orbit buffer, after the record itself.
int allocations = 0;
void *fail_second(std::size_t bytes) {
    return ++allocations == 2 ? nullptr : std::malloc(bytes);
}

// The count starts at 0 without being set, and nothing is put back afterwards: EXPECT_EXIT runs
// its statement in a child process, so the parent's allocations and gstruct_alloc do not change.
TEST(ExplorerRecordDeathTest, FailedOrbitBufferEndsTheProgram) {
    EXPECT_EXIT(
        {
            gstruct_alloc = fail_second;
            create_gstruct();
        },
        ::testing::ExitedWithCode(1), "^seq: NULL pointer returned by alloc$");
}

// The record, the orbit buffer, six stacks, the states, the class colours,
// then the marked rows: the eleventh allocation.
void *fail_eleventh(std::size_t bytes) {
    // The number follows the order of allocation in create_gstruct: 1 + 1 + 6 + 1 + 1 = 10 come
    // before the rows. A new buffer ahead of them moves it.
    return ++allocations == 11 ? nullptr : std::malloc(bytes);
}

TEST(ExplorerRecordDeathTest, FailedRowNotesEndTheProgram) {
    EXPECT_EXIT(
        {
            allocations = 0;
            gstruct_alloc = fail_eleventh;
            create_gstruct();
        },
        ::testing::ExitedWithCode(1), "^rows: NULL pointer returned by alloc$");
}

}  // namespace
