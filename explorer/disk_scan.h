// The disk-filling scan: the explorer's picture computed one pixel at a time.
//
// Every computed pixel gets a distance estimate; converted to pixels it is
// the radius of a disk, filled at once with the pixel's class (by the Koebe
// quarter theorem no point of the set lies that close), whose pixels are
// never computed themselves.  Pixels just outside the disk are queued on the
// search stacks; when those are empty a raster scan supplies the next
// unfilled pixel as a seed.  Drawing goes through the pen (pen.h), so it
// reaches M_pw and, while spooling, the PostScript file, which receives
// every span of the midpoint circle in its order.  When only pixels are
// seen (line_to_routine is line_to), a disk is drawn a row at a time instead,
// or painted later from the pixel states (scan_steps): the same pixels.
#ifndef PLEXAS_EXPLORER_DISK_SCAN_H
#define PLEXAS_EXPLORER_DISK_SCAN_H

#include "explorer/explorer_record.h"

// One step: computes one queued pixel, or queues the next raster seed.
// Returns 1 only from the step that passes the last pixel of the last row
// (it sets pict.done); every other step, including any step after that,
// returns 0.  A pixel whose disk radius is not a number is left unfilled.
int step_kqt(gptr g);
// Up to `steps` steps, exactly as that many step_kqt calls make them, with
// the step's work inlined into one loop; stops early once pict.done is set.
// Returns the number of steps made.
//
// With paint_later, while line_to_routine is line_to and M_pw is null or of
// the canvas's size, the disks are only marked during the steps and their
// rows noted, and the noted rows are painted from the pixel states at the end
// (marked_rows.h): the same pixels at the end of the call, in far fewer
// rectangles.  That needs every pixel filled before the call to show its
// class colour, which holds across the calls of a scan for which
// scan_may_paint_later was true at its start, while nothing else draws on
// M_pw.  Otherwise the steps draw every disk as step_kqt does.
long scan_steps(gptr g, long steps, bool paint_later = false);

// Where the steps may take a computed pixel's estimate from instead of
// calling setdist_m / setdist_j themselves: a source that gives, for pixel
// (i, j) of g's view, exactly what those calls give.  The scan then makes the
// same steps in the same order, so picture and spool are the same.
class PixelEstimates {
  public:
    virtual ~PixelEstimates() = default;
    virtual void estimate(int i, int j, int *n, double *dist) = 0;
};
// scan_steps with the estimates from `source` (null: computed as above).
long scan_steps_from(gptr g, long steps, bool paint_later, PixelEstimates *source);
// True when a scan may paint later from here: every pixel is unfilled, no
// routine but line_to watches the segments, and M_pw is null or of the
// canvas's size.
bool scan_may_paint_later(gptr g);

// Fills the disk of `radius` pixels around (i, j) with class `icnt` (state
// icnt mod 254, colour icnt2color[icnt mod 128], raster op copy); radius 0 is
// the one pixel, drawn as a one-point segment.  Pixels off the canvas are
// not marked (the surface clips the drawing).  While line_to_routine is not
// line_to, every span of lines() in the midpoint circle's order; otherwise
// each row once, the union of its spans (disk_rows.h).  Either way sets
// fcolor, fmode, and cx, cy to the end of the last span.
void fill_disk(gptr g, int i, int j, int radius, int icnt);
// The four spans of the disk around (i, j) for the circle octant point
// (x, y): marked in the state array and drawn through line_to_routine.
void lines(gptr g, int i, int j, int x, int y, int icnt);
// Marks columns i1..i2 (clamped to the canvas) of row j with icnt mod 254;
// a row off the canvas is skipped.
void fill_icnt(gptr g, int i1, int i2, int j, int icnt);

#endif
