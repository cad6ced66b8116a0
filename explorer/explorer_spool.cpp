#include "explorer/explorer_spool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "explorer/explorer_record.h"
#include "explorer/pen.h"
#include "graphics/ps_format.h"
#include "graphics/spool_file.h"

namespace {

FILE *output = nullptr;
std::string output_path;

void set_message(std::string *message, const char *what, const std::string &path, int err) {
    if (message == nullptr) return;
    *message =
        std::string("PostScript Spool: ") + what + " \"" + path + "\": " + std::strerror(err);
}

void write_prolog(FILE *f) {
    PsProlog prolog;
    prolog.scale = 1.0;
    prolog.bounding_side = width;
    ps_write_prolog(f, prolog);
}

}  // namespace

bool explorer_spool_start(const char *path, std::string *message) {
    if (output != nullptr && !explorer_spool_stop(message)) return false;
    FILE *f = std::fopen(path, "w");
    if (f == nullptr) {
        set_message(message, "cannot create", path, errno);
        return false;
    }
    output = f;
    output_path = path;
    line_to_routine = ps_line_to;
    write_prolog(output);
    return true;
}

bool explorer_spool_stop(std::string *message) {
    line_to_routine = line_to;
    if (output == nullptr) return true;
    ps_write_trailer(output);
    const int err = close_spool_file(output);
    output = nullptr;
    if (err != 0) set_message(message, "could not write", output_path, err);
    return err == 0;
}

bool explorer_spooling() {
    return output != nullptr;
}

void ps_line_to(int x, int y) {
    long x0 = cx, y0 = cy;
    line_to(x, y);
    if (fcolor != kExplorerInk || output == nullptr) return;
    // A point is written as a segment one unit long so that it shows.
    if (x == x0 && y == y0) ++x0;
    ps_write_segment(output, x0, width - y0, x, width - static_cast<long>(y));
}

void explorer_spool_reset_globals() {
    if (output != nullptr) std::fclose(output);
    output = nullptr;
    output_path.clear();
    line_to_routine = line_to;
}
