// The explorer's pen: a current point, a colour index and a raster operation,
// and the replaceable line routine every ink stroke of the scan and of the C
// marker goes through (line_to, or the spool's ps_line_to while spooling).
//
// Coordinates are canvas pixels of the explorer's surface.  Colour indices:
// 0 white (background, far class), 127 black (ink, near class); raster
// operations kRopCopy (24) and kRopInvert (10).
#ifndef PLEXAS_EXPLORER_PEN_H
#define PLEXAS_EXPLORER_PEN_H

#include "graphics/surface.h"

constexpr int kExplorerBackground = 0;  // white
constexpr int kExplorerInk = 127;       // black

extern int fcolor;  // colour index of the next segment, start 0
extern int fmode;   // raster operation of the next segment, start 24
extern int cx, cy;  // the current point, start (0, 0)
// The routine every scan and marker segment goes through; start line_to.
extern void (*line_to_routine)(int x, int y);
// The surface the pen draws on (the explorer canvas, or a batch surface);
// not owned; null draws nothing.  (The main canvas's surface is graphics' pw.)
extern Surface *M_pw;

// Inline: the scan sets them for every disk it fills.
inline void set_forecolor(int color) {
    fcolor = color;
}  // stores fcolor
inline void set_fmode(int mode) {
    fmode = mode;
}  // stores fmode
inline void move_to(int x, int y) {  // sets the current point
    cx = x;
    cy = y;
}
// Draws the segment from the current point to (x, y) on M_pw, both ends
// included (a point to itself draws that point), with fmode and fcolor;
// then (x, y) becomes the current point.
void line_to(int x, int y);

// Start values; M_pw becomes null.
void pen_reset_globals();

#endif
