// LIFT, Many Lifts, Lift extra Plexa and Julia Set.
#include "commands/extra_plexa.h"
#include "commands/julia.h"
#include "commands/lifts.h"
#include "engine/plexa.h"
#include "explorer/window/k_main.h"
#include "graphics/canvas_state.h"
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
        lift_once();
        redraw_main_plexa();
    }
    mark_m_space();
    HilightedRay = -1;
}

void liftN_proc() {
    take_parameters();
    {
        BusyPointer busy;
        // Nlifts - 1 lifts: with "N lifts:" at 1 the plexa is only redrawn.
        many_lifts(Nlifts - 1);
        redraw_main_plexa();
    }
    HilightedRay = -1;
}

void xlift_proc() {
    take_parameters();
    {
        BusyPointer busy;
        CNumericLocale c_numbers;
        lift_extra_plexa({xnum, xden});
        clear_proc();
        for (long i = 0; i < sp1.length[0] && sp1.Num_Crit_Pts >= 1; ++i)
            draw_ray(sp1.rays[0][i], XCen, YCen, scale);
    }
    HilightedRay = -1;
}

void julia_proc() {
    take_parameters();
    draw_julia_set();
}
