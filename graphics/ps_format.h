// The text of the PostScript pictures: the prolog that defines the segment
// procedure `ln`, one record per segment, and the trailer.  The main spool,
// the explorer's spool and the pictures saved from a display list all write
// through these, so the files share one format.
//
// Numbers are written without the user's locale (a decimal point always).
// No globals.
#ifndef PLEXAS_GRAPHICS_PS_FORMAT_H
#define PLEXAS_GRAPHICS_PS_FORMAT_H

#include <cstdio>
#include <string>

struct PsProlog {
    // User-space scale of the page: 0.5 on the main canvas (a pixel is half
    // a point), 1 on the explorer's.
    double scale = 0.5;
    // Above 0: the comment line "%BoundingBox: 0 S 0 S scale" the explorer's
    // files carry after the header (S = this side in pixels).
    int bounding_side = 0;
    // Above 0: the line " M M translate" before the scale, a margin in points
    // (the explorer's page stands inside A4 and US Letter margins).
    int translate = 0;
    // Not empty: one comment line "%%Plexas-Parameters: " + this text after
    // the header; the text must be one line (compact JSON).
    std::string parameters;
    // Encapsulated PostScript: the header "%!PS-Adobe-3.0 EPSF-3.0" and a
    // "%%BoundingBox:" of these page coordinates in points (llx lly urx ury).
    bool eps = false;
    int box[4] = {0, 0, 0, 0};
};

// Writes the header, the optional comment lines, the definition of `ln`, the
// optional translate line and the scale line " S S  scale" with six
// decimals, ending in a newline.
void ps_write_prolog(std::FILE *f, const PsProlog &prolog);
// One segment record "x0 y0 x1 y1 ln", a newline and the blank that begins
// the next line; coordinates already in page units (flipped).
void ps_write_segment(std::FILE *f, long x0, long y0, long x1, long y1);
// "\nshowpage", with no newline after it.
void ps_write_trailer(std::FILE *f);

// The page: the narrower side of A4 and US Letter, and the margin (points)
// kept clear on the left and at the bottom, where printers cannot ink.
constexpr int kPsPageSide = 595;
constexpr int kPsPageMargin = 18;
// The scale for a frame `side` units wide on that page: 1, or less so that
// the frame fits between the margins.
double ps_page_fit_scale(int side);

// The comment line's key, as it stands at the start of its line.
constexpr const char *kPsParametersKey = "%%Plexas-Parameters: ";

#endif
