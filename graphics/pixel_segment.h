// A segment of the plane in canvas pixels, cut so that no coordinate is huge.
//
// Truncating each end point on its own would bend a segment whose end lies
// beyond int range (or beyond the saturation limit): the visible part would
// point the wrong way.  Here a segment is first cut, in double precision, to
// the guard square |px|, |py| <= kPixelGuard around the canvas mapping's
// frame, and only then truncated.  Inside the guard nothing changes: the end
// points are exactly map_to_canvas of the given points.
#ifndef PLEXAS_GRAPHICS_PIXEL_SEGMENT_H
#define PLEXAS_GRAPHICS_PIXEL_SEGMENT_H

#include "graphics/canvas_state.h"

// Far enough that a cut end point is invisible and that the truncation of a
// cut point moves the visible part of a line by well under a pixel; small
// enough that offsets of a few pixels never leave the saturation limit.
constexpr double kPixelGuard = 1 << 24;

// The exact (untruncated) pixel position of z under (center_x, center_y, scale).
struct PixelPoint {
    double x;
    double y;
};
PixelPoint pixel_point(complex z, int center_x, int center_y, int scale);

// True when p is finite and inside the guard square.
bool pixel_point_in_guard(PixelPoint p);

// Cuts the segment a-b to the guard square and truncates toward zero; an end
// inside the square keeps its place exactly.  Returns false (leaving *p0,
// *p1 alone) when an end point is not finite, when the segment misses the
// square, or when both ends lie outside it and one is more than 2^60 pixels
// away (the place of such a segment near the canvas is not fixed to a pixel
// by its end points' doubles).
bool cut_segment(PixelPoint a, PixelPoint b, Pixel *p0, Pixel *p1);

#endif
