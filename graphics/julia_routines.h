// Julia sets by inverse iteration on the main canvas.
//
// Reads C, d (unicritical) or A, B (cubic), PenMode, XCen, YCen, scale, pw,
// the spool, julia_depth and drawing_host.  Every visited point is plotted as
// a two-pixel stroke (and spooled); a mouse button seen by the host's poll
// stops the drawing after the point being visited.
//
// A point's pixel is the canvas mapping of XCen, YCen, scale held as 16-bit
// values that saturate at -32768 and 32767 (never wrap), so a point far off
// the canvas stays off it; the spool record is (x, 800 - y, x + 1, 800 - y).
#ifndef PLEXAS_GRAPHICS_JULIA_ROUTINES_H
#define PLEXAS_GRAPHICS_JULIA_ROUTINES_H

#include "engine/complex.h"

extern short Jfinished;     // 1 once a mouse button stopped the drawing
extern double julia_depth;  // depth bound, start 2000.0

// The whole unicritical drawing (z^d + C) / the cubic drawing (z^3 + Az + B).
// Each sets Jfinished, julia_points_visited and julia_deepest_level to 0 at
// the start; with a drawing_host, the busy pointer and the mouse grab are on
// for the whole drawing.
void DoJulia();
void DoJulia1();
// The preimage of the repelling fixed point 2 pi / d past it.
complex repelling_fx_pt();
// Visits z and, within the bounds, its preimages (depth first).
void InverseImage(complex z, double deriv);
void InverseImage1(complex z, double deriv);
// Room left on the stack of the running thread, in units of 256 bytes; a
// level descends only while this is more than 1000, which keeps 256000 bytes
// in reserve for the last frames and for whatever the host's poll runs
// (it may pump toolkit events).  Measured as the distance from the current
// frame address down to the lowest usable address of this thread's stack
// (pthread_getattr_np, looked up once per thread and cached; for the main
// thread a further 1 MiB is kept clear for the kernel's guard gap below a
// growing stack).  If the bounds cannot be read, the first call's frame
// minus 1 MiB serves as the limit.  Assumes a downward-growing stack.
int StackSpace();

// Points visited by the last drawing (for tests, benchmarks and batch use).
extern long julia_points_visited;
// Deepest level reached by the last drawing; the start point is level 0.
extern long julia_deepest_level;
// Distinct pixels the last drawing plotted.  The spool gets one record per
// pixel, the first time the drawing reaches it: revisits change nothing.
extern long julia_pixels_plotted;
// A drawing that visits this many points in a row without a new pixel stops
// (its picture can no longer change), sets julia_stopped_stale and says so in
// the Goings on log.  Counted only while something is drawn (pw or spool).
// 0 turns the rule off.  Ten million points take a second or so, far beyond
// the stretch of any drawing that is still filling in.
constexpr long kJuliaStaleStart = 10000000;
extern long julia_stale_limit;
extern bool julia_stopped_stale;
// Told the pixel of every visited point, in visiting order, while something
// is drawn (a trace for tests and progress); null (the start value) for none.
extern void (*julia_visit_observer)(int x, int y);

// Scripted pictures (no one can click): draws the Julia set of the current
// polynomial, DoJulia when sp.Num_Crit_Pts is 1 and DoJulia1 otherwise, onto
// pw (may be null) and the spool.  A drawing that would never end by its
// bounds (z^3 visits 0 for ever) is stopped, as by a click, after max_points
// visited points (max_points <= 0: no limit); then a line saying so goes to
// the Goings on log and the result is false.  True when the bounds ended it.
constexpr long kJuliaBatchPointLimit = 100000000;
bool julia_draw_current(long max_points = kJuliaBatchPointLimit);

void julia_routines_reset_globals();

// Inverse iteration for other maps (the matings' rational map, in commands/),
// with this drawing's plotting, poll, counters and bounds.  Runs draw(context)
// as DoJulia runs its recursion: busy pointer and grab on, the counters and
// Jfinished cleared, stopped as if clicked after max_points visited points
// (max_points <= 0: no limit), the log line of julia_draw_current then.  The
// recursion visits each of its points with julia_visit_point and descends
// while julia_may_descend.  True unless the point limit ended it.
bool julia_draw_with(void (*draw)(void *context), void *context, long max_points);
// Visits the plane point z (0 = the start point's level): poll, plot, count.
void julia_visit_point(complex z, long level);
// Whether a point of this bound may visit its preimages.
bool julia_may_descend(double bound);

#endif
