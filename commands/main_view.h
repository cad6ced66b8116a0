// The main canvas's view, moved by the mouse: the mapping XCen, YCen, scale
// (canvas_state.h) zoomed about a pixel, panned, or put back.
#ifndef PLEXAS_COMMANDS_MAIN_VIEW_H
#define PLEXAS_COMMANDS_MAIN_VIEW_H

#include "engine/complex.h"

// The wheel's scale stays within these (pixels per unit); the origin's pixel
// within +-kMaxOriginPixel.
constexpr int kMaxWheelScale = 1000000;
constexpr int kMaxOriginPixel = 100000000;
// The view the program starts with once the parameters are taken.
constexpr int kHomeXCen = 350, kHomeYCen = 400, kHomeScale = 200;

// The plane point shown at canvas pixel (px, py).
complex main_canvas_point(int px, int py);
// Scale times `factor` (at least one step of 1 in the direction of the
// factor, within 1 .. kMaxWheelScale), with the plane point under (px, py)
// kept there (to the pixel).  True when the view changed.
bool zoom_main_view(int px, int py, double factor);
// The picture follows a drag by (dx, dy) pixels.
void pan_main_view(int dx, int dy);
// XCen, YCen, scale = the home view.
void home_main_view();

#endif
