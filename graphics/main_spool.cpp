#include "graphics/main_spool.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/goingson.h"

int ps_spooling = 0;
FILE *output = nullptr;

namespace {

// The file being written, named in messages about it.
std::string spool_path;

// Puts a line in the Goings on log about `what` went wrong with the file.
void report_file_error(const char *what, const char *path, int err) {
    goingson_printf("\nPostScript spool: %s \"%s\": %s", what, path, std::strerror(err));
}

// Closes the file; says so in the log if anything written to it was lost.
void close_output() {
    const bool write_failed = std::ferror(output) != 0;
    errno = 0;
    const bool close_failed = std::fclose(output) != 0;
    const int err = errno ? errno : EIO;
    if (write_failed || close_failed)
        report_file_error("could not finish writing", spool_path.c_str(), err);
    output = nullptr;
    ps_spooling = 0;
}

}  // namespace

bool ps_spool_start(const char *path) {
    if (output) ps_spool_stop();
    if (!path || !*path) {
        report_file_error("cannot open", path ? path : "", ENOENT);
        return false;
    }
    FILE *f = std::fopen(path, "w");
    if (!f) {
        report_file_error("cannot open", path, errno);
        return false;
    }
    output = f;
    spool_path = path;
    ps_spooling = 1;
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

void ps_spool_stop() {
    if (!output) {
        ps_spooling = 0;
        return;
    }
    std::fputs("\nshowpage", output);
    close_output();
}

void ps_record(int x0, int y0, int x1, int y1) {
    if (ps_spooling && output) std::fprintf(output, "%d %d %d %d ln\n ", x0, y0, x1, y1);
}

void main_spool_reset_globals() {
    if (output) std::fclose(output);
    output = nullptr;
    ps_spooling = 0;
    spool_path.clear();
}
