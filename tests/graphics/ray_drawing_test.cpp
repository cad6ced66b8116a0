#include "graphics/ray_drawing.h"

#include <cmath>

#include "tests/graphics/leg_fixture.h"
#include "tests/graphics/main_canvas_fixture.h"

namespace {

class RayDrawingTest : public MainCanvasTest {
  protected:
    void TearDown() override {
        for (ray *leg : legs_) free_ray(leg);
        MainCanvasTest::TearDown();
    }
    ray *leg(const std::vector<complex> &points) {
        legs_.push_back(leg_through(points));
        return legs_.back();
    }
    // Spools whatever `draw` draws and gives back the records.
    template <class F>
    std::vector<Record> spooled(F draw) {
        const std::string path = temp_file("spool" + std::to_string(spools_++) + ".ps");
        EXPECT_TRUE(ps_spool_start(path.c_str()));
        draw();
        ps_spool_stop();
        return spool_records(read_file(path));
    }
    // Is there ink within a pixel of the point at radius r and angle t turns?
    bool ink_at(double r, double t) const {
        const Pixel p = map_to_canvas(polar(r, kTwoPi * t), XCen, YCen, scale);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (canvas_.pixel(p.x + dx, p.y + dy) != 0) return true;
        return false;
    }
    // Radii that stay on the canvas in every direction (350 pixels to the left).
    bool leg_at(double t) const { return ink_at(1.2, t) && ink_at(1.5, t) && ink_at(1.8, t); }
    bool nothing_at(double t) const {
        return !ink_at(1.2, t) && !ink_at(1.5, t) && !ink_at(1.8, t);
    }

