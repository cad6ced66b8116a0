/*
 * Writes the pen's ink segments to a PostScript file while a spool is on. Starting opens the file,
 * writes the prolog and points line_to_routine at ps_line_to, so each later stroke is drawn and,
 * if it is ink, also flipped, clipped and written. Stopping restores line_to, adds the trailer and
 * commits the file. The state shared by these steps is output, which is non-null exactly while a
 * spool is on.
 */
#include "explorer/explorer_spool.h"

#include <cmath>
#include <cstdio>

#include "explorer/explorer_record.h"
#include "explorer/pen.h"
#include "graphics/atomic_file.h"
#include "graphics/spool_file.h"

namespace {

constexpr const char *kSpoolName = "Explorer PostScript spool";

AtomicFile spool_file;
FILE *output = nullptr;
// Holds the backup choice from the start of a spool until its commit.
bool spool_backup = true;

void set_message(std::string *message, const char *what, const std::string &path,
                 const std::string &why) {
    if (message == nullptr) return;
    *message =
        std::string("PostScript Spool: ") + what + " \"" + spool_shown_path(path) + "\": " + why;
}

void write_prolog(FILE *f) {
    std::fprintf(f, "%%!");
    std::fprintf(f, "\n%%BoundingBox: %d %d %d %d scale\n", 0, width, 0, width);
    // ln takes its operands from the top of the stack, so moveto uses the second point and lineto
    // draws back to the first; the stroke is the same either way.
    std::fprintf(f, "\n/ln { %% stack x y z w=> -- ");
    std::fprintf(f, "\n       newpath");
    std::fprintf(f, "\n       moveto");
    std::fprintf(f, "\n       lineto");
    std::fprintf(f, "\n       stroke } def");
    // Translating before scaling keeps the margin in unscaled points.
    std::fprintf(f, "\n %d %d translate", kExplorerPageMargin, kExplorerPageMargin);
    const double s = explorer_page_scale(width);
    std::fprintf(f, "\n %lf %lf  scale\n", s, s);
}

// Cuts the segment (x0, y0)-(x1, y1) to the frame [0, width] x [0, width]
// (Liang and Barsky: the parameter interval inside each of the four edges);
// false when nothing of it is inside.  Cut ends are rounded to whole units,
// which stay inside the frame.
bool clip_to_frame(long &x0, long &y0, long &x1, long &y1) {
    const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
    const double p[4] = {-dx, dx, -dy, dy};
    // The point at parameter t lies inside edge k when p[k] * t <= q[k]; a negative p[k] means the
    // segment enters there, a positive one that it leaves.
    const double q[4] = {static_cast<double>(x0), static_cast<double>(width - x0),
                         static_cast<double>(y0), static_cast<double>(width - y0)};
    // For (-10, 5)-(10, 5) the left edge gives t = -10 / -20 = 0.5, so t0 becomes 0.5 and the
    // start moves to x = 0.
    double t0 = 0.0, t1 = 1.0;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;  // parallel to the edge, outside it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // Both cuts are measured from the original start point; an end that needs no cut keeps its
    // exact coordinates.
    const long sx = x0, sy = y0;
    if (t1 < 1.0) {
        x1 = std::lround(sx + t1 * dx);
        y1 = std::lround(sy + t1 * dy);
    }
    if (t0 > 0.0) {
        x0 = std::lround(sx + t0 * dx);
        y0 = std::lround(sy + t0 * dy);
    }
    return true;
}

}  // namespace

double explorer_page_scale(int side) {
    // A side of 601 leaves room 595 - 36 = 559 and gives about 0.930; a side of 559 or less stays
    // at 1.
    const double room = kExplorerPageSide - 2.0 * kExplorerPageMargin;
    return side > room ? room / side : 1.0;
}

bool explorer_spool_start(const char *path, std::string *message, bool backup) {
    // If the earlier spool cannot be finished, the new one is not started and the message is the
    // one from that stop.
    if (output != nullptr && !explorer_spool_stop(message)) return false;
    const std::string target = path ? path : "";
    FileOutcome opened;
    if (!spool_file.open(target, opened)) {
        set_message(message, "cannot create", target, opened.reason);
        return false;
    }
    output = spool_file.stream();
    spool_backup = backup;
    line_to_routine = ps_line_to;
    log_spool_started(kSpoolName, target);
    write_prolog(output);
    return true;
}

bool explorer_spool_stop(std::string *message) {
    // Restored before the early return, so a stop with no spool on also resets the routine.
    line_to_routine = line_to;
    if (output == nullptr) return true;
    std::fprintf(output, "\nshowpage");
    const std::string target = spool_file.path();
    const FileOutcome done = spool_file.commit(spool_backup);
    // Cleared whether or not the commit succeeded, so a failed stop still leaves the spool off.
    output = nullptr;
    if (!done.ok) {
        set_message(message, "could not write", target, done.reason);
        return false;
    }
    log_spool_written(kSpoolName, target, done.backup_made);
    return true;
}

bool explorer_spooling() {
    return output != nullptr;
}

void ps_line_to(int x, int y) {
    // Saved first because line_to moves the current point to (x, y).
    long x0 = cx, y0 = cy;
    line_to(x, y);
    if (fcolor != kExplorerInk || output == nullptr) return;
    // A point is written as a segment one unit long so that it shows.
    if (x == x0 && y == y0) ++x0;
    // With width 601, the point (10, 20) becomes the segment 11 581 10 581.
    long fx0 = x0, fy0 = width - y0, fx1 = x, fy1 = width - static_cast<long>(y);
    if (!clip_to_frame(fx0, fy0, fx1, fy1)) return;
    std::fprintf(output, "%ld %ld %ld %ld ln\n ", fx0, fy0, fx1, fy1);
}

void explorer_spool_reset_globals() {
    spool_file.discard();
    output = nullptr;
    spool_backup = true;
    line_to_routine = line_to;
}
