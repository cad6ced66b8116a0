// The explorer's colour mode: the exterior shaded by escape time and by the
// distance estimate, painted as its own pass over a finished black and white
// picture (the scan, and with it the PostScript spool, stay black and white).
//
// Colour indices: 1 .. 126 are the palette (kPaletteBands hues by escape
// time, kPaletteLevels brightness levels by distance); 0 stays white (the
// interior and pixels no estimate reached) and 127 black (the near class).
// An inverted palette index v shows as 255 - v, which the window gives the
// complementary colour, so markers and zoom boxes still show.
#ifndef PLEXAS_EXPLORER_COLOUR_PICTURE_H
#define PLEXAS_EXPLORER_COLOUR_PICTURE_H

#include <cstdint>

#include "explorer/explorer_record.h"
#include "graphics/surface.h"

constexpr int kPaletteBands = 6;
constexpr int kPaletteLevels = 21;  // kPaletteBands * kPaletteLevels = 126 indices
// The colour pass iterates at most this often per pixel: pixels of the far
// class are mostly far from the set, and the interior (which never escapes)
// would otherwise cost the full iteration limit each.
constexpr int kColourIterationCap = 20000;

// The palette index of an exterior pixel with escape index `escape_index`
// (>= 0) and distance estimate `distance_pixels` (canvas pixels, >= 0):
// band escape_index mod kPaletteBands, level growing with the logarithm of
// the distance (dark at the boundary, bright far away).
int palette_index(int escape_index, double distance_pixels);
// The colour (0xRRGGBB) of palette index 1 .. 126; 0 for any other index.
std::uint32_t palette_rgb(int index);

// Repaints rows [row_begin, row_end) of s (of g's width) in colour: every
// pixel of the far class that escapes within min(pict.iterations,
// kColourIterationCap) gets its palette index; every other pixel its class
// colour (icnt2color; unfilled pixels the background).  Reads g's view,
// mode, c, escape; writes only s.  Rows outside the canvas are skipped.
void colour_rows(gptr g, Surface *s, int row_begin, int row_end);
// Repaints rows [row_begin, row_end) of s in black and white from the pixel
// states, as the scan painted them.
void class_rows(gptr g, Surface *s, int row_begin, int row_end);

#endif
