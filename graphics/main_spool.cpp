#include "graphics/main_spool.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/goingson.h"
#include "graphics/ps_format.h"
#include "graphics/spool_file.h"

int ps_spooling = 0;
FILE *output = nullptr;

namespace {

// The file being written, named in messages about it.
std::string spool_path;

// Puts a line in the Goings on log about `what` went wrong with the file,
// and the same line into *reason when it is not null; returns false.
bool report_file_error(const char *what, const char *path, int err, std::string *reason) {
    std::string line =
        std::string("PostScript spool: ") + what + " \"" + path + "\": " + std::strerror(err);
    goingson_printf("\n%s", line.c_str());
    if (reason != nullptr) *reason = line;
    return false;
}

// Closes the file; says so if anything written to it was lost.
bool close_output(std::string *reason) {
    const int err = close_spool_file(output);
    output = nullptr;
    ps_spooling = 0;
    if (err != 0)
        return report_file_error("could not finish writing", spool_path.c_str(), err, reason);
    return true;
}

}  // namespace

bool ps_spool_start(const char *path, std::string *reason) {
    if (output) ps_spool_stop();
    if (!path || !*path) return report_file_error("cannot open", path ? path : "", ENOENT, reason);
    FILE *f = std::fopen(path, "w");
    if (!f) return report_file_error("cannot open", path, errno, reason);
    output = f;
    spool_path = path;
    ps_spooling = 1;
    ps_write_prolog(output, PsProlog{});
    return true;
}

bool ps_spool_stop(std::string *reason) {
    if (!output) {
        ps_spooling = 0;
        return true;
    }
    ps_write_trailer(output);
    return close_output(reason);
}

void ps_record(int x0, int y0, int x1, int y1) {
    if (ps_spooling && output) ps_write_segment(output, x0, y0, x1, y1);
}

void main_spool_reset_globals() {
    if (output) std::fclose(output);
    output = nullptr;
    ps_spooling = 0;
    spool_path.clear();
}
