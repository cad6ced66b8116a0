// Inverse iteration: from a point of the Julia set, visit its preimages,
// their preimages and so on, depth first, while the accumulated derivative
// bound stays under julia_depth.  The Julia set repels, so its preimages
// crowd together along a branch as the derivative grows; ending each branch
// at the same bound spreads the points over the set instead of piling them
// up where the inverse branches contract least.
#include "graphics/julia_routines.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/cubic_roots.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/unity_roots.h"
#include "graphics/canvas_state.h"
#include "graphics/drawing_host.h"
#include "graphics/julia_pixel_set.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"

namespace {
constexpr double kStartDepth = 2000.0;
constexpr long kNoPointLimit = LONG_MAX;
}  // namespace

// The counters start as start_drawing leaves them.
short Jfinished = 0;
double julia_depth = kStartDepth;
long julia_points_visited = 0;
long julia_deepest_level = 0;
long julia_pixels_plotted = 0;
long julia_stale_limit = kJuliaStaleStart;
bool julia_stopped_stale = false;
void (*julia_visit_observer)(int x, int y) = nullptr;

namespace {

// The d-th roots of unity that turn a principal root into its siblings.
UnityRoots julia_unity_roots;

// Level of the point being visited, counted from the start point.
long current_level = 0;
// A drawing stops as if clicked once this many points have been visited.
long point_limit = kNoPointLimit;
// Pixels of this drawing, and the points visited since the last new one.
JuliaPixelSet plotted;
long stale_points = 0;

constexpr int kStackUnit = 256;                     // bytes per unit of StackSpace
constexpr uintptr_t kUnknownStackBudget = 1 << 20;  // when the bounds cannot be read
constexpr uintptr_t kMainThreadGuardGap = 1 << 20;  // kernel gap below a growing stack

struct StackBounds {
    uintptr_t low;  // lowest address the recursion may reach
    bool known;
};
thread_local StackBounds stack_bounds = {0, false};

uintptr_t find_stack_low(uintptr_t here) {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void *addr = nullptr;
        size_t size = 0;
        int got = pthread_attr_getstack(&attr, &addr, &size);
        pthread_attr_destroy(&attr);
        uintptr_t low = reinterpret_cast<uintptr_t>(addr);
        if (got == 0 && here > low && here - low <= size) {
            // The main thread's stack is reported as its whole rlimit (or up
            // to the mapping below), but the kernel will not grow it into the
            // guard gap above that mapping.
            if (getpid() == gettid()) low += std::min(kMainThreadGuardGap, here - low);
            return low;
        }
    }
    return here > kUnknownStackBudget ? here - kUnknownStackBudget : 0;
}

int16_t saturate16(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

// The two-pixel stroke (scx, scy)-(scx + 1, scy) at z, on pw and, the first
// time this drawing reaches that pixel, in the spool.  On the surface it is
// the 2 x 1 rectangle at (scx, scy): the same pixels and the same changed
// area as the line, without the general line walk.  With neither a surface
// nor a spool there is nothing to map.  A long run of points that add no new
// pixel ends the drawing: the picture can no longer change.
void plot_point(complex z) {
    if (!pw && !ps_spooling) return;
    Pixel p = map_to_canvas(z, XCen, YCen, scale);
    int scx = saturate16(p.x);
    int scy = saturate16(p.y);
    if (julia_visit_observer) julia_visit_observer(scx, scy);
    if (pw) pw->rop(scx, scy, 2, 1, PenMode, kColorInk);
    if (!plotted.insert(scx, scy)) {
        if (julia_stale_limit > 0 && ++stale_points >= julia_stale_limit) {
            Jfinished = 1;
            julia_stopped_stale = true;
        }
        return;
    }
    stale_points = 0;
    julia_pixels_plotted = plotted.size();
    ps_record(scx, kSpoolFlip - scy, scx + 1, kSpoolFlip - scy);
}

// What every visited point does before its preimages: poll (a mouse button
// sets Jfinished, yet this point is still plotted), plot, count.
void visit(complex z) {
    if (drawing_host && drawing_host->poll()) Jfinished = 1;
    plot_point(z);
    if (current_level > julia_deepest_level) julia_deepest_level = current_level;
    if (++julia_points_visited >= point_limit) Jfinished = 1;
}

// The three conditions for visiting preimages.
bool may_descend(double bound) {
    return julia_depth > bound && Jfinished == 0 && StackSpace() > 1000;
}

void start_drawing() {
    Jfinished = 0;
    julia_points_visited = 0;
    julia_deepest_level = 0;
    julia_pixels_plotted = 0;
    julia_stopped_stale = false;
    current_level = 0;
    stale_points = 0;
    plotted.clear();
}

// Says in the log why a drawing ended early, when it was for want of new
// pixels (a click needs no word).
void report_end() {
    if (julia_stopped_stale)
        goingson_printf(
            "\nJulia set: no new pixel in the last %ld points; stopped after %ld points",
            julia_stale_limit, julia_points_visited);
}

// |w|^(1/d), as the power 1/d of the square root of the squared modulus.
double root_modulus(complex w) {
    return std::pow(std::sqrt(w.x * w.x + w.y * w.y), 1.0 / d);
}
// The principal root's argument, in (-pi/d, pi/d]: the plain atan2, not c_arg.
double root_angle(complex w) {
    return std::atan2(w.y, w.x) / d;
}

void begin_host(DrawingHost *host) {
    if (!host) return;
    host->set_busy(true);
    host->grab_mouse(true);
}

void end_host(DrawingHost *host) {
    if (!host) return;
    host->set_busy(false);
    host->grab_mouse(false);
}

}  // namespace

