// Moving the explorer's view with the mouse: zooming about a pixel and
// panning by a drag.  Both give the new view (centre and half-side, plane
// units) of the record g; neither changes g.
#ifndef PLEXAS_EXPLORER_VIEW_MOVES_H
#define PLEXAS_EXPLORER_VIEW_MOVES_H

#include "explorer/explorer_record.h"

struct PlaneView {
    complex center;
    double radius;
};

// The view `factor` times the half-side of g's (below 1 zooms in) in which
// the plane point shown at pixel (px, py) stays at that pixel.
PlaneView zoomed_about(gptr g, int px, int py, double factor);
// The view in which the plane point shown at pixel (x0, y0) shows at pixel
// (x1, y1): the picture follows a drag from (x0, y0) to (x1, y1).
PlaneView panned(gptr g, int x0, int y0, int x1, int y1);
// True when v is a view the scan can draw: finite, the centre within
// +-kMaxViewExtent, 0 < radius <= kMaxViewExtent, and the half-side more
// than a few hundred rounding steps of the centre across the canvas (below
// that neighbouring pixels would show the same double).
bool drawable_view(const PlaneView &v, int width);

#endif
