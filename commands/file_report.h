// The one log line that tells what became of a file the user asked for
// (Save Picture, Save Session): written, with its full path, or the reason
// it was not.
#ifndef PLEXAS_COMMANDS_FILE_REPORT_H
#define PLEXAS_COMMANDS_FILE_REPORT_H

#include <string>

#include "graphics/atomic_file.h"

// "\nWHAT: written to /full/path" or "\nWHAT: could not write "/full/path":
// REASON" in the Goings on log; returns outcome.ok.
bool report_file_outcome(const char *what, const std::string &path, const FileOutcome &outcome);

// Open Session's line: "\nOpen Session: /full/path" when the file was read
// and taken, else "\nOpen Session: "/full/path" not opened: WHY; nothing
// changed.".  Returns opened.
bool report_session_open(const std::string &path, bool opened, const std::string &why);

#endif
