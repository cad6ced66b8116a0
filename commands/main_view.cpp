/*
 * Moves the main canvas's view by rewriting the shared globals XCen, YCen and scale. The plane's y
 * axis points up while pixel rows count down, so y terms carry the opposite sign to x terms
 * throughout.
 */
#include "commands/main_view.h"

#include <algorithm>
#include <cmath>

#include "graphics/canvas_state.h"

namespace {

int origin_pixel(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::lround(v), -static_cast<long>(kMaxOriginPixel),
                                       static_cast<long>(kMaxOriginPixel)));
}

}  // namespace

complex main_canvas_point(int px, int py) {
    const double s = scale > 0 ? scale : 1;
    return {(px - XCen) / s, (YCen - py) / s};
}

bool zoom_main_view(int px, int py, double factor) {
    if (!(factor > 0) || !std::isfinite(factor) || factor == 1) return false;
    const complex at = main_canvas_point(px, py);
    long next = std::lround(scale * factor);
    // At scale 3 a factor of 1.1 gives 3.3, which rounds back to 3; forcing a whole step keeps
    // small scales from sticking.
    if (factor > 1) next = std::max<long>(next, scale + 1L);
    if (factor < 1) next = std::min<long>(next, scale - 1L);
    next = std::clamp<long>(next, 1, kMaxWheelScale);
    if (next == scale) return false;
    scale = static_cast<int>(next);
    // The point was read with the old mapping, so the origin is solved for after scale changes.
    XCen = origin_pixel(px - at.x * scale);
    YCen = origin_pixel(py + at.y * scale);
    return true;
}

void pan_main_view(int dx, int dy) {
    XCen = origin_pixel(static_cast<double>(XCen) + dx);
    YCen = origin_pixel(static_cast<double>(YCen) + dy);
}

void home_main_view() {
    XCen = kHomeXCen;
    YCen = kHomeYCen;
    scale = kHomeScale;
}
