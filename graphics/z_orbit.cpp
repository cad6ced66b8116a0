#include "graphics/z_orbit.h"

#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/canvas_stroke.h"
#include "graphics/pixel_segment.h"

namespace {

// The cross at Z, always with the copy raster op in ink.  The canvas clips
// it; the file keeps it wherever it lies, since the spooled page reaches
// beyond the canvas.  Only a Z that has escaped (its pixel outside the guard
// of pixel_segment.h, or not a number) is marked nowhere: its truncated
// pixel would not be its place.
void mark_Z() {
    const PixelPoint at = pixel_point(Z, XCen, YCen, scale);
    if (!pixel_point_in_guard(at)) return;
    draw_cross(saturate_pixel(at.x), saturate_pixel(at.y), kRopCopy, kColorInk);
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