  private:
    std::vector<ray *> legs_;
    int spools_ = 0;
};

// The picture of the given strokes, each drawn with Surface::vector.
std::vector<uint8_t> picture_of(const std::vector<Record> &strokes, int op, int color) {
    Surface s(kMainCanvasSide, kMainCanvasSide);
    for (const Record &r : strokes) s.vector(r.x0, r.y0, r.x1, r.y1, op, color);
    return std::vector<uint8_t>(s.bits(), s.bits() + kMainCanvasSide * kMainCanvasSide);
}

TEST_F(RayDrawingTest, ThinLegIsAPolylineFromTheFootToTheNodeBeforeTheFarEnd) {
    ray *l = leg({{0, 0}, {1, 0}, {1, 1}, {5, 5}});
    const auto records = spooled([&] { draw_ray(l, XCen, YCen, scale); });
    EXPECT_EQ(records, (std::vector<Record>{{350, 400, 530, 400}, {530, 400, 530, 580}}));
    EXPECT_EQ(snapshot(),
              picture_of({{350, 400, 530, 400}, {530, 400, 530, 220}}, kRopCopy, kColorInk));
}

TEST_F(RayDrawingTest, OneStrokeGivesItsFlippedRecord) {
    ray *l =
        leg({{10, 20}, {30, 40}, {99, 99}});  // at (0, 800) and scale 1: canvas (10,780)-(30,760)
    const auto records = spooled([&] { draw_ray(l, 0, 800, 1); });
    EXPECT_EQ(records, (std::vector<Record>{{10, 20, 30, 40}}));
    EXPECT_EQ(canvas_.pixel(10, 780), kColorInk);
    EXPECT_EQ(canvas_.pixel(30, 760), kColorInk);
}

TEST_F(RayDrawingTest, LegsOfFewerThanThreeNodesAndNullLegsDrawNothing) {
    showticks = 1;
    ray *one = leg({{0, 0}}), *two = leg({{0, 0}, {1, 1}});
    ray empty = {5, nullptr, nullptr};  // a record whose chain is missing
    const auto records = spooled([&] {
        draw_ray(one, XCen, YCen, scale);
        draw_ray(two, XCen, YCen, scale);
        draw_ray(nullptr, XCen, YCen, scale);
        draw_ray(&empty, XCen, YCen, scale);
    });
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(count_ink(), 0);
}

TEST_F(RayDrawingTest, ChainShorterThanItsLengthStopsAtItsEnd) {
    ray *l = leg({{0, 0}, {1, 0}, {1, 1}});
    l->length = 50;  // a broken record must not send the walk past the chain
    const auto records = spooled([&] { draw_ray(l, XCen, YCen, scale); });
    EXPECT_EQ(records.size(), 2u);
    l->length = 3;
}

TEST_F(RayDrawingTest, ThickLegHasSevenStrokesPerSegmentInTheirOrder) {
    PenSize = 3;
    ray *l = leg({{0, 0}, {1, 0.5}, {3, 3}});  // canvas (350,400)-(530,310)
    const auto records = spooled([&] { draw_ray(l, XCen, YCen, scale); });
    const std::vector<Record> expected_records = {
        {350, 400, 530, 490}, {350, 401, 530, 491}, {351, 400, 531, 490}, {350, 402, 530, 492},
        {352, 400, 532, 490}, {350, 403, 530, 493}, {353, 400, 533, 490},
    };
    EXPECT_EQ(records, expected_records);
    const std::vector<Record> strokes = {
        {350, 400, 530, 310}, {350, 401, 530, 311}, {351, 400, 531, 310}, {350, 402, 530, 312},
        {352, 400, 532, 310}, {350, 403, 530, 313}, {353, 400, 533, 310},
    };
    EXPECT_EQ(snapshot(), picture_of(strokes, kRopCopy, kColorInk));
}

TEST_F(RayDrawingTest, ExclusiveOrThickLegDrawnTwiceLeavesNoTrace) {
    PenMode = kRopXor;
    PenSize = 3;
    showticks = 1;
    ray *l = leg({{0, 0}, {0.3, 0.9}, {-0.7, 1.1}, {-1.5, 0.2}, {9, 9}});
    draw_ray(l, XCen, YCen, scale);
    EXPECT_GT(count_ink(), 500);
    draw_ray(l, XCen, YCen, scale);
    EXPECT_EQ(count_ink(), 0);
}

TEST_F(RayDrawingTest, TicksInColourTwoBeforeEachSegment) {
    showticks = 1;
    ray *l = leg({{0, 0}, {0, 1}, {0, 2}, {0, 3}});  // canvas x 350, y 400, 220, 40
    const auto records = spooled([&] { draw_ray(l, XCen, YCen, scale); });
    const std::vector<Record> expected = {
        {347, 400, 353, 400}, {350, 397, 350, 403}, {350, 400, 350, 580},
        {347, 580, 353, 580}, {350, 577, 350, 583}, {350, 580, 350, 760},
    };
    EXPECT_EQ(records, expected);
    for (int y : {400, 220}) {
        for (int dx : {-3, -2, -1, 1, 2, 3}) EXPECT_EQ(canvas_.pixel(350 + dx, y), kColorTick) << y;
        for (int dy : {1, 2, 3}) EXPECT_EQ(canvas_.pixel(350, y + dy), kColorTick) << y;
        // The segment up from the node is drawn over the upper arm.
        for (int dy : {0, -1, -2, -3}) EXPECT_EQ(canvas_.pixel(350, y + dy), kColorInk) << y;
    }
    EXPECT_EQ(canvas_.pixel(347, 40), 0);  // no tick at the node before the far end
    EXPECT_EQ(canvas_.pixel(350, 40), kColorInk);
    EXPECT_EQ(count_color(kColorTick), 2 * 9);
}

TEST_F(RayDrawingTest, FarNodeKeepsTheDirectionOfItsSegment) {
    // Toward (3e12, -1e12) from the origin: each coordinate alone would
    // saturate and the line would turn to the diagonal.
    ray *l = leg({{0, 0}, {3e12, 1e12}, {0, 0}});
    draw_ray(l, XCen, YCen, scale);
    EXPECT_EQ(snapshot(),
              picture_of({{350, 400, 350 + 3000000, 400 - 1000000}}, kRopCopy, kColorInk));
}

TEST_F(RayDrawingTest, NodesThatAreNotNumbersBreakTheLegThere) {
    ray *l =
        leg({{0, 0}, {0.5, 0}, {NAN, NAN}, {1, 0.5}, {1.5, 0.5}, {INFINITY, 0}, {1, 1}, {0, 0}});
    draw_ray(l, XCen, YCen, scale);
    // Segments 0-1 and 3-4 only: none touches the NaN or the infinite node.
    EXPECT_EQ(snapshot(),
              picture_of({{350, 400, 440, 400}, {530, 310, 620, 310}}, kRopCopy, kColorInk));
    // Ticks stand at the finite nodes 0, 1, 3 and 4 only.
    showticks = 1;
    const auto records = spooled([&] { draw_ray(l, XCen, YCen, scale); });
    EXPECT_EQ(records.size(), 4u * 2u + 2u);
}

TEST_F(RayDrawingTest, LegWhollyFarAwayDrawsAndRecordsNothing) {
    ray *l = leg({{1e9, 1e9}, {2e9, 1e9}, {1e300, 0}, {1e300, 1e300}});
    const auto records = spooled([&] { draw_ray(l, XCen, YCen, scale); });
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(count_ink(), 0);
}

TEST_F(RayDrawingTest, RotateTurnsEveryNodeAboutTheOrigin) {
    ray *l = leg({{1, 0}, {0, 2}, {-3, 0}, {4, 4}});
    rotate_ray(l, 0.25);
    const complex expected[] = {{0, 1}, {-2, 0}, {0, -3}, {-4, 4}};
    const node *n = l->ray;
    for (const complex &z : expected) {
        EXPECT_NEAR(n->node.x, z.x, 1e-12);
        EXPECT_NEAR(n->node.y, z.y, 1e-12);
        n = n->next;
    }
    rotate_ray(l, 1.0 / 3);
    rotate_ray(l, -1.0 / 3 - 0.25);
    EXPECT_NEAR(l->end->node.x, 4, 1e-12);
    EXPECT_NEAR(l->end->node.y, 4, 1e-12);
    rotate_ray(nullptr, 0.5);  // ignored
}

TEST_F(RayDrawingTest, UnicriticalPlexaOfHigherDegreeShowsAllPreimagesOfTheCriticalValue) {
    const struct {
        long degree, num, den;
        std::vector<double> legs;     // angles that must show a leg
        std::vector<double> no_legs;  // and angles that must not
    } cases[] = {
        // Angle 1/2 in degree 3: legs 1/6 and 1/2; the copy of leg 0 at 5/6.
        {3, 1, 2, {1.0 / 6, 0.5, 5.0 / 6}, {0.0, 1.0 / 3, 2.0 / 3}},
        // Angle 1/3 in degree 4: legs 1/12 and 1/3; copies at 7/12 and 5/6.
        {4, 1, 3, {1.0 / 12, 1.0 / 3, 7.0 / 12, 5.0 / 6}, {0.2, 0.45, 0.7, 0.95}},
        // Degree 2: only the plexa's own legs 1/12, 7/12, 1/6, 1/3, 2/3.
        {2, 1, 6, {1.0 / 12, 7.0 / 12, 1.0 / 6, 1.0 / 3, 2.0 / 3}, {0.45, 0.8, 0.9, 0.0}},
    };
    for (const auto &c : cases) {
        engine_reset_globals();
        clear_proc();
        d = c.degree;
        sp.Num_Crit_Pts = 1;
        plexa_init(&sp, c.degree, c.num, c.num + c.den, c.degree * c.den, 0, 0, 1);
        ray *leg0 = sp.rays[0][0];
        const complex foot = leg0->ray->node;
        draw_plexa(sp, XCen, YCen, scale);
        for (double t : c.legs) EXPECT_TRUE(leg_at(t)) << "degree " << c.degree << " angle " << t;
        for (double t : c.no_legs)
            EXPECT_TRUE(nothing_at(t)) << "degree " << c.degree << " angle " << t;
        // The plexa itself is not changed.
        EXPECT_EQ(sp.rays[0][0], leg0);
        EXPECT_EQ(leg0->ray->node.x, foot.x);
        EXPECT_EQ(leg0->ray->node.y, foot.y);
    }
}

TEST_F(RayDrawingTest, TwoCriticalPointsGetNoRotatedCopies) {
    d = 3;
    sp.Num_Crit_Pts = 2;
    plexa_init(&sp, 3, 1, 4, 9, 2, 5, 9);
    draw_plexa(sp, XCen, YCen, scale);
    for (double t : {1.0 / 9, 4.0 / 9, 1.0 / 3, 0.0, 2.0 / 9, 5.0 / 9, 2.0 / 3})
        EXPECT_TRUE(leg_at(t)) << t;
    EXPECT_TRUE(nothing_at(7.0 / 9));  // where leg 0 turned by 2/3 would stand
    EXPECT_TRUE(nothing_at(0.85));
}

TEST_F(RayDrawingTest, PlexaWithMissingLegsDrawsWhatItHas) {
    d = 3;
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 3, 1, 4, 6, 0, 0, 1);
    free_ray(sp.rays[0][0]);
    sp.rays[0][0] = nullptr;  // and so no copies either
    draw_plexa(sp, XCen, YCen, scale);
    EXPECT_TRUE(leg_at(4.0 / 6));
    EXPECT_TRUE(nothing_at(1.0 / 6));
    plexa empty{};
    empty.Num_Crit_Pts = 7;  // nonsense counts are held to the two orbits
    empty.length[0] = empty.length[1] = 100000;
    draw_plexa(empty, XCen, YCen, scale);
}

TEST_F(RayDrawingTest, ClearFillsTheCanvasWithBackgroundAndSpoolsNothing) {
    canvas_.rop(0, 0, kMainCanvasSide, kMainCanvasSide, kRopCopy, 3);
    HilightedRay = 4;
    const auto records = spooled([&] { clear_proc(); });
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(count_ink(), 0);
    EXPECT_EQ(HilightedRay, 4);
    pw = nullptr;
    clear_proc();  // no canvas: nothing to do
}

TEST_F(RayDrawingTest, PenStartValues) {
    PenMode = kRopXor;
    PenSize = 3;
    ray_drawing_reset_globals();
    EXPECT_EQ(PenMode, 24);
    EXPECT_EQ(PenSize, 1);
}

}  // namespace