int StackSpace() {
    // The frame address is the real stack even under AddressSanitizer, whose
    // locals may live on a separate fake stack.
    uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    StackBounds &b = stack_bounds;
    if (!b.known) {
        b.low = find_stack_low(here);
        b.known = true;
    }
    if (here <= b.low) return 0;
    uintptr_t units = (here - b.low) / kStackUnit;
    return units > static_cast<uintptr_t>(INT_MAX) ? INT_MAX : static_cast<int>(units);
}

complex repelling_fx_pt() {
    complex z = {10.0, 10.0};
    for (int i = 0; i < 50; ++i) {
        complex w = c_sub(z, C);
        z = polar(root_modulus(w), root_angle(w));
    }
    complex w = c_sub(z, C);
    return polar(root_modulus(w), root_angle(w) + kTwoPi / d);
}

// The other square root is the principal one turned by half a turn, by the
// same table entry polar(1, kTwoPi / 2) that higher degrees use.
const complex kHalfTurn = polar(1.0, kTwoPi / 2);

void InverseImage(complex z, double deriv) {
    visit(z);
    complex w = c_sub(z, C);
    if (d == 2) {
        // Degree 2 by the real square-root formula, and the root only when
        // the bound lets the drawing descend (most points are leaves).
        const double m = std::sqrt(w.x * w.x + w.y * w.y);
        deriv = 2.0 * std::sqrt(m) * deriv;
        if (deriv == 0.0) deriv = 1.0;
        if (!may_descend(deriv)) return;
        const complex principal = principal_sqrt_with_modulus(w, m);
        ++current_level;
        InverseImage(c_mul(principal, kHalfTurn), deriv);
        if (Jfinished == 0) InverseImage(principal, deriv);
        --current_level;
        return;
    }
    const double r = root_modulus(w);
    // z = C: angle 0 (atan2 of a signed zero could give -pi).
    const double t = (w.x == 0.0 && w.y == 0.0) ? 0.0 : root_angle(w);
    const complex principal = polar(r, t);
    deriv = 2.0 * r * deriv;
    if (deriv == 0.0) deriv = 1.0;
    if (!may_descend(deriv)) return;
    // Child k is the principal root turned by k steps of kTwoPi / d, k = 1..d:
    // increasing argument, the principal root (a whole turn) last.
    const complex *unity = julia_unity_roots.of(d);
    ++current_level;
    for (long k = 1; k <= d && Jfinished == 0; ++k) {
        InverseImage(k == d ? principal : c_mul(principal, unity[k]), deriv);
    }
    --current_level;
}

void InverseImage1(complex z, double deriv) {
    visit(z);
    complex pre[3];
    cubic_roots(A, c_sub(B, z), &pre[0], &pre[1], &pre[2]);
    ++current_level;
    for (const complex &w : pre) {
        // |P'(w)| = |3 w^2 + A|
        complex sq = c_mul(w, w);
        complex slope = {3.0 * sq.x + A.x, 3.0 * sq.y + A.y};
        double b = deriv * std::sqrt(slope.x * slope.x + slope.y * slope.y);
        if (b == 0.0) b = 1.0;
        if (may_descend(b)) InverseImage1(w, b);
    }
    --current_level;
}

void DoJulia() {
    DrawingHost *host = drawing_host;
    begin_host(host);
    start_drawing();
    InverseImage(repelling_fx_pt(), 1.0);
    end_host(host);
    report_end();
}

void DoJulia1() {
    DrawingHost *host = drawing_host;
    begin_host(host);
    // Iterating the first inverse branch from A settles on a repelling fixed
    // point; one step along the second branch leaves it for a point of the
    // Julia set that is not fixed.
    complex z = A;
    complex z1, z2, z3;
    for (int i = 0; i < 50; ++i) {
        cubic_roots(A, c_sub(B, z), &z1, &z2, &z3);
        z = z1;
    }
    cubic_roots(A, c_sub(B, z), &z1, &z2, &z3);
    z = z2;
    start_drawing();
    InverseImage1(z, 1.0);
    end_host(host);
    report_end();
}

namespace {

// Runs one drawing under a limit of max_points visited points (<= 0: none),
// stopped as if clicked when it is reached; says so in the log then.  True
// unless the limit ended it.
bool under_point_limit(long max_points, void (*run)(void *), void *context) {
    long saved = point_limit;
    point_limit = max_points > 0 ? max_points : kNoPointLimit;
    run(context);
    bool cut = julia_points_visited >= point_limit && !julia_stopped_stale;
    point_limit = saved;
    if (cut)
        goingson_printf("\nJulia set stopped after %ld points, the limit with no display",
                        julia_points_visited);
    return !cut;
}

void draw_current(void *) {
    if (sp.Num_Crit_Pts == 1)
        DoJulia();
    else
        DoJulia1();
}

// A caller's recursion framed as DoJulia frames its own.
struct FramedDrawing {
    void (*draw)(void *context);
    void *context;
};
void draw_framed(void *p) {
    const auto *f = static_cast<const FramedDrawing *>(p);
    DrawingHost *host = drawing_host;
    begin_host(host);
    start_drawing();
    f->draw(f->context);
    end_host(host);
    report_end();
}

}  // namespace

bool julia_draw_current(long max_points) {
    return under_point_limit(max_points, draw_current, nullptr);
}

void julia_routines_reset_globals() {
    julia_depth = kStartDepth;
    julia_stale_limit = kJuliaStaleStart;
    julia_visit_observer = nullptr;
    start_drawing();
    point_limit = kNoPointLimit;
}

bool julia_draw_with(void (*draw)(void *context), void *context, long max_points) {
    FramedDrawing framed = {draw, context};
    return under_point_limit(max_points, draw_framed, &framed);
}

void julia_visit_point(complex z, long level) {
    current_level = level;
    visit(z);
}

bool julia_may_descend(double bound) {
    return may_descend(bound);
}
