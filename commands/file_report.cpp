/*
 * Writes one log line for the outcome of a file operation and hands the success flag back, so that
 * a caller can report and return in one statement. The path is passed through full_path first, on
 * success and on failure alike.
 */
#include "commands/file_report.h"

#include "engine/goingson.h"
#include "graphics/file_path.h"

bool report_file_outcome(const char *what, const std::string &path, const FileOutcome &outcome) {
    const std::string full = full_path(path);
    if (outcome.ok)
        goingson_printf("\n%s: written to %s", what, full.c_str());
    else
        goingson_printf("\n%s: could not write \"%s\": %s", what, full.c_str(),
                        outcome.reason.c_str());
    return outcome.ok;
}

bool report_session_open(const std::string &path, bool opened, const std::string &why) {
    const std::string full = full_path(path);
    if (opened)
        goingson_printf("\nOpen Session: %s", full.c_str());
    else
        goingson_printf("\nOpen Session: \"%s\" not opened: %s; nothing changed.", full.c_str(),
                        why.c_str());
    return opened;
}
