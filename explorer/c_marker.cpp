#include "explorer/c_marker.h"

#include "explorer/pen.h"
#include "explorer/view_maps.h"

void draw_c_marker(gptr g, complex c) {
    if (g->pict.mode != kParameterSpace) return;
    int x = xv2p(g, c.x), y = yv2p(g, c.y);
    set_forecolor(kExplorerInk);
    set_fmode(kRopInvert);
    move_to(x - 2, y);
    line_to_routine(x + 2, y);
    move_to(x, y - 2);
    line_to_routine(x, y + 2);
    move_to(x, y);
    line_to_routine(x, y);
}
