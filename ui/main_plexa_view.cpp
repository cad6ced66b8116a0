// Redrawing and rebuilding the main plexa.
#include "ui/main_plexa_view.h"

#include <QPushButton>

#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "graphics/canvas_state.h"
#include "graphics/ray_drawing.h"
#include "ui/plexa_items.h"

void redraw_main_plexa() {
    clear_proc();
    draw_plexa(sp, XCen, YCen, scale);
}

void show_new_main_plexa() {
    setABC();
    redraw_main_plexa();
    xplexa_lift_item->setEnabled(false);
    HilightedRay = -1;
}

void rebuild_unicritical_plexa() {
    free_plexa(&sp);
    sp.Num_Crit_Pts = 1;
    sp.deg = static_cast<int>(d);
    plexa_init(&sp, d, num, num + den, d * den, 0, 0, 1);
    show_new_main_plexa();
}
