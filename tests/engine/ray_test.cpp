/*
 * Drives the leg operations (check, prune, copy, allocate, free) on short hand-made lists and
 * judges them by the node positions left behind and by the exact text in the log. A leg is a
 * doubly linked list with a stored length, so links and count are checked besides the coordinates.
 * furad and ray_alloc_fail_after are globals, set before the call they are meant to affect.
 */
#include "engine/ray.h"

#include <cmath>

#include "tests/engine/engine_fixture.h"

using Legs = EngineTest;

namespace {

const char kPrevNext[] = "\n***\nPREV/NEXT FAILED\n***\n";
const char kOutOfMemory[] = "\n***\nOUT OF MEMORY\n***\n";

// A failed ASSERT in a helper returns from the helper alone, so the size check protects got[i]
// below while the calling test still goes on to free its leg.
void expect_positions(const ray *leg, std::initializer_list<complex> want) {
    std::vector<complex> got = positions(leg);
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(leg->length, static_cast<int>(want.size()));
    size_t i = 0;
    for (complex w : want) {
        EXPECT_NEAR(got[i].x, w.x, 1e-12) << "node " << i;
        EXPECT_NEAR(got[i].y, w.y, 1e-12) << "node " << i;
        ++i;
    }
}

// Links are consistent when check_ray has nothing to say.
void expect_sound(ray *leg) {
    // The log is compared with its earlier content, not with an empty string, so a test may call
    // this after messages have been written.
    std::string before = goingson_memory();
    check_ray(leg);
    EXPECT_EQ(goingson_memory(), before);
}

}  // namespace

