// The explorer's PostScript spool: while it is on, every ink segment (colour
// index 127) drawn through the pen is also written to a file as one call of
// the PostScript procedure `ln`, one unit per canvas pixel, y flipped as
// width - y so the picture stands upright in the square 0..601.  Segments
// are cut to that frame: nothing drawn beyond the canvas's edge is inked.
// The page is moved in by a margin and scaled so the frame fits the narrower
// of A4 (595 x 842 points) and US Letter (612 x 792 points); the segment
// coordinates stay in canvas units.
//
// The file is private to this module (distinct from the main window's
// "plexa.ps").  Reads width, fcolor, fmode, cx, cy; sets line_to_routine.
#ifndef PLEXAS_EXPLORER_EXPLORER_SPOOL_H
#define PLEXAS_EXPLORER_EXPLORER_SPOOL_H

#include <string>

constexpr const char *kExplorerSpoolFile = "plexa1.ps";

// The page: the narrower side of A4 and US Letter, and the margin (points)
// kept clear on the left and at the bottom, where printers cannot ink.
constexpr int kExplorerPageSide = 595;
constexpr int kExplorerPageMargin = 18;
// The page's scale for a frame `side` units wide: 1, or less so that the
// frame fits between the margins.
double explorer_page_scale(int side);

// Starts writing `path`: the prolog goes to a temporary file beside it, which
// becomes `path` only when the spool stops with everything stored (an
// existing file stays as it was until then, and is kept as "NAME~" with
// `backup`).  Sets line_to_routine = ps_line_to; the Goings on log says the
// spool started, with the file's full path; returns true.  A spool already on
// is finished first.  If the file cannot be created nothing is written
// anywhere, line_to_routine stays line_to, and false is returned with a
// message naming the file and the reason in *message (when not null).
bool explorer_spool_start(const char *path = kExplorerSpoolFile, std::string *message = nullptr,
                          bool backup = true);
// Sets line_to_routine = line_to, writes the trailer "\nshowpage" and puts
// the file in place; the log says it was written (and names the kept old
// file).  Returns false, with a message, if the file could not be written
// completely (the old file is left as it was); true otherwise (also when the
// spool was off).
bool explorer_spool_stop(std::string *message = nullptr);
// True while a file is open.
bool explorer_spooling();

// Draws like line_to; if fcolor is 127 also writes the segment line
// "x0 y0 x1 y1 ln" (a segment from a point to itself is written one unit
// long), cut to the frame (nothing when it lies wholly outside); then (x, y)
// becomes the current point.
void ps_line_to(int x, int y);

// Discards an unfinished file (the target keeps what it held);
// line_to_routine = line_to.
void explorer_spool_reset_globals();

#endif
