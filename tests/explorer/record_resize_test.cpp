// A record for a new canvas size keeps what the picture shows.
#include "explorer/record_resize.h"

#include "tests/explorer/explorer_fixture.h"

namespace {

using RecordResize = ExplorerTest;

// Gives the record a view of its own before shrinking it from 601 to 301, so a resize that rebuilt
// the record with the default view would fail the checks below.
TEST_F(RecordResize, KeepsTheViewSpaceAndFamilyAndClampsTheSide) {
    EXPECT_EQ(resize_explorer_record(300), 300) << "no record: nothing to resize";
    make_record(601);
    kqt_picture &p = gp->pict;
    p.mode = kParameterSpace;
    p.center = {-0.75, 0.1};
    p.radius = 0.05;
    p.iterations = 500;
    p.family = cubic_family({2.0, 0.0}, {0.0, 0.0}, kSliceA);
    // This table sits in the record beside pict, not inside it, so copying pict alone would lose
    // the entry.
    gp->icnt2color[kNearClass] = 42;

    EXPECT_EQ(resize_explorer_record(301), 301);
    EXPECT_EQ(width, 301);
    EXPECT_EQ(gp->pict.width, 301);
    EXPECT_EQ(gp->pict.center.x, -0.75);
    EXPECT_EQ(gp->pict.center.y, 0.1);
    EXPECT_EQ(gp->pict.radius, 0.05);
    EXPECT_EQ(gp->pict.iterations, 500);
    EXPECT_EQ(gp->pict.family.cubic, 1);
    EXPECT_EQ(gp->pict.family.slice, kSliceA) << "a cubic slice stays the slice it was";
    EXPECT_EQ(gp->icnt2color[kNearClass], 42);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // The right edge is an inclusive column: 301 - 1 = 300.
    EXPECT_EQ(right, 300);

    EXPECT_EQ(resize_explorer_record(5), kMinExplorerWidth);
    EXPECT_EQ(resize_explorer_record(100000), kMaxExplorerWidth);
}

}  // namespace
