/*
 * Paints rows of a picture on a Surface, in plain class colours or in a palette driven by escape
 * index and distance. Both painters read the classes stored in g->icnt, fill a row of colour
 * indices pixel by pixel, and send it out in runs. Only far-class pixels get a distance estimate,
 * whose results palette_index packs into one index; palette_rgb unpacks such an index into a
 * colour.
 */
#include "explorer/colour_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "explorer/distance_estimates.h"
#include "explorer/view_maps.h"

// The level grows by three each time 1 + distance doubles: 1 pixel gives 3, 3 pixels give 6,
// before the clamp. Negative, zero and non-finite distances give level 0, and escape indices past
// the last band wrap round to the first. Indices start at 1, since palette_rgb gives black for 0.
int palette_index(int escape_index, double distance_pixels) {
    const int band = (escape_index < 0 ? 0 : escape_index) % kPaletteBands;
    const double d = distance_pixels > 0 && std::isfinite(distance_pixels) ? distance_pixels : 0;
    const int level = std::clamp(static_cast<int>(3.0 * std::log2(1.0 + d)), 0, kPaletteLevels - 1);
    return 1 + band * kPaletteLevels + level;
}

std::uint32_t palette_rgb(int index) {
    if (index < 1 || index > kPaletteBands * kPaletteLevels) return 0;
    const int band = (index - 1) / kPaletteLevels;
    const int level = (index - 1) % kPaletteLevels;
    // HSV with the hue by band (a little warmer as the level rises), full
    // saturation fading toward white far from the set.
    const double hue = std::fmod(band * 60.0 + level * 2.0, 360.0) / 60.0;
    // Value climbs from 0.25 at level 0 to 1 at the last level while saturation drops from 0.85 to
    // 0.5. The product is a double before the division, so no integer truncation occurs.
    const double value = 0.25 + 0.75 * level / (kPaletteLevels - 1);
    const double saturation = 0.85 - 0.35 * level / (kPaletteLevels - 1);
    const int sector = static_cast<int>(hue);
    const double f = hue - sector;
    const double p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    // These are sector 0's channels, which the default case leaves standing.
    double r = value, g = t, b = p;
    switch (sector % 6) {
        case 1:
            r = q, g = value, b = p;
            break;
        case 2:
            r = p, g = value, b = t;
            break;
        case 3:
            r = p, g = q, b = value;
            break;
        case 4:
            r = t, g = p, b = value;
            break;
        case 5:
            r = value, g = p, b = q;
            break;
        default:
            break;
    }
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255.0)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

namespace {

int class_colour(gptr g, unsigned char state) {
    // The remainder keeps the index within 0 to 127.
    return state == kUnfilled ? 0 : g->icnt2color[state % 128];
}

// The colour index of pixel (i, j) in colour: its palette index when it is
// of the far class and escapes, otherwise its class colour.
int colour_of(gptr g, int i, int j, std::vector<complex> &seq) {
    const kqt_picture &p = g->pict;
    const unsigned char state = g->icnt[i + p.width * j];
    if (state != kFarClass) return class_colour(g, state);
    // setdist_m is handed seq, which holds kColourIterationCap + 1 entries, so n must not exceed
    // the cap.
    const int n = std::min(p.iterations, kColourIterationCap);
    const double x = xp2v(g, i), y = yp2v(g, j);
    // Plane units per pixel: radius 2 and width 401 give 4 / 400 = 0.01. Dividing the distance by
    // it below makes the shading follow pixels on screen at any zoom.
    const double pixel = (p.radius + p.radius) / (p.width - 1);
    int escape = 0;
    double distance = 0;
    if (p.mode == kParameterSpace) {
        const complex c = {x, y};
        setdist_m(&c, n, p.escape, &escape, &distance, seq.data(), pixel / 100);
    } else {
        setdist_j(p.c.x, p.c.y, x, y, n, p.escape, &escape, &distance);
    }
    if (escape > n) return class_colour(g, state);  // bounded: the interior
    return palette_index(escape, distance / pixel);
}

// Paints one row from its colour indices, a rectangle per run of one index.
void paint_row(Surface *s, int j, const std::vector<int> &row) {
    const int w = static_cast<int>(row.size());
    for (int i = 0; i < w;) {
        // A row 5 5 7 becomes a rectangle of width 2 at x = 0 and one of width 1 at x = 2.
        int k = i;
        while (k < w && row[k] == row[i]) ++k;
        s->rop(i, j, k - i, 1, kRopCopy, row[i]);
        i = k;
    }
}

template <typename Colour>
void paint_rows(gptr g, Surface *s, int row_begin, int row_end, Colour colour) {
    if (g == nullptr || s == nullptr) return;
    const int w = g->pict.width;
    std::vector<int> row(static_cast<std::size_t>(w));
    // The width bounds the rows too, as the picture is square; a range reaching outside it is
    // trimmed.
    for (int j = std::max(row_begin, 0); j < std::min(row_end, w); ++j) {
        for (int i = 0; i < w; ++i) row[i] = colour(i, j);
        paint_row(s, j, row);
    }
}

}  // namespace

void colour_rows(gptr g, Surface *s, int row_begin, int row_end) {
    // One buffer serves all pixels of the call, which spares an allocation per pixel.
    std::vector<complex> seq(kColourIterationCap + 1);
    paint_rows(g, s, row_begin, row_end, [&](int i, int j) { return colour_of(g, i, j, seq); });
}

// Far-class pixels keep their class colour here, so no distance is computed.
void class_rows(gptr g, Surface *s, int row_begin, int row_end) {
    paint_rows(g, s, row_begin, row_end,
               [&](int i, int j) { return class_colour(g, g->icnt[i + g->pict.width * j]); });
}
