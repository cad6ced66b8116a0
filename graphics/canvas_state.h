// State of the main canvas shared by every drawing of the main window.
//
// The mapping from the plane to canvas pixels: x + iy is shown at
// (XCen + x*scale, YCen - y*scale), each truncated toward zero and saturated
// (saturate_pixel), so the origin sits at pixel (XCen, YCen), one unit is
// `scale` pixels and the imaginary axis points up.
#ifndef PLEXAS_GRAPHICS_CANVAS_STATE_H
#define PLEXAS_GRAPHICS_CANVAS_STATE_H

#include "engine/complex.h"
#include "graphics/surface.h"

constexpr int kMainCanvasSide = 1500;  // the main canvas is 1500 x 1500 pixels
constexpr int kSpoolFlip = 800;        // file y = 800 - canvas y

// Colour indices of the main canvas.
constexpr int kColorBackground = 0;  // white
constexpr int kColorInk = 1;         // black
constexpr int kColorTick = 2;        // red
constexpr int kColorHilight = 4;     // Mark Orbit's highlight on the canvas (never spooled)

extern int XCen, YCen;    // pixel of the complex origin, start 350, 400
extern int scale;         // pixels per unit, start 180
extern int showticks;     // non-zero: tick crosses at the nodes of legs
extern int HilightedRay;  // leg last marked by Mark Orbit, -1 for none
extern complex Z;         // the point whose orbit Iterate Z marks, start 0

// The main canvas's paint window; not owned.  Set by the program (or a test,
// or plexa-batch) before drawing; while null, drawing draws nothing and only
// the spool file (if open) receives records.
extern Surface *pw;

struct Pixel {
    int x;
    int y;
};
// The canvas pixel of z under the mapping (center_x, center_y, scale).
Pixel map_to_canvas(complex z, int center_x, int center_y, int scale);

void canvas_state_reset_globals();

#endif
