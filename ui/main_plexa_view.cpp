// Redrawing the main plexa.
#include "ui/main_plexa_view.h"

#include <QPushButton>

#include "engine/plexa.h"
#include "graphics/canvas_state.h"
#include "graphics/ray_drawing.h"
#include "ui/plexa_items.h"

void redraw_main_plexa() {
    clear_proc();
    draw_plexa(sp, XCen, YCen, scale);
}

void show_new_main_plexa() {
    redraw_main_plexa();
    // Both resets follow the redraw. HilightedRay is -1 when no ray is marked, so no old index
    // outlives its plexa.
    xplexa_lift_item->setEnabled(false);
    HilightedRay = -1;
}
