#include "graphics/ray_drawing.h"

#include <cmath>

#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/canvas_stroke.h"
#include "graphics/main_spool.h"
#include "graphics/pixel_segment.h"

namespace {
constexpr int kStartPenMode = kRopCopy;
constexpr int kStartPenSize = 1;
}  // namespace

int PenMode = kStartPenMode;
int PenSize = kStartPenSize;

namespace {

// The six extra strokes of a thick segment, as offsets of the canvas stroke,
// in drawing order.  Canvas y grows downward while the record's y is
// 800 - y + dy: the vertical copies go down on the canvas and up in the file.
struct Offset {
    int dx;
    int dy;
};
constexpr Offset kThickCopies[6] = {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {0, 3}, {3, 0}};

// One stroke of a leg, shifted by (dx, dy), and its record.
void leg_stroke(Pixel a, Pixel b, Offset o) {
    canvas_vector(a.x + o.dx, a.y + o.dy, b.x + o.dx, b.y + o.dy, PenMode, kColorInk);
    ps_record(a.x + o.dx, kSpoolFlip - a.y + o.dy, b.x + o.dx, kSpoolFlip - b.y + o.dy);
}

// The segment from the previous node to the next one: thin, or thick when
// PenSize is not 1.  A segment with a node that is not a number, or lying
// wholly far outside the canvas, draws and records nothing.
void leg_segment(PixelPoint from, PixelPoint to) {
    Pixel a, b;
    if (!cut_segment(from, to, &a, &b)) return;
    leg_stroke(a, b, {0, 0});
    if (PenSize == 1) return;
    for (const Offset &o : kThickCopies) leg_stroke(a, b, o);
}

}  // namespace

void draw_ray(const ray *leg, int center_x, int center_y, int scale) {
    if (!leg || !leg->ray) return;
    const node *n = leg->ray;
    PixelPoint prev = pixel_point(n->node, center_x, center_y, scale);
    for (int i = 1; i < leg->length - 1; ++i) {
        n = n->next;
        if (!n) return;  // a chain shorter than its length: stop at its end
        const PixelPoint next = pixel_point(n->node, center_x, center_y, scale);
        // A tick only where its node is a point near the canvas; elsewhere
        // it could not be seen and its pixel would not be its place.
        if (showticks && pixel_point_in_guard(prev)) {
            draw_cross(saturate_pixel(prev.x), saturate_pixel(prev.y), PenMode, kColorTick);
        }
        leg_segment(prev, next);
        prev = next;
    }
}

void rotate_ray(ray *leg, double t) {
    if (!leg) return;
    const complex turn = {std::cos(kTwoPi * t), std::sin(kTwoPi * t)};
    node *n = leg->ray;
    for (int i = 0; i < leg->length && n; ++i, n = n->next) n->node = c_mul(n->node, turn);
}

void draw_plexa(const plexa &p, int center_x, int center_y, int scale) {
    const int crit = p.Num_Crit_Pts < 0 ? 0 : (p.Num_Crit_Pts > 2 ? 2 : p.Num_Crit_Pts);
    for (int i = 0; i < crit; ++i) {
        const long n = p.length[i] < kMaxOrbit ? p.length[i] : kMaxOrbit;
        for (long j = 0; j < n; ++j) draw_ray(p.rays[i][j], center_x, center_y, scale);
    }
    // With one critical point the plexa holds legs 0 and 1 at theta/d and
    // (theta + 1)/d only; the other d - 2 preimages of the critical value
    // are leg 0 turned by 2/d, 3/d, ..., (d - 1)/d of a turn.
    if (p.Num_Crit_Pts != 1 || d <= 2 || p.length[0] < 1) return;
    ray *copy = copy_ray(p.rays[0][0]);
    if (!copy) return;
    rotate_ray(copy, 2.0 / d);
    for (long k = 2; k < d; ++k) {
        draw_ray(copy, center_x, center_y, scale);
        rotate_ray(copy, 1.0 / d);
    }
    free_ray(copy);
}

void clear_proc() {
    if (pw) pw->rop(0, 0, kMainCanvasSide, kMainCanvasSide, kRopCopy, kColorBackground);
}

void ray_drawing_reset_globals() {
    PenMode = kStartPenMode;
    PenSize = kStartPenSize;
}
