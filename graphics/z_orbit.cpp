#include "z_orbit.h"

#include "canvas_state.h"
#include "canvas_stroke.h"
#include "lifting.h"

namespace {

// A cross centred at this coordinate can reach the canvas.
bool near_canvas(int v) { return v >= -3 && v <= kMainCanvasSide + 2; }

// The cross at Z, always with the copy raster op in ink.  A Z that has
// escaped (no cross pixel can reach the canvas, or not a number) is marked
// neither on the canvas nor in the file: its pixel would not be its place.
void mark_Z() {
    const Pixel p = map_to_canvas(Z, XCen, YCen, scale);  // NaN saturates far off
    if (!near_canvas(p.x) || !near_canvas(p.y)) return;
    draw_cross(p.x, p.y, kRopCopy, kColorInk);
}

}  // namespace

void Z_iterate_proc() {
    const double x = Z.x, y = Z.y;
    Z.x = x * x - y * y + C.x;
    Z.y = (x + x) * y + C.y;
    mark_Z();
}

void Z_reset_proc() {
    Z.x = 0;
    Z.y = 0;
    mark_Z();
}
