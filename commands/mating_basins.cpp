/*
 * Classifies the start point of each canvas pixel by iterating the map until the orbit comes near
 * 0 or infinity, and paints the answers in horizontal runs. The drawing loop turns a pixel into a
 * sphere point with XCen, YCen and scale, asks basin_of for an index, and uses that one index for
 * both the pixel count and the colour. A refusal is settled before the host session opens, so it
 * leaves the canvas and the pointer alone.
 */
#include "commands/mating_basins.h"

#include <cmath>
#include <cstdio>

#include "commands/host_session.h"
#include "commands/mating_text.h"
#include "engine/goingson.h"
#include "graphics/canvas_state.h"

namespace {

constexpr int kStatusRows = 50;  // a progress line every this many rows

// Colours one row in runs of equal colour, so that the canvas and the
// display list hear of runs and not of single pixels.
class RowPainter {
  public:
    RowPainter(Surface *s, int y) : s_(s), y_(y) {}
    void add(int x, int color) {
        // A gap in x or a new colour ends the pending run. On a fresh painter the length is 0, so
        // this flush paints nothing.
        if (x != start_ + length_ || color != color_) flush();
        if (length_ == 0) {
            start_ = x;
            color_ = color;
        }
        ++length_;
    }
    // Must also be called after the last pixel of a row, since add only paints a run once the next
    // one begins.
    void flush() {
        if (length_ > 0) s_->rop(start_, y_, length_, 1, kRopCopy, color_);
        length_ = 0;
    }

  private:
    Surface *s_;
    int y_;
    int start_ = 0, length_ = 0, color_ = 0;
};

// Indexed by the result of basin_of, so the order must stay undecided, 0, infinity.
const int kColors[3] = {kBasinUndecidedColor, kBasinZeroColor, kBasinInfinityColor};

std::string refusal(const MatingResult &r) {
    if (!mating_has_map(r)) return "\nBasins: there is no map to colour; mate two angles first.";
    if (r.side[0].points.critical < 0 || r.side[1].points.critical < 0)
        return "\nBasins: both angles must be periodic under doubling, so that both "
               "critical points lie on attracting cycles.";
    if (!pw) return "\nBasins: there is no canvas to colour.";
    return "";
}

}  // namespace

int basin_of(const QuadraticMap &m, SpherePoint z) {
    complex x, y;
    sphere_homogeneous(z, &x, &y);
    // The start point is tested before any step, so infinity itself, [1 : 0], returns 2 at n = 0.
    for (int n = 0; n <= kBasinIterations; ++n) {
        const double ax = c_abs(x), ay = c_abs(y);
        // The pair (0, 0) names no point of the sphere, and NaN also fails the first comparison.
        if (!(ax + ay > 0) || !std::isfinite(ax + ay)) return 0;
        // chordal distance to 0 is |X| / |(X, Y)|, to infinity |Y| / |(X, Y)|
        const double size = std::sqrt(ax * ax + ay * ay);
        if (ax <= kBasinCloseness * size) return 1;
        if (ay <= kBasinCloseness * size) return 2;
        // Dividing both by the larger modulus leaves the point unchanged but makes that modulus 1.
        // Without it the repeated squaring would soon overflow or underflow.
        const double s = 1.0 / (ax > ay ? ax : ay);
        x = {x.x * s, x.y * s};
        y = {y.x * s, y.y * s};
        const complex xx = c_mul(x, x), yy = c_mul(y, y);
        x = c_add(c_mul(m.a, xx), c_mul(m.b, yy));
        y = c_add(c_mul(m.c, xx), c_mul(m.d, yy));
    }
    return 0;
}

BasinsOutcome draw_mating_basins(const MatingResult &r, bool from_infinity,
                                 const std::function<void(const std::string &)> &status) {
    BasinsOutcome out;
    out.message = refusal(r);
    if (!out.message.empty()) {
        goingson_append(out.message.c_str());
        return out;
    }
    HostSession session;
    const double unit = 1.0 / scale;
    for (int py = 0; py < pw->height() && !out.stopped; ++py) {
        if (status && py % kStatusRows == 0) {
            char line[80];
            std::snprintf(line, sizeof line, "Basins: row %d of %d; click to stop", py,
                          pw->height());
            status(line);
        }
        RowPainter row(pw, py);
        for (int px = 0; px < pw->width(); ++px) {
            const complex w = {(px - XCen) * unit, (YCen - py) * unit};
            SpherePoint z = sphere_from_plane(w);
            // The charts are numbered 1 and 2, so 3 - chart swaps them and turns z into 1/z with
            // the same coordinate.
            if (from_infinity) z.chart = 3 - z.chart;
            const int basin = basin_of(r.map, z);
            ++out.pixels[basin];
            row.add(px, kColors[basin]);
            // Asked after the pixel is counted and queued; the flush below the loop then still
            // paints the part of the row already done.
            if (session.stop_requested()) {
                out.stopped = true;
                break;
            }
        }
        row.flush();
    }
    out.drawn = true;
    char line[200];
    std::snprintf(line, sizeof line,
                  "\nBasins%s: %ld pixels reach the cycle of 0, %ld that of inf, %ld neither%s",
                  from_infinity ? " (view from inf)" : "", out.pixels[1], out.pixels[2],
                  out.pixels[0], out.stopped ? "; stopped" : "");
    out.message = line;
    goingson_append(line);
    if (status) status(out.stopped ? "Basins: stopped" : "Basins: done");
    return out;
}
