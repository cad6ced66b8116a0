// Mark Orbit: a thick exclusive-or highlight stepped along the legs of the
// main plexa in orbit order.
#include "engine/fraction.h"
#include "engine/goingson.h"
#include "graphics/canvas_state.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"
#include "graphics/surface.h"

#include <cstdint>
#include <vector>

namespace {

// A leg of the plexa: critical point and index in that point's orbit.
struct LegRef {
    int crit;
    long index;
};

// Legs the highlight walks over: the one orbit, or both orbits one after
// the other (combined index h < length[0] in orbit 0, then orbit 1).
long walk_length(const plexa &p) {
    if (p.Num_Crit_Pts == 1) return p.length[0];
    if (p.Num_Crit_Pts == 2) return p.length[0] + p.length[1];
    return 0;
}

LegRef leg_at(const plexa &p, long h) {
    if (p.Num_Crit_Pts == 1 || h < p.length[0]) return {0, h};
    return {1, h - p.length[0]};
}

// With one critical point the orbit of the angle closes up at the pivot, so
// after the last leg the highlight keeps cycling from there; with two it
// runs over both orbits and wraps to the first leg.
long next_index(const plexa &p, long h) {
    const long total = walk_length(p);
    if (h + 1 < total) return h + 1;
    if (p.Num_Crit_Pts == 1 && p.pivot[0] >= 0 && p.pivot[0] < total) return p.pivot[0];
    return 0;
}

// Leg 0 of an orbit is shown together with leg 1: the two angles that land
// on the critical point.
void draw_highlight(const plexa &p, LegRef leg) {
    if (leg.index == 0 && p.length[leg.crit] > 1) draw_ray(p.rays[leg.crit][1], XCen, YCen, scale);
    draw_ray(p.rays[leg.crit][leg.index], XCen, YCen, scale);
}

// The highlight on the canvas: every pixel of the thick leg(s) turned to
// kColorHilight by an exclusive-or with (its value ^ kColorHilight), so it
// stands out on legs, ticks and Julia points alike, and the same
// exclusive-or again puts the pixel back exactly.  A pixel that no longer
// shows the highlight (Clear, or a drawing over it) is left as it is.  The
// spool gets the strokes of the file's thick highlight instead
// (draw_highlight with no canvas).
struct PaintedPixel {
    int x, y;
    std::uint8_t mask;
};
std::vector<PaintedPixel> painted;
const Surface *painted_on = nullptr;

void forget_painted_highlight() {
    painted.clear();
    painted_on = nullptr;
}

void erase_painted_highlight() {
    if (pw != nullptr && pw == painted_on)
        for (auto it = painted.rbegin(); it != painted.rend(); ++it)
            if (pw->pixel(it->x, it->y) == kColorHilight)
                pw->rop(it->x, it->y, 1, 1, kRopXor, it->mask);
    forget_painted_highlight();
}

// The thick strokes of the leg(s), found on a blank scratch surface with
// the spool held off, then painted on the canvas.
void paint_highlight(const plexa &p, LegRef leg) {
    if (pw == nullptr) return;
    Surface *canvas = pw;
    Surface scratch(canvas->width(), canvas->height());
    const int spooling = ps_spooling;
    ps_spooling = 0;
    pw = &scratch;
    PenMode = kRopCopy;
    draw_highlight(p, leg);
    pw = canvas;
    ps_spooling = spooling;
    const std::uint8_t *bits = scratch.bits();
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x) {
            if (bits[x + scratch.width() * y] == 0) continue;
            const std::uint8_t mask = canvas->pixel(x, y) ^ kColorHilight;
            if (mask == 0) continue;
            canvas->rop(x, y, 1, 1, kRopXor, mask);
            painted.push_back({x, y, mask});
        }
    painted_on = canvas;
}

void report_leg(const plexa &p, LegRef leg) {
    // The line ends with its newline; it starts on a line of its own, so the
    // angle is never read as the tail of a number the log just wrote.
    if (!goingson_at_line_start()) goingson_append("\n");
    if (p.Num_Crit_Pts == 2 && p.Second_Hits_First) {
        // The second orbit closes onto the first: both pivots index orbit 0.
        if (leg.crit == 0 && leg.index == p.pivot[1]) goingson_append("Pivot1=");
        if (leg.crit == 0 && leg.index == p.pivot[0]) goingson_append("Pivot0=");
    } else if (leg.index == p.pivot[leg.crit]) {
        goingson_append("Pivot=");
    }
    goingson_append((plexa_angle_text(&p, leg.crit, leg.index) + "\n").c_str());
}

}  // namespace

void HilightNextRay() {
    const plexa &p = sp;
    const long total = walk_length(p);
    if (total <= 0) return;  // no legs: nothing to mark
    // An index left over from a plexa that has since changed names no leg
    // of this one: start over as if nothing were marked.
    const long h = (HilightedRay >= 0 && HilightedRay < total) ? HilightedRay : -1;
    const long next = next_index(p, h);

    PenMode = kRopXor;
    PenSize = 3;
    const LegRef leg = leg_at(p, next);
    // The file: the old highlight's strokes again and the new one's.
    Surface *canvas = pw;
    pw = nullptr;
    if (h != -1) draw_highlight(p, leg_at(p, h));
    draw_highlight(p, leg);
    pw = canvas;
    // The canvas: the old highlight erased exactly, the new one painted.
    if (h != -1)
        erase_painted_highlight();
    else
        forget_painted_highlight();
    paint_highlight(p, leg);
    report_leg(p, leg);

    HilightedRay = static_cast<int>(next);
    PenSize = 1;
    PenMode = kRopCopy;
}
