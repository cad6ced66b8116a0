// The explorer's PostScript spool: while it is on, every ink segment (colour
// index 127) drawn through the pen is also written to a file as one call of
// the PostScript procedure `ln`, one unit per canvas pixel, y flipped as
// width - y so the picture stands upright in the square 0..601.
//
// The file is private to this module (distinct from the main window's
// "plexa.ps").  Reads width, fcolor, fmode, cx, cy; sets line_to_routine.
#ifndef PLEXAS_EXPLORER_EXPLORER_SPOOL_H
#define PLEXAS_EXPLORER_EXPLORER_SPOOL_H

#include <string>

constexpr const char *kExplorerSpoolFile = "plexa1.ps";

// Opens `path` for writing (replacing any earlier file), writes the prolog
// and sets line_to_routine = ps_line_to; returns true.  A spool already on is
// finished first.  If the file cannot be created nothing is written
// anywhere, line_to_routine stays line_to, and false is returned with a
// message naming the file and the reason in *message (when not null).
bool explorer_spool_start(const char *path = kExplorerSpoolFile, std::string *message = nullptr);
// Sets line_to_routine = line_to, writes the trailer "\nshowpage" and closes
// the file.  Returns false, with a message, if the file could not be written
// completely; true otherwise (also when the spool was off).
bool explorer_spool_stop(std::string *message = nullptr);
// True while a file is open.
bool explorer_spooling();

// Draws like line_to; if fcolor is 127 also writes the segment line
// "x0 y0 x1 y1 ln" (a segment from a point to itself is written one unit
// long); then (x, y) becomes the current point.
void ps_line_to(int x, int y);

// Closes any open file without a trailer; line_to_routine = line_to.
void explorer_spool_reset_globals();

#endif
