// LIFT, Many Lifts, Lift extra Plexa and Julia Set.
#include <cstdio>

#include "engine/goingson.h"
#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/readoff.h"
#include "engine/thurston_step.h"
#include "explorer/window/k_main.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "graphics/ray_drawing.h"
#include "qtkit/busy_pointer.h"
#include "ui/c_numeric_locale.h"
#include "ui/commands.h"
#include "ui/main_plexa_view.h"
#include "ui/plexa_items.h"

void lift_proc() {
    take_parameters();
    {
        BusyPointer busy;
        lift_and_read_off();
        dispABC();
        redraw_main_plexa();
    }
    mark_m_space();
    HilightedRay = -1;
}

void liftN_proc() {
    take_parameters();
    {
        BusyPointer busy;
        goingson_append("\n");
        // Nlifts - 1 lifts: with "N lifts:" at 1 the plexa is only redrawn.
        for (int i = 1; i < Nlifts; ++i) {
            lift_and_read_off();
            goingson_append(".");
        }
        dispABC();
        redraw_main_plexa();
    }
    HilightedRay = -1;
}

namespace {

// The foot of leg 1 of the extra plexa, which approximates the landing point
// of the external ray once the lifts converge; null while the extra plexa
// has no legs (angle never set, or its orbit was too long to build).
const node *extra_plexa_landing() {
    if (sp1.Num_Crit_Pts < 1 || sp1.length[0] < 2 || sp1.rays[0][1] == nullptr) return nullptr;
    return sp1.rays[0][1]->ray;
}

}  // namespace

void xlift_proc() {
    take_parameters();
    {
        BusyPointer busy;
        lift_X_plexa(&sp1);
        clear_proc();
        for (long i = 0; i < sp1.length[0] && sp1.Num_Crit_Pts >= 1; ++i)
            draw_ray(sp1.rays[0][i], XCen, YCen, scale);
        const node *landing = extra_plexa_landing();
        CNumericLocale c_numbers;
        char message[300];
        if (landing != nullptr) {
            std::snprintf(message, sizeof message, "\nEnd of ray with angle %ld/%ld is (%lf,%lf)",
                          xnum, xden, landing->node.x, landing->node.y);
        } else {
            std::snprintf(message, sizeof message,
                          "\nThe extra plexa of angle %ld/%ld has no legs to lift.", xnum, xden);
        }
        goingson_append(message);
    }
    HilightedRay = -1;
}

void julia_proc() {
    take_parameters();
    HilightedRay = -1;
    if (sp.Num_Crit_Pts == 1)
        DoJulia();
    else
        DoJulia1();
}
