#include "graphics/canvas_state.h"

int XCen = 350;
int YCen = 400;
int scale = 180;
int showticks = 0;
int HilightedRay = -1;
complex Z = {0.0, 0.0};
Surface *pw = nullptr;

Pixel map_to_canvas(complex z, int center_x, int center_y, int scale) {
    const double s = scale;
    return {saturate_pixel(center_x + z.x * s), saturate_pixel(center_y - z.y * s)};
}

void canvas_state_reset_globals() {
    XCen = 350;
    YCen = 400;
    scale = 180;
    showticks = 0;
    HilightedRay = -1;
    Z = {0.0, 0.0};
    pw = nullptr;
}
