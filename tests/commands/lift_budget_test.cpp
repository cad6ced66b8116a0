#include "commands/lift_budget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A plexa of `count` legs, the first of length `first` and the others of
// length `rest`, as records only: the budget reads lengths, never nodes.
struct LengthPlexa {
    plexa p{};
    ray legs[kMaxOrbit]{};
    LengthPlexa(int count, int first, int rest) {
        p.Num_Crit_Pts = 1;
        p.length[0] = count;
        for (int i = 0; i < count; ++i) {
            legs[i].length = i == 0 ? first : rest;
            p.rays[0][i] = &legs[i];
        }
    }
};

TEST(LiftBudget, EachBoundStopsTheLiftsWithItsReason) {
    const struct {
        int count, first, rest;
        int lifts;  // lifts counted before the check that matters
        const char *reason;
    } cases[] = {
        {3, 30, 30, 1, ""},
        {3, kRayNodeLimit + 1, 30, 1, ""},  // a leg filled to the limit, then lifted
        {3, kRayNodeLimit + 2, 30, 1, "a leg holds more than 100001 nodes; raise Weed Distance"},
        {100, kRayNodeLimit, kRayNodeLimit, 1, ""},  // exactly the budget
        {100, kRayNodeLimit + 1, kRayNodeLimit - 1, 1, ""},
        {101, kRayNodeLimit + 1, kRayNodeLimit, 1,
         "the plexa holds 10100001 nodes, more than its budget of 10000000"},
        {3, 30000, 30000, 2778, "they lifted 250020000 nodes, more than the budget"},
    };
    for (const auto &c : cases) {
        LengthPlexa lp(c.count, c.first, c.rest);
        EXPECT_EQ(plexa_node_count(lp.p), long(c.first) + long(c.count - 1) * c.rest);
        LiftBudget budget;
        std::string why;
        for (int k = 0; k < c.lifts; ++k) why = budget.after_lift(lp.p);
        if (*c.reason == '\0') {
            EXPECT_EQ(why, "") << c.count << " legs";
        } else {
            EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
        }
    }
    // One lift short of the work budget goes on.
    LengthPlexa lp(3, 30000, 30000);
    LiftBudget budget;
    for (int k = 0; k < 2777; ++k) EXPECT_EQ(budget.after_lift(lp.p), "");
    EXPECT_EQ(budget.work(), 2777L * 90000);
}

TEST(LiftBudget, LegsOfBothOrbitsAndNullSlotsAreCounted) {
    plexa p{};
    ray a{}, b{};
    a.length = 5;
    b.length = 7;
    p.Num_Crit_Pts = 2;
    p.length[0] = 2;
    p.rays[0][0] = &a;  // slot 1 left null
    p.length[1] = 1;
    p.rays[1][0] = &b;
    EXPECT_EQ(plexa_node_count(p), 12);
    EXPECT_EQ(plexa_longest_leg(p), 7);
}

}  // namespace
