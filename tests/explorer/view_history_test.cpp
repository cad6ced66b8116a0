// Back and Forward through the explorer's views.
#include "explorer/view_history.h"

#include <gtest/gtest.h>

namespace {
// Only the radius varies, so the tests below tell views apart by that one number.
ExplorerView view(double r) {
    return {2, {-0.7, 0}, r};
}
}  // namespace

TEST(ViewHistory, WalksLikeABrowser) {
    ViewHistory h;
    EXPECT_EQ(h.back(), nullptr);
    EXPECT_FALSE(h.can_go_back());
    h.shown(view(1));
    h.shown(view(1));  // the same view again is no new step
    h.shown(view(2));
    h.shown(view(3));
    EXPECT_TRUE(h.can_go_back());
    EXPECT_FALSE(h.can_go_forward());
    EXPECT_EQ(h.back()->radius, 2);
    EXPECT_EQ(h.back()->radius, 1);
    EXPECT_FALSE(h.can_go_back());
    EXPECT_EQ(h.back()->radius, 1) << "at the start Back stays";
    EXPECT_EQ(h.forward()->radius, 2);
    // The history holds 1, 2, 3 and stands at 2, so showing 5 drops 3 and leaves 1, 2, 5.
    h.shown(view(5));  // a new view drops the ones ahead
    EXPECT_FALSE(h.can_go_forward());
    EXPECT_EQ(h.back()->radius, 2);
    EXPECT_EQ(h.back()->radius, 1);
    h.clear();
    EXPECT_EQ(h.forward(), nullptr);
}

TEST(ViewHistory, KeepsAtMostItsCapacity) {
    ViewHistory h;
    for (std::size_t k = 0; k < ViewHistory::kCapacity + 10; ++k) h.shown(view(double(k + 1)));
    std::size_t steps = 0;
    while (h.can_go_back()) {
        h.back();
        ++steps;
    }
    // Stepping from the newest of n kept views to the oldest takes n - 1 steps.
    EXPECT_EQ(steps, ViewHistory::kCapacity - 1);
    // Back at the start returns the current view without moving. Radii began at 1 and ten views
    // too many were shown, so 11 is the oldest left.
    EXPECT_EQ(h.back()->radius, 11.0) << "the oldest went first";
}
