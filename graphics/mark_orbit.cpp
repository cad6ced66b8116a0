// Mark Orbit: a thick exclusive-or highlight stepped along the legs of the
// main plexa in orbit order.
#include "engine/fraction.h"
#include "engine/goingson.h"
#include "graphics/canvas_state.h"
#include "graphics/ray_drawing.h"
#include "graphics/surface.h"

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
    if (h != -1) draw_highlight(p, leg_at(p, h));  // exclusive-or erases it
    const LegRef leg = leg_at(p, next);
    draw_highlight(p, leg);
    report_leg(p, leg);

    HilightedRay = static_cast<int>(next);
    PenSize = 1;
    PenMode = kRopCopy;
}
