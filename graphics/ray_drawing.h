// Drawing legs and plexas on the main canvas, Mark Orbit and Clear.
//
// Reads pw, XCen, YCen, scale, showticks (canvas_state.h), d (lifting.h) and
// the main plexa sp; writes strokes to pw and, while spooling, records.
#ifndef PLEXAS_GRAPHICS_RAY_DRAWING_H
#define PLEXAS_GRAPHICS_RAY_DRAWING_H

#include "engine/plexa.h"

extern int PenMode;  // raster op of leg strokes and Julia points: 24 or 12
extern int PenSize;  // 1 thin; anything else draws seven strokes per segment

// A polyline through nodes 0 .. length-2 (the far end is not joined); legs of
// fewer than three nodes, and null legs, draw nothing.  Pixels are the
// truncated canvas mapping; a segment reaching far off the canvas is cut
// first so it keeps its direction (pixel_segment.h), and a segment touching
// a node that is not finite is skipped, as is a tick at such a node.
void draw_ray(const ray *leg, int center_x, int center_y, int scale);
// Turns the leg about the origin by t turns, in place.
void rotate_ray(ray *leg, double t);
// Every leg of p, plus for one critical point and d > 2 the d-2 rotated
// copies of leg 0.  The plexa is not changed; null slots are skipped.
void draw_plexa(const plexa &p, int center_x, int center_y, int scale);
// Mark Orbit: erase the last highlight, highlight the next leg in orbit
// order, and append its angle to the Goings on log.  On the canvas the
// highlight is the thick leg painted in kColorHilight, and erasing puts
// back exactly the pixels it covered; the spool gets the thick strokes of
// the erased and the new highlight (seven per segment).  Reads and
// writes HilightedRay; a plexa without legs is left alone, and an index that
// names no leg of sp starts over at leg 0 without erasing.
void HilightNextRay();
// Clear: fills the 1500 x 1500 canvas with the background.  No spool record.
void clear_proc();

void ray_drawing_reset_globals();

#endif
