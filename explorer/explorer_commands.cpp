#include "explorer/explorer_commands.h"

#include <algorithm>
#include <limits>

#include "explorer/disk_scan.h"
#include "explorer/distance_estimates.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"

int clamp_iterations(int n) {
    return std::clamp(n, kMinIterations, kMaxIterations);
}

void clear_explorer_canvas() {
    if (M_pw != nullptr) M_pw->rop(0, 0, width, width, kRopCopy, kExplorerBackground);
}

namespace {

void whole_canvas_box() {
    left = 0;
    top = 0;
    right = width - 1;
}

void set_iterations(int iterations_value) {
    iterations = clamp_iterations(iterations_value);
    gp->pict.iterations = iterations;
}

}  // namespace

void select_space(int mode, int iterations_value, complex c) {
    clear_explorer_canvas();
    kqt_picture &p = gp->pict;
    if (mode == kParameterSpace) {
        p.mode = kParameterSpace;
        p.center = kParameterCenter;
        p.radius = kParameterRadius;
    } else {
        p.mode = kDynamicalSpace;
        p.center = kDynamicalCenter;
        p.radius = kDynamicalRadius;
    }
    whole_canvas_box();
    set_iterations(iterations_value);
    p.escape = 20.0;
    p.c = c;
    p.delta = 0.15;
    p.recur = 0.1;
    restart_scan(gp);
}

void prepare_compute(int iterations_value, complex c) {
    // The whole canvas keeps the view exactly (through the pixel maps its
    // last bits would drift at every Compute).
    if (left == 0 && top == 0 && right == width - 1)
        restart_scan(gp);
    else
        resize(left, top, right);
    whole_canvas_box();
    gp->pict.c = c;
    clear_explorer_canvas();
    set_iterations(iterations_value);
    gp->icnt2color[kNearClass] = kExplorerInk;
    gp->icnt2color[kFarClass] = kExplorerBackground;
}

void set_view(complex center, double radius) {
    gp->pict.center = center;
    gp->pict.radius = radius;
    whole_canvas_box();
    restart_scan(gp);
}

void run_scan(bool (*pump)()) {
    constexpr long kStepsPerPump = 256;
    // Without a pump nobody sees the picture before it is done: one batch.
    const long batch = pump != nullptr ? kStepsPerPump : std::numeric_limits<long>::max();
    const bool paint_later = scan_may_paint_later(gp);
    while (!gp->pict.done) {
        long made = scan_steps(gp, batch, paint_later);
        if (pump != nullptr && made == batch && !pump()) return;
    }
}
