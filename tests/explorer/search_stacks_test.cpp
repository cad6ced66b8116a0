#include "explorer/search_stacks.h"

#include <gtest/gtest.h>

#include "tests/explorer/explorer_fixture.h"

namespace {

using SearchStacks = ExplorerTest;

TEST_F(SearchStacks, KeysChooseTheStack) {
    const struct { int key, snum; } cases[] = {{0, 0}, {2, 0}, {3, 1}, {10, 1}, {11, 2}, {300, 2}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.key);
        restart_scan(gp);
        push_search_coord(gp, 0, t.key, 4, 5);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(gp->pict.stack[0][s].size, s == t.snum ? 1 : 0);
    }
}

TEST_F(SearchStacks, BigDisksFirstNewestFirst) {
    push_search_coord(gp, 0, 1, 1, 1);
    push_search_coord(gp, 0, 1, 2, 2);
    push_search_coord(gp, 0, 50, 3, 3);
    push_search_coord(gp, 0, 5, 4, 4);
    push_search_coord1(gp, 1, 0, 5, 5);
    const int expected[][3] = {{1, 5, 5}, {0, 3, 3}, {0, 4, 4}, {0, 2, 2}, {0, 1, 1}};
    for (const auto &e : expected) {
        int sset = -1, i = -1, j = -1;
        ASSERT_EQ(pop_search_coord(gp, &sset, &i, &j), 1);
        EXPECT_EQ(sset, e[0]);
        EXPECT_EQ(i, e[1]);
        EXPECT_EQ(j, e[2]);
    }
    int sset, i, j;
    EXPECT_EQ(pop_search_coord(gp, &sset, &i, &j), 0);
}

TEST_F(SearchStacks, RejectsOffCanvasFilledAndOverflow) {
    const int off[][2] = {{-1, 0}, {0, -1}, {601, 0}, {0, 601}, {-2147483647 - 1, 3}};
    for (const auto &p : off) push_search_coord(gp, 0, 0, p[0], p[1]);
    gp->icnt[7 + 601 * 8] = 0;
    push_search_coord(gp, 0, 0, 7, 8);
    EXPECT_EQ(gp->pict.stack[0][0].size, 0);
    push_search_coord(gp, 0, 0, 600, 600);
    EXPECT_EQ(gp->pict.stack[0][0].size, 1);

    for (int k = 0; k < 2100; ++k) push_search_coord(gp, 0, 20, k % 601, k / 601);
    EXPECT_EQ(gp->pict.stack[0][2].size, 2000);
    int i, j;
    ASSERT_EQ(pop_search_coord1(gp, 0, 2, &i, &j), 1);
    EXPECT_EQ(i, 1999 % 601);  // the last one that fitted
    EXPECT_EQ(j, 1999 / 601);
}

// Pixels pushed one after another onto a stack that fills up on the way: a
// filled pixel takes no place (its entry is overwritten by the next one), and
// once the stack is full the rest are dropped.
TEST_F(SearchStacks, APushRunThatFillsTheStack) {
    kqt_stack &s = gp->pict.stack[0][1];
    s.size = kStackCapacity - 2;
    gp->icnt[11 + 601 * 1] = 0;
    UnfilledPusher stack(gp, 0, 1);
    stack.push(10, 1);
    stack.push(11, 1);  // filled
    stack.push(-1, 1);  // off the canvas
    stack.push(12, 1);
    stack.push(13, 1);  // no room
    stack.finish();
    EXPECT_EQ(s.size, kStackCapacity);
    EXPECT_EQ(s.data[kStackCapacity - 2].i, 10);
    EXPECT_EQ(s.data[kStackCapacity - 1].i, 12);
    // A smaller capacity set in the record is honoured too.
    s.size = 0;
    s.maxsize = 1;
    push_search_coord(gp, 0, 5, 20, 20);
    push_search_coord(gp, 0, 5, 21, 20);
    EXPECT_EQ(s.size, 1);
    EXPECT_EQ(s.data[0].i, 20);
    // Sizes and capacities below zero take nothing and write nothing.
    s.maxsize = kStackCapacity;
    s.size = -3;
    push_search_coord(gp, 0, 5, 22, 20);
    EXPECT_EQ(s.size, -3);
    push_search_coord1(gp, 0, 1, 22, 20);
    EXPECT_EQ(s.size, -3);
    s.size = 0;
    s.maxsize = -1;
    push_search_coord(gp, 0, 5, 22, 20);
    EXPECT_EQ(s.size, 0);
    // A size beyond the buffer gives nothing back.
    s.size = kStackCapacity + 1;
    int i = -1, j = -1;
    EXPECT_EQ(pop_search_coord1(gp, 0, 1, &i, &j), 0);
}

}  // namespace
