// A copy of a plexa's legs that outlives the lifts made after it.
#include "engine/leg_snapshot.h"

#include "engine/refine.h"
#include "engine/thurston_step.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/refine_fixture.h"

using LegSnapshotTest = EngineTest;

namespace {

// Demands separate rays as well as equal end coordinates: x == y compares pointers, so a snapshot
// that merely shared sp's legs would give false here. Coordinates are compared exactly, since a
// copy involves no rounding.
bool same_feet(const plexa *a, const plexa *b) {
    for (int k = 0; k < plexa_orbits(a); ++k) {
        if (a->length[k] != b->length[k]) return false;
        for (long i = 0; i < a->length[k]; ++i) {
            const ray *x = a->rays[k][i], *y = b->rays[k][i];
            if (x == y || x->length != y->length || x->ray->node.x != y->ray->node.x ||
                x->end->node.y != y->end->node.y)
                return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(LegSnapshotTest, KeepsTheLegsAsTheyWereWhileLiftingGoesOn) {
    start_quadratic(1, 7, 2);
    LegSnapshot snap;
    EXPECT_FALSE(snap.held());
    EXPECT_EQ(snap.legs(), nullptr);
    ASSERT_TRUE(snap.take(&sp, 2));
    EXPECT_EQ(snap.lifts(), 2);
    EXPECT_TRUE(same_feet(snap.legs(), &sp)) << "own copies at the same places";
    // Taken before the lift as the reference value. The later reading must match it bit for bit,
    // because the same nodes go through the same computation.
    const Refinement before = refine_plexa(snap.legs());
    lift_and_read_off();
    EXPECT_FALSE(same_feet(snap.legs(), &sp)) << "lifting moved sp's legs, not the copy's";
    const Refinement kept = refine_plexa(snap.legs());
    EXPECT_TRUE(kept.verified);
    EXPECT_EQ(kept.C.x, before.C.x);
    EXPECT_EQ(kept.C.y, before.C.y);
    ASSERT_TRUE(snap.take(&sp, 3));  // the old copy is freed (the leak check sees it)
    EXPECT_TRUE(same_feet(snap.legs(), &sp));
    snap.release();
    EXPECT_FALSE(snap.held());
}

TEST_F(LegSnapshotTest, ACopyThatRunsOutOfMemoryLeavesItEmptyAndSaysSo) {
    start_quadratic(1, 7);
    LegSnapshot snap;
    ray_alloc_fail_after = 5;  // a few legs copied, then the memory runs out
    EXPECT_FALSE(snap.take(&sp, 0));
    // Switches the forced failure off again, so that it cannot reach later allocations.
    ray_alloc_fail_after = -1;
    EXPECT_FALSE(snap.held());
    EXPECT_NE(log().find("OUT OF MEMORY"), std::string::npos);
}

TEST_F(LegSnapshotTest, SharesTheExactOrbitsWithoutFreeingThem) {
    // m is 2^70 - 1, too large for 64 bits. Doubling 1/(2m) or (1 + m)/(2m) gives 1/m modulo 1,
    // the angle expected for leg 2 below.
    const mpz_class m = (mpz_class(1) << 70) - 1;
    free_plexa(&sp);
    sp.Num_Crit_Pts = 1;
    plexa_init_big(&sp, 2, 1, 1 + m, 2 * m, 0, 0, 1);
    ASSERT_NE(sp.big, nullptr);
    {
        // The inner scope ends the snapshot's life before the last check, so its destructor has
        // run by the time sp's exact angles are read.
        LegSnapshot snap;
        ASSERT_TRUE(snap.take(&sp, 0));
        EXPECT_EQ(snap.legs()->big, sp.big);
    }
    EXPECT_EQ(plexa_angle_text(&sp, 0, 2), "1/" + m.get_str()) << "still sp's, intact";
}
