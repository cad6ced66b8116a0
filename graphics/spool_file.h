// Finishing a PostScript spool's file, for the main and the explorer spool.
#ifndef PLEXAS_GRAPHICS_SPOOL_FILE_H
#define PLEXAS_GRAPHICS_SPOOL_FILE_H

#include <cstdio>

// Closes `file` (not null; it is closed whatever happens) and returns 0 when
// everything written to it was stored, else the reason as an errno value: a
// buffered write that failed shows at the last flush, inside fclose, whose
// errno names it (a full disk says so); EIO when no reason is set.
int close_spool_file(FILE *file);

#endif