TEST_F(Legs, CheckRayReportsEachBrokenBackLinkAndABadLength) {
    ray *leg = leg_through({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    expect_sound(leg);
    node *second = leg->ray->next;
    node *fourth = second->next->next;
    // One link is null and the other points to a real but wrong node. Two messages are expected,
    // so the walk must not stop at the first bad link.
    second->prev = nullptr;
    fourth->prev = second;
    check_ray(leg);
    EXPECT_EQ(log(), std::string(kPrevNext) + kPrevNext);
    // Both links are mended first, so that the length message stands alone in the next comparison.
    second->prev = leg->ray;
    fourth->prev = second->next;

    goingson_reset();
    leg->length = 4;
    check_ray(leg);
    EXPECT_EQ(log(), "\n***\nRAY LENGTH ERROR\n***\n");
    leg->length = 5;
    check_ray(nullptr);
    free_ray(leg);
}

TEST_F(Legs, PruneWeedsAndFills) {
    // e is the weeding distance and fe the fill spacing, where 0 switches the step off; radius
    // goes into furad, outside which no gap is filled.
    struct Case {
        const char *what;
        std::initializer_list<complex> before;
        double e, fe, radius;
        std::initializer_list<complex> after;
    };
    // In the case where an inserted node weeds the old successor, the gap from 0 to 0.3005 exceeds
    // 0.3, so a node goes in at 0.3. The old node is then only 0.0005 away, under e = 0.001, and
    // is dropped. The gap from 0.3 to 5 stays open because 0.3 is already outside the radius 0.2.
    const Case cases[] = {
        {"all off leaves coincident nodes",
         {{0, 0}, {0, 0}, {0, 0}, {1, 0}},
         0,
         0,
         20,
         {{0, 0}, {0, 0}, {0, 0}, {1, 0}}},
        {"a run collapses onto its inner node",
         {{0, 0}, {0.0005, 0}, {0.0008, 0}, {5, 0}},
         0.001,
         0,
         20,
         {{0, 0}, {5, 0}}},
        {"the far end is never weeded", {{0, 0}, {0, 0}}, 0.001, 0, 20, {{0, 0}, {0, 0}}},
        {"weeding alone inserts nothing",
         {{0, 0}, {0.5, 0}, {9, 0}},
         0.001,
         0,
         20,
         {{0, 0}, {0.5, 0}, {9, 0}}},
        {"a gap is cut into pieces of fe",
         {{0, 0}, {1, 0}},
         0,
         0.3,
         20,
         {{0, 0}, {0.3, 0}, {0.6, 0}, {0.9, 0}, {1, 0}}},
        {"no filling from outside furad", {{25, 0}, {26, 0}}, 0, 0.3, 20, {{25, 0}, {26, 0}}},
        {"filling stops at the first node at furad",
         {{19.5, 0}, {21, 0}},
         0,
         0.3,
         20,
         {{19.5, 0}, {19.8, 0}, {20.1, 0}, {21, 0}}},
        {"an inserted node weeds the old successor",
         {{0, 0}, {0.3005, 0}, {5, 0}},
         0.001,
         0.3,
         0.2,
         {{0, 0}, {0.3, 0}, {5, 0}}},
        {"fills along the segment's direction",
         {{0, 0}, {0, -0.5}},
         0,
         0.3,
         20,
         {{0, 0}, {0, -0.3}, {0, -0.5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        furad = c.radius;
        ray *leg = leg_through(c.before);
        prune_ray(leg, c.e, c.fe);
        expect_positions(leg, c.after);
        expect_sound(leg);
        free_ray(leg);
    }
    EXPECT_EQ(ray_node_limit_hits, 0);
}

TEST_F(Legs, FillingStopsAtTheNodeLimit) {
    ray *leg = leg_through({{0, 0}, {1, 0}});
    // A unit gap at spacing 1e-9 asks for about a billion nodes, so the limit ends the filling,
    // and the one stopped call counts as one hit.
    prune_ray(leg, 0, 1e-9);
    EXPECT_EQ(leg->length, kRayNodeLimit);
    EXPECT_EQ(ray_node_limit_hits, 1);
    expect_sound(leg);
    free_ray(leg);
}

TEST_F(Legs, RunawayNodesNeitherHangNorCrash) {
    ray *to_infinity = leg_through({{0, 0}, {INFINITY, 0}});
    prune_ray(to_infinity, 0.001, 0.3);
    // 67 steps of 0.3 reach 20.1, the first node past the fill radius; with the two starting nodes
    // that makes 69.
    EXPECT_EQ(to_infinity->length, 69);  // nodes at 0.3, 0.6, ... 20.1 inserted
    expect_sound(to_infinity);
    free_ray(to_infinity);

    ray *not_a_number = leg_through({{0, 0}, {NAN, NAN}, {NAN, 0}, {3, 0}});
    // The distance between each pair of neighbours is NaN here, and comparisons with NaN are
    // false, so nothing is weeded or filled.
    prune_ray(not_a_number, 0.001, 0.3);
    EXPECT_EQ(not_a_number->length, 4);
    free_ray(not_a_number);
}

TEST_F(Legs, FillingEndsWhenANodeCannotBeAllocated) {
    ray *leg = leg_through({{0, 0}, {1, 0}});
    // Set only after the leg is built, so the allowance of one covers the node at 0.3. The next
    // request fails, and the list must still run on to its old end.
    ray_alloc_fail_after = 1;
    prune_ray(leg, 0, 0.3);
    expect_positions(leg, {{0, 0}, {0.3, 0}, {1, 0}});
    EXPECT_EQ(log(), kOutOfMemory);
    ray_alloc_fail_after = -1;
    free_ray(leg);
}

TEST_F(Legs, CopyIsIndependent) {
    ray *leg = leg_through({{1, 2}, {3, 4}, {5, 6}});
    ray *copy = copy_ray(leg);
    leg->ray->node = {9, 9};
    expect_positions(copy, {{1, 2}, {3, 4}, {5, 6}});
    expect_sound(copy);
    EXPECT_EQ(copy_ray(nullptr), nullptr);
    free_ray(copy);
    free_ray(leg);
    EXPECT_EQ(log(), "");
}

TEST_F(Legs, AllocationFailureLeavesNothingBehind) {
    ray *leg = leg_through({{1, 2}, {3, 4}, {5, 6}});
    ray_alloc_fail_after = 2;  // the record and one node, then nothing
    EXPECT_EQ(copy_ray(leg), nullptr);
    EXPECT_EQ(alloc_ray(10), nullptr);
    EXPECT_EQ(log(), std::string(kOutOfMemory));
    ray_alloc_fail_after = -1;
    free_ray(leg);
}

TEST_F(Legs, ScopeReportsMemoryAndTheLimitOnce) {
    {
        // The inner braces end the scope before the log is read. Two memory reports and two
        // stopped fills must come out as one message each.
        LegReportScope scope;
        report_out_of_memory();
        report_out_of_memory();
        ray *a = leg_through({{0, 0}, {1, 0}});
        ray *b = leg_through({{0, 0}, {1, 0}});
        prune_ray(a, 0, 1e-9);
        prune_ray(b, 0, 1e-9);
        free_ray(a);
        free_ray(b);
    }
    EXPECT_EQ(log(), std::string(kOutOfMemory) +
                         "\n Fill stopped: a leg reached the limit of 100000 nodes; "
                         "raise Fill Distance.");
}

TEST_F(Legs, FreeReportsBrokenLinksAndReleasesEverything) {
    ray *leg = leg_through({{0, 0}, {1, 0}, {2, 0}});
    leg->ray->next->prev = nullptr;
    free_ray(leg);
    EXPECT_EQ(log(), "\n***\nNODE POINTER ERROR\n***\n");

    goingson_reset();
    ray *short_count = leg_through({{0, 0}, {1, 0}, {2, 0}});
    // The count says 2 while three nodes are linked, so freeing has to follow the links to the end
    // or the third node would leak.
    short_count->length = 2;
    free_ray(short_count);  // the leak checker of the sanitizer build sees the rest freed
    EXPECT_EQ(log(), "\n End of ray error ");
    free_ray(nullptr);
}
