/*
 * Changes Z, by one iteration or by a picked point, and then logs the new value.
 */
#include "commands/z_orbit_log.h"

#include "commands/complex_text.h"
#include "engine/goingson.h"
#include "graphics/canvas_state.h"
#include "graphics/canvas_stroke.h"
#include "graphics/pixel_segment.h"
#include "graphics/z_orbit.h"

namespace {

void log_Z() {
    goingson_printf("\nZ = %s", complex_text(Z).c_str());
}

}  // namespace

void iterate_Z_logged() {
    Z_iterate_proc();
    log_Z();
}

void pick_Z(complex z) {
    Z = z;
    const PixelPoint at = pixel_point(Z, XCen, YCen, scale);
    // Outside the guard only the cross is skipped; Z is still set and logged.
    if (pixel_point_in_guard(at))
        draw_cross(saturate_pixel(at.x), saturate_pixel(at.y), kRopCopy, kColorTick);
    log_Z();
}
