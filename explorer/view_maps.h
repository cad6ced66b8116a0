// Pixel <-> plane maps of the explorer's square view, and zooming.
//
// With w = pict.width, r = pict.radius and (cx, cy) = pict.center, column 0
// shows cx - r and column w - 1 shows cx + r; row 0 shows cy + r and row
// w - 1 shows cy - r (plane y grows upward).
#ifndef PLEXAS_EXPLORER_VIEW_MAPS_H
#define PLEXAS_EXPLORER_VIEW_MAPS_H

#include "explorer/explorer_record.h"

// Plane x of pixel column px, plane y of pixel row py.
double xp2v(gptr g, int px);
double yp2v(gptr g, int py);
// Pixel column of plane x, pixel row of plane y, truncated toward zero and
// saturated (saturate_pixel): NaN and far-away values land off the canvas.
int xv2p(gptr g, double vx);
int yv2p(gptr g, double vy);

// Makes the square whose left edge, top edge and right edge are the canvas
// pixels pleft, ptop, pright of the current view the new view of gp (its
// side is the horizontal extent; the bottom edge is implied), then restarts
// the scan.  The whole canvas (0, 0, width - 1) keeps the view.  Works on the
// global gp.
void resize(int pleft, int ptop, int pright);

#endif
