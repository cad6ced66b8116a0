#include "graphics/main_spool.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/goingson.h"
#include "graphics/atomic_file.h"
#include "graphics/spool_file.h"

int ps_spooling = 0;
FILE *output = nullptr;

namespace {

constexpr const char *kSpoolName = "PostScript spool";

// The file being written: a temporary beside the target until it is whole.
AtomicFile spool_file;
bool spool_backup = true;

// Puts a line in the Goings on log about `what` went wrong with the file,
// and the same line into *reason when it is not null; returns false.
bool report_file_error(const char *what, const std::string &path, const std::string &why,
                       std::string *reason) {
    const std::string line =
        std::string(kSpoolName) + ": " + what + " \"" + spool_shown_path(path) + "\": " + why;
    goingson_append(("\n" + line).c_str());
    if (reason != nullptr) *reason = line;
    return false;
}

}  // namespace

bool ps_spool_start(const char *path, std::string *reason, bool backup) {
    if (output) ps_spool_stop();
    const std::string target = path ? path : "";
    FileOutcome opened;
    if (!spool_file.open(target, opened))
        return report_file_error("cannot open", target, opened.reason, reason);
    output = spool_file.stream();
    spool_backup = backup;
    ps_spooling = 1;
    log_spool_started(kSpoolName, target);
    std::fprintf(output, "%%!");
    std::fprintf(output, "\n/ln { %% stack x y z w=> -- ");
    std::fputs("\n       newpath", output);
    std::fputs("\n       moveto", output);
    std::fputs("\n       lineto", output);
    std::fputs("\n       stroke } def", output);
    // The scale line is " %lf %lf  scale\n" of 0.5 and 0.5, written out so
    // that the user's locale cannot turn the decimal point into a comma.
    std::fputs("\n 0.500000 0.500000  scale\n", output);
    return true;
}

bool ps_spool_stop(std::string *reason) {
    if (!output) {
        ps_spooling = 0;
        return true;
    }
    std::fputs("\nshowpage", output);
    const std::string target = spool_file.path();
    const FileOutcome done = spool_file.commit(spool_backup);
    output = nullptr;
    ps_spooling = 0;
    if (!done.ok) return report_file_error("could not finish writing", target, done.reason, reason);
    log_spool_written(kSpoolName, target, done.backup_made);
    return true;
}

void ps_record(int x0, int y0, int x1, int y1) {
    if (ps_spooling && output) std::fprintf(output, "%d %d %d %d ln\n ", x0, y0, x1, y1);
}

void main_spool_reset_globals() {
    spool_file.discard();
    output = nullptr;
    ps_spooling = 0;
    spool_backup = true;
}
