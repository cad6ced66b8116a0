// The log's lines about a PostScript spool's file, for the main and the
// explorer spool (the file itself is an AtomicFile).
#ifndef PLEXAS_GRAPHICS_SPOOL_FILE_H
#define PLEXAS_GRAPHICS_SPOOL_FILE_H

#include <string>

// The file's full path as the log shows it: absolute, on one line (control
// characters escaped), never shortened, so the user can find the file.
std::string spool_shown_path(const std::string &path);

// Appends "\n<spool>: writing \"FULL\"" to the Goings on log.
void log_spool_started(const char *spool, const std::string &path);
// Appends "\n<spool>: \"FULL\" written", followed by
// "; the earlier file is kept as \"FULL~\"" when the old file was kept.
void log_spool_written(const char *spool, const std::string &path, bool backup_made);

#endif
