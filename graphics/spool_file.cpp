/*
 * Builds the log lines for a spool's start and finish, passing paths through spool_shown_path so
 * that they appear in full and in one form.
 */
#include "graphics/spool_file.h"

#include "engine/goingson.h"
#include "engine/shown_text.h"
#include "graphics/file_path.h"

namespace {

// Long enough for any path the system can open, so the log never cuts one.
constexpr std::size_t kPathShownLimit = 8192;

}  // namespace

std::string spool_shown_path(const std::string &path) {
    return shown_text(full_path(path), kPathShownLimit);
}

void log_spool_started(const char *spool, const std::string &path) {
    // The newline leads and none follows, so text appended next continues this line unless it
    // brings its own.
    goingson_append(
        ("\n" + std::string(spool) + ": writing \"" + spool_shown_path(path) + "\"").c_str());
}

void log_spool_written(const char *spool, const std::string &path, bool backup_made) {
    const std::string shown = spool_shown_path(path);
    std::string line = "\n" + std::string(spool) + ": \"" + shown + "\" written";
    if (backup_made)
        line += "; the earlier file is kept as \"" + spool_shown_path(path + "~") + "\"";
    goingson_append(line.c_str());
}
