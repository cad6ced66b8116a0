// Rows of the explorer's canvas marked in the pixel states but not yet
// painted, and their painting from those states.
//
// A scan that paints later (disk_scan.h) marks each disk in icnt and notes,
// per row, the first and last column it marked.  Painting then draws, in
// each noted row, every run of equal filled states between those columns as
// one rectangle of its class colour (icnt2color[state mod 128], raster op
// copy) on M_pw, and forgets the notes.  A row holding thousands of one-pixel
// disks is painted with a rectangle per run of one class, not per disk.
//
// The runs cover the marked pixels and any pixel filled earlier that lies
// between them; the picture is the same as if every disk had been drawn at
// once provided each earlier filled pixel already shows its class colour,
// which holds for a scan begun with every pixel unfilled while nothing but
// the scan draws on M_pw.  Columns and rows are canvas pixels.
#ifndef PLEXAS_EXPLORER_MARKED_ROWS_H
#define PLEXAS_EXPLORER_MARKED_ROWS_H

#include "explorer/explorer_record.h"

// Notes columns i1..i2 (on the canvas, i1 <= i2) of row j (on the canvas) as
// marked.
inline void note_marked(gptr g, int i1, int i2, int j) {
    if (i1 < g->marked_first[j]) g->marked_first[j] = i1;
    if (i2 > g->marked_last[j]) g->marked_last[j] = i2;
}

// Paints the noted columns of every row from icnt on M_pw (nothing is drawn
// when M_pw is null), then forgets the notes.  Reads icnt, icnt2color, M_pw.
void paint_marked_rows(gptr g);

// Forgets every note without painting.
void forget_marked_rows(gptr g);

#endif
