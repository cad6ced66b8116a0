/*
 * Turns a recorded picture into a PostScript file: prolog, one pass over the live strokes in
 * drawing order, trailer, then commit. Strokes that pass leaves_ink go to write_stroke, which
 * flips y and emits segments, and the page builders supply the geometry that the prolog and the
 * strokes share.
 */
#include "graphics/display_list_ps.h"

#include <algorithm>
#include <cmath>

#include "graphics/ps_format.h"
#include "graphics/surface.h"

namespace {

bool leaves_ink(const DisplayStroke &s) {
    return !(s.op == kRopCopy && s.color == 0);
}

void write_stroke(std::FILE *f, const DisplayStroke &s, const PsPage &page) {
    if (s.kind == DisplayStroke::kLine) {
        long x0 = s.x0;
        // A point at x = 5 becomes the segment from 6 to 5.
        if (s.x0 == s.x1 && s.y0 == s.y1) ++x0;
        ps_write_segment(f, x0, page.flip - static_cast<long>(s.y0), s.x1,
                         page.flip - static_cast<long>(s.y1));
        return;
    }
    // A rectangle, clipped to the canvas, row by row.
    const long x0 = std::max(0L, static_cast<long>(s.x0));
    // s.x1 is a width here: a corner at -5 with width 10 covers canvas columns 0 to 4. A rectangle
    // wholly off the canvas ends before it starts, so the loop writes nothing.
    const long x1 = std::min(static_cast<long>(page.width), static_cast<long>(s.x0) + s.x1) - 1;
    const long y0 = std::max(0L, static_cast<long>(s.y0));
    const long y1 = std::min(static_cast<long>(page.height), static_cast<long>(s.y0) + s.y1) - 1;
    for (long y = y0; y <= y1 && x0 <= x1; ++y)
        ps_write_segment(f, x0 == x1 ? x0 + 1 : x0, page.flip - y, x1, page.flip - y);
}

}  // namespace

PsPage main_canvas_page(int side) {
    PsPage p;
    p.width = p.height = side;
    return p;
}

PsPage explorer_canvas_page(int side) {
    PsPage p;
    p.width = p.height = side;
    p.flip = side;
    p.scale = ps_page_fit_scale(side);
    p.translate = kPsPageMargin;
    p.bounding_side = side;
    return p;
}

FileOutcome write_display_list_ps(const std::string &path, const DisplayList &list,
                                  const PsPage &page, const std::string &parameters) {
    AtomicFile file;
    FileOutcome outcome;
    if (!file.open(path, outcome)) return outcome;
    PsProlog prolog;
    prolog.scale = page.scale;
    prolog.translate = page.eps ? 0 : page.translate;
    prolog.bounding_side = page.eps ? 0 : page.bounding_side;
    prolog.parameters = parameters;
    prolog.eps = page.eps;
    // The canvas on the page: x from 0 to width, y from flip - height to flip.
    prolog.box[0] = 0;
    // Floor here and ceil below round outward, so the box never ends inside the canvas; the main
    // page with side 1500 gives 0, -350, 750, 400.
    prolog.box[1] = static_cast<int>(std::floor((page.flip - page.height) * page.scale));
    prolog.box[2] = static_cast<int>(std::ceil(page.width * page.scale));
    prolog.box[3] = static_cast<int>(std::ceil(page.flip * page.scale));
    ps_write_prolog(file.stream(), prolog);
    list.for_each([&](const DisplayStroke &s) {
        if (leaves_ink(s)) write_stroke(file.stream(), s, page);
    });
    ps_write_trailer(file.stream());
    // No write above is checked; a failure shows in the outcome of commit.
    return file.commit();
}
