/*
 * Writes a PostScript picture in three steps on a stream the caller supplies: the prolog must come
 * first because it defines the `ln` that the segment records call, and the trailer last because it
 * shows the page.
 */
#include "graphics/ps_format.h"

#include <cmath>

namespace {

// " %lf" of a positive scale, six decimals, independent of the locale.
void write_fixed6(std::FILE *f, double v) {
    // Rounding to whole millionths before splitting lets a carry reach the integer part: 0.9999996
    // becomes 1000000 and prints as 1.000000.
    const long micro = std::lround(std::fabs(v) * 1e6);
    std::fprintf(f, " %s%ld.%06ld", v < 0 ? "-" : "", micro / 1000000, micro % 1000000);
}

}  // namespace

void ps_write_prolog(std::FILE *f, const PsProlog &p) {
    if (p.eps) {
        std::fputs("%!PS-Adobe-3.0 EPSF-3.0", f);
        std::fprintf(f, "\n%%%%BoundingBox: %d %d %d %d", p.box[0], p.box[1], p.box[2], p.box[3]);
    } else {
        std::fputs("%!", f);
    }
    if (!p.parameters.empty()) std::fprintf(f, "\n%s%s", kPsParametersKey, p.parameters.c_str());
    if (p.bounding_side > 0)
        std::fprintf(f, "\n%%BoundingBox: %d %d %d %d scale\n", 0, p.bounding_side, 0,
                     p.bounding_side);
    std::fputs("\n/ln { % stack x y z w=> -- ", f);
    std::fputs("\n       newpath", f);
    std::fputs("\n       moveto", f);
    std::fputs("\n       lineto", f);
    std::fputs("\n       stroke } def", f);
    // Translating before scaling keeps the margin in points, unaffected by p.scale.
    if (p.translate > 0) std::fprintf(f, "\n %d %d translate", p.translate, p.translate);
    std::fputs("\n", f);
    write_fixed6(f, p.scale);
    write_fixed6(f, p.scale);
    std::fputs("  scale\n", f);
}

void ps_write_segment(std::FILE *f, long x0, long y0, long x1, long y1) {
    std::fprintf(f, "%ld %ld %ld %ld ln\n ", x0, y0, x1, y1);
}

void ps_write_trailer(std::FILE *f) {
    std::fputs("\nshowpage", f);
}

double ps_page_fit_scale(int side) {
    // The margin comes off both sides, leaving 559: a side of 1000 gives 0.559.
    const double room = kPsPageSide - 2.0 * kPsPageMargin;
    return side > room ? room / side : 1.0;
}
