/*
 * Converts between canvas pixels and plane coordinates by linear interpolation over the view's
 * square, and builds zooming on the same maps.
 */
#include "explorer/view_maps.h"

#include "graphics/surface.h"

double xp2v(gptr g, int px) {
    const kqt_picture &p = g->pict;
    double r = p.radius;
    // With centre 0, radius 2 and width 401, column 100 gives -2 + 0.25 * 4 = -1.
    return (p.center.x - r) + (static_cast<double>(px) / (p.width - 1)) * (r + r);
}

double yp2v(gptr g, int py) {
    const kqt_picture &p = g->pict;
    double r = p.radius;
    return (p.center.y + r) - (static_cast<double>(py) / (p.width - 1)) * (r + r);
}

int xv2p(gptr g, double vx) {
    const kqt_picture &p = g->pict;
    double r = p.radius;
    return saturate_pixel((vx - (p.center.x - r)) / (r + r) * (p.width - 1));
}

int yv2p(gptr g, double vy) {
    const kqt_picture &p = g->pict;
    double r = p.radius;
    return saturate_pixel(((p.center.y + r) - vy) / (r + r) * (p.width - 1));
}

void resize(int pleft, int ptop, int pright) {
    // The three edges are read before the record changes, because the maps use the centre and
    // radius being replaced.
    double vleft = xp2v(gp, pleft);
    double vtop = yp2v(gp, ptop);
    double vright = xp2v(gp, pright);
    kqt_picture &p = gp->pict;
    p.radius = (vright - vleft) / 2.0;
    p.center.x = p.radius + vleft;
    p.center.y = vtop - p.radius;
    restart_scan(gp);
}
