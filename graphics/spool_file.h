// Finishing a PostScript spool's file, and the log's lines about it, for the
// main and the explorer spool.
#ifndef PLEXAS_GRAPHICS_SPOOL_FILE_H
#define PLEXAS_GRAPHICS_SPOOL_FILE_H

#include <cstdio>
#include <string>

// Closes `file` (not null; it is closed whatever happens) and returns 0 when
// everything written to it was stored, else the reason as an errno value: a
// buffered write that failed shows at the last flush, inside fclose, whose
// errno names it (a full disk says so); EIO when no reason is set.
int close_spool_file(FILE *file);

// The file's full path as the log shows it: absolute, on one line (control
// characters escaped), never shortened, so the user can find the file.
std::string spool_shown_path(const std::string &path);

// Appends "\n<spool>: writing \"FULL\"" to the Goings on log.
void log_spool_started(const char *spool, const std::string &path);
// Appends "\n<spool>: \"FULL\" written", followed by
// "; the earlier file is kept as \"FULL~\"" when the old file was kept.
void log_spool_written(const char *spool, const std::string &path, bool backup_made);

#endif
