#include "explorer/c_marker.h"

#include "explorer/explorer_family.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"

void draw_c_marker(gptr g, complex c) {
    if (g->pict.mode != kParameterSpace) return;
    // A cubic slice marks its varying coefficient as it now stands; a
    // picture of other polynomials than the main plexa's marks nothing.
    const ExplorerFamily now = polynomial_family(g->pict.family.slice);
    if (!same_kind(now, g->pict.family)) return;
    const complex mark = marked_parameter(now, c);
    int x = xv2p(g, mark.x), y = yv2p(g, mark.y);
    set_forecolor(kExplorerInk);
    set_fmode(kRopInvert);
    move_to(x - 2, y);
    line_to_routine(x + 2, y);
    move_to(x, y - 2);
    line_to_routine(x, y + 2);
    move_to(x, y);
    line_to_routine(x, y);
}
