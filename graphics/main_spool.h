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

// Starts writing `path` (default "plexa.ps" in the working directory) and
// writes the 120-byte prolog.  The records go to a temporary file beside it,
// which becomes `path` only when the spool stops and everything is stored;
// until then an existing file stays as it was.  The log says the spool
// started, with the file's full path.  On failure writes nothing, leaves
// spooling off, appends a line naming the file and the reason to the Goings
// on log, and returns false with that line (without its leading newline) in
// *reason when reason is not null.  Called while spooling, it first finishes
// the open file.  With `backup`, an existing file is kept as "NAME~" when the
// new one replaces it.
bool ps_spool_start(const char *path = "plexa.ps", std::string *reason = nullptr,
                    bool backup = true);
// Writes the trailer "\nshowpage" and puts the whole file in place (keeping
// the old one as "NAME~" when asked); nothing when off.  The log says the
// file was written, with its full path, and names the kept old file.  If
// anything written could not be stored (a full disk), the old file is left
// as it was, a line naming the file and the reason goes to the Goings on log
// and false is returned with that line in *reason (when not null); true
// otherwise, also when it was off.
bool ps_spool_stop(std::string *reason = nullptr);
// Writes one segment record if spooling; coordinates already flipped.
void ps_record(int x0, int y0, int x1, int y1);

// Discards an unfinished file (the target keeps what it held).
void main_spool_reset_globals();

#endif
