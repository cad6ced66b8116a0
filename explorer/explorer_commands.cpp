/*
 * Turns the explorer's commands into changes of the global record gp, the zoom box and the canvas
 * M_pw. A space choice sets mode, family and default view; the preparation step then brings in the
 * current polynomial and the zoom box, and only then can the scan loop run until pict.done. The
 * zoom box is consumed once and put back to the whole canvas, so a view is not zoomed twice. Picks
 * write the global coefficients, which reach the record at the next preparation.
 */
#include "explorer/explorer_commands.h"

#include "explorer/view_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/polynomial.h"

#include "explorer/disk_scan.h"
#include "explorer/distance_estimates.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"

// The record's seq buffer has kMaxIterations + 1 entries, so this upper bound keeps an orbit
// inside it; 2000 becomes 1000 and 5 becomes 10.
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

// The global and the record's copy get the same clamped value, so they cannot disagree after a
// command.
void set_iterations(int iterations_value) {
    iterations = clamp_iterations(iterations_value);
    gp->pict.iterations = iterations;
}

}  // namespace

void select_space(int mode, int iterations_value, complex c, int slice) {
    clear_explorer_canvas();
    kqt_picture &p = gp->pict;
    p.mode = mode == kParameterSpace ? kParameterSpace : kDynamicalSpace;
    p.family = polynomial_family(slice);
    // Needs p.family and p.mode already set, since the default view depends on both.
    default_view(p.family, p.mode == kParameterSpace, &p.center, &p.radius);
    whole_canvas_box();
    set_iterations(iterations_value);
    p.escape = 20.0;
    p.c = c;
    p.delta = 0.15;
    p.recur = 0.1;
    restart_scan(gp);
}

void prepare_compute(int iterations_value, complex c) {
    kqt_picture &p = gp->pict;
    // Only the slice comes from the record; degree and coefficients are read afresh from the
    // globals.
    const ExplorerFamily now = polynomial_family(p.family.slice);
    if (!same_kind(now, p.family)) {
        // The box was chosen on a picture of other polynomials.
        default_view(now, p.mode == kParameterSpace, &p.center, &p.radius);
        whole_canvas_box();
    }
    // Assigned even when the kind is unchanged, so new values of A and B take effect while the
    // view stays.
    p.family = now;
    // The whole canvas keeps the view exactly (through the pixel maps its
    // last bits would drift at every Compute).
    if (left == 0 && top == 0 && right == width - 1)
        restart_scan(gp);
    else
        resize(left, top, right);
    // Only after resize has read the box; a box left in place would zoom again at the next
    // Compute.
    whole_canvas_box();
    gp->pict.c = c;
    clear_explorer_canvas();
    set_iterations(iterations_value);
    // A new record's colour table is all zero, so both classes need their colours before the scan
    // paints.
    gp->icnt2color[kNearClass] = kExplorerInk;
    gp->icnt2color[kFarClass] = kExplorerBackground;
}

void set_view(complex center, double radius) {
    gp->pict.center = center;
    gp->pict.radius = radius;
    // Otherwise prepare_compute would apply a box drawn on the former view to this one.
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
        // The pump runs only after a full batch of 256 steps; a shorter batch goes straight back
        // to the test of pict.done.
        if (pump != nullptr && made == batch && !pump()) return;
    }
}

const char *const kSliceBItem = "A fixed, B varies";
const char *const kSliceAItem = "B fixed, A varies";

void space_of_item(const char *text, int *mode, int *slice) {
    *slice = kSliceB;
    // The slice texts are compared first because neither starts with "P" and both would otherwise
    // count as dynamical space.
    if (std::strcmp(text, kSliceBItem) == 0 || std::strcmp(text, kSliceAItem) == 0) {
        *mode = kParameterSpace;
        *slice = std::strcmp(text, kSliceAItem) == 0 ? kSliceA : kSliceB;
        return;
    }
    *mode = text[0] == 'P' ? kParameterSpace : kDynamicalSpace;
}

void pick_parameter(gptr g, complex v) {
    const ExplorerFamily &f = g->pict.family;
    if (f.cubic == 0) {
        C = v;
    } else if (g->pict.mode == kParameterSpace) {
        (f.slice == kSliceA ? A : B) = v;
    }
}

std::string window_field_text(gptr g) {
    const kqt_picture &p = g->pict;
    std::string shown = view_text(p.center, p.radius);
    const char *plane = plane_name(p.family, p.mode == kParameterSpace);
    if (*plane != '\0') shown += std::string(" ") + plane;
    return shown;
}

std::string view_part_of_field(const std::string &text, gptr g) {
    const kqt_picture &p = g->pict;
    const std::string plane = std::string(" ") + plane_name(p.family, p.mode == kParameterSpace);
    // For z^d + c the name is empty and `plane` is a single space; the size test then leaves the
    // text alone instead of cutting a trailing blank. With "Julia set" the last 10 characters go.
    if (plane.size() > 1 && text.size() >= plane.size() &&
        text.compare(text.size() - plane.size(), plane.size(), plane) == 0)
        return text.substr(0, text.size() - plane.size());
    return text;
}
