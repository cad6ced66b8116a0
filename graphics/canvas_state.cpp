/*
 * Defines the shared canvas globals and the plane-to-pixel mapping. The start values are named
 * constants used by both the initialisers and the reset, so the two agree.
 */
#include "graphics/canvas_state.h"

namespace {
constexpr int kStartXCen = 350;
constexpr int kStartYCen = 400;
constexpr int kStartScale = 180;
constexpr int kStartShowticks = 0;
constexpr int kNoHilightedRay = -1;
constexpr complex kStartZ = {0.0, 0.0};
}  // namespace

int XCen = kStartXCen;
int YCen = kStartYCen;
int scale = kStartScale;
int showticks = kStartShowticks;
int HilightedRay = kNoHilightedRay;
complex Z = kStartZ;
Surface *pw = nullptr;

Pixel map_to_canvas(complex z, int center_x, int center_y, int scale) {
    // With the start values, 1 + i lands on (350 + 180, 400 - 180) = (530, 220).
    const double s = scale;
    return {saturate_pixel(center_x + z.x * s), saturate_pixel(center_y - z.y * s)};
}

void canvas_state_reset_globals() {
    XCen = kStartXCen;
    YCen = kStartYCen;
    scale = kStartScale;
    showticks = kStartShowticks;
    HilightedRay = kNoHilightedRay;
    Z = kStartZ;
    pw = nullptr;
}
