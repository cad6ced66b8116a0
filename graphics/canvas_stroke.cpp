/*
 * Draws strokes on pw and pairs each cross stroke with a spool record, made whether or not pw is
 * set.
 */
#include "graphics/canvas_stroke.h"

#include "graphics/canvas_state.h"
#include "graphics/main_spool.h"

void canvas_vector(int x0, int y0, int x1, int y1, int op, int color) {
    if (pw) pw->vector(x0, y0, x1, y1, op, color);
}

void draw_cross(int x, int y, int op, int color) {
    canvas_vector(x - 3, y, x + 3, y, op, color);
    ps_record(x - 3, kSpoolFlip - y, x + 3, kSpoolFlip - y);
    canvas_vector(x, y - 3, x, y + 3, op, color);
    // For y = 400 this runs from 397 up to 403.
    ps_record(x, kSpoolFlip - 3 - y, x, kSpoolFlip + 3 - y);
}
