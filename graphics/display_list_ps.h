// A display list saved as a PostScript picture in the spool format: one
// "ln" record per stroke that leaves ink, so the file shows what the
// canvas shows now rather than what was drawn while a spool was on.
//
// A stroke leaves ink unless it is a copy in the background colour 0 (the
// clearing rectangle, the explorer's far-class spans).  A line from a point
// to itself is written one unit long so that it shows; a rectangle of ink
// is written as one record per row.  Page coordinates are x as on the
// canvas and y = flip - canvas y, at the page's scale.  No globals.
#ifndef PLEXAS_GRAPHICS_DISPLAY_LIST_PS_H
#define PLEXAS_GRAPHICS_DISPLAY_LIST_PS_H

#include <string>

#include "graphics/atomic_file.h"
#include "graphics/display_list.h"

struct PsPage {
    int width = 0;  // the canvas, pixels
    int height = 0;
    int flip = 800;         // page y = flip - canvas y
    double scale = 0.5;     // points per pixel
    int bounding_side = 0;  // the explorer's bounding comment, 0 for none
    int translate = 0;      // a margin in points (not for eps), 0 for none
    bool eps = false;       // encapsulated, with a true bounding box
};

// The main canvas's page (flip 800, scale 0.5) and the explorer's (flip and
// bounding comment `side`, inside the A4 / US Letter margins as its spool's
// page is: translate kPsPageMargin, scale ps_page_fit_scale(side)).
PsPage main_canvas_page(int side);
PsPage explorer_canvas_page(int side);

// Writes the picture to `path` through an AtomicFile; `parameters` (one
// line, may be empty) becomes the file's parameter comment.
FileOutcome write_display_list_ps(const std::string &path, const DisplayList &list,
                                  const PsPage &page, const std::string &parameters);

#endif
