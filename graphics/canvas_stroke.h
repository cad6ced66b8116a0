// Strokes on the main canvas together with their spool records.
//
// Reads pw (canvas_state.h) and the spool (main_spool.h).  Pixels are canvas
// pixels within +-kPixelLimit (saturated); records use the file's
// y = 800 - canvas y.
#ifndef PLEXAS_GRAPHICS_CANVAS_STROKE_H
#define PLEXAS_GRAPHICS_CANVAS_STROKE_H

// One line on pw with raster op `op` in colour `color`; nothing while pw is
// null.  Writes no record.
void canvas_vector(int x0, int y0, int x1, int y1, int op, int color);

// A six-pixel cross centred on (x, y): the horizontal stroke (x-3, y)-(x+3, y)
// and then the vertical stroke (x, y-3)-(x, y+3), each followed, while
// spooling, by its record (x-3, 800-y, x+3, 800-y) and (x, 797-y, x, 803-y).
// Marks the nodes of legs and the orbit of Z.
void draw_cross(int x, int y, int op, int color);

#endif
