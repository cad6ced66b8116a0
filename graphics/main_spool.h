// The main window's PostScript spool, "plexa.ps".
//
// While spooling, every stroke drawn on the main canvas is also written as one
// segment record "x0 y0 x1 y1 ln" with y flipped as 800 - canvas y.
#ifndef PLEXAS_GRAPHICS_MAIN_SPOOL_H
#define PLEXAS_GRAPHICS_MAIN_SPOOL_H

#include <cstdio>
#include <string>

extern int ps_spooling;  // 1 while the toggle is pressed
extern FILE *output;     // the open file while spooling, else null

// Opens `path` (default "plexa.ps" in the working directory) for writing and
// writes the 120-byte prolog.  On failure writes nothing, leaves spooling off,
// appends a line naming the file and the reason to the Goings on log, and
// returns false with that line (without its leading newline) in *reason when
// reason is not null.  Called while spooling, it first finishes the open file.
bool ps_spool_start(const char *path = "plexa.ps", std::string *reason = nullptr);
// Writes the trailer "\nshowpage" and closes the file; nothing when off.  If
// anything written could not be stored (a full disk), appends a line naming
// the file and the reason to the Goings on log and returns false with that
// line in *reason (when not null); true otherwise, also when it was off.
bool ps_spool_stop(std::string *reason = nullptr);
// Writes one segment record if spooling; coordinates already flipped.
void ps_record(int x0, int y0, int x1, int y1);

void main_spool_reset_globals();  // closes any open file without a trailer

#endif
