// Julia sets by inverse iteration on the main canvas.
//
// Reads C, d (unicritical) or A, B (cubic), PenMode, XCen, YCen, scale, pw,
// the spool, julia_depth and drawing_host.  Every visited point is plotted as
// a two-pixel stroke (and spooled); a mouse button seen by the host's poll
// stops the drawing after the point being visited.
#ifndef PLEXAS_GRAPHICS_JULIA_ROUTINES_H
#define PLEXAS_GRAPHICS_JULIA_ROUTINES_H

#include "complex.h"

extern short Jfinished;     // 1 once a mouse button stopped the drawing
extern double julia_depth;  // depth bound, start 2000.0

// The whole unicritical drawing (z^d + C) / the cubic drawing (z^3 + Az + B).
void DoJulia();
void DoJulia1();
// The preimage of the repelling fixed point 2 pi / d past it.
complex repelling_fx_pt();
// Visits z and, within the bounds, its preimages (depth first).
void InverseImage(complex z, double deriv);
void InverseImage1(complex z, double deriv);
// Room left on the stack of the running thread; a level descends only while
// this is more than 1000.  (Unit and method: see julia_routines.cpp.)
int StackSpace();

// Points visited by the last drawing (for tests, benchmarks and batch use).
extern long julia_points_visited;

void julia_routines_reset_globals();

#endif
