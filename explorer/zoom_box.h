// The zoom box drawn with the mouse on the explorer canvas.  Corners are
// canvas pixels; the box is drawn directly on M_pw (never through the pen,
// so never spooled) by inverting, so drawing it twice restores the canvas.
#ifndef PLEXAS_EXPLORER_ZOOM_BOX_H
#define PLEXAS_EXPLORER_ZOOM_BOX_H

// Squares the box to its longer extent, keeping (left, top): with
// dx = |right - left| and dy = |top - bottom|, if dx > dy then
// bottom = top + (right - left), else right = left + (bottom - top).  The
// signed extent is used, so the square lies on the side the longer extent
// was dragged to.
void normalize_box(int *left, int *top, int *right, int *bottom);

// Puts the corners in order (left <= right, top <= bottom): the same square,
// as the view of a box dragged leftward or upward.
void order_box(int *left, int *top, int *right, int *bottom);

// The outline by invert (op 10, colour 255) on M_pw: the four sides, then
// each corner once more (each corner is on two sides).  Nothing when M_pw is
// null.
void draw_box(int left, int top, int right, int bottom);

#endif
