// Julia Set of the Matings window: the Julia set of the mating's rational
// map R by inverse iteration, drawn as the polynomial Julia set is (the
// same plotting on pw and the spool, the same poll: a click stops it, the
// same depth bound julia_depth and stack check).
#ifndef PLEXAS_COMMANDS_MATING_JULIA_H
#define PLEXAS_COMMANDS_MATING_JULIA_H

#include <string>

#include "commands/julia.h"
#include "mating/mate.h"
#include "mating/quadratic_map.h"

// The spherical derivative |R'(z)| (1 + |z|^2) / (1 + |R(z)|^2) at z, in
// homogeneous form so that it is finite at infinity and at the poles:
// 2 |X Y| |ad - bc| (|X|^2 + |Y|^2) / (|P|^2 + |Q|^2) for z = [X : Y] and
// R(z) = [P : Q].  0 at the critical points 0 and infinity.
double spherical_derivative(const QuadraticMap &m, SpherePoint z);

// Draws J(R) from z0 = -1, the second preimage of the fixed point 1: every
// visited point is plotted, and its two preimages are visited while the
// product of the spherical derivatives along the path (1 where it is 0) is
// below julia_depth.  With from_infinity each point z is plotted at 1/z, so
// the canvas shows the second polynomial's side.  Reads XCen, YCen, scale,
// PenMode, pw, the spool, julia_depth, drawing_host; sets the counters of
// julia_routines.h.  max_points as julia_draw_with (<= 0: no limit); true
// unless that limit ended the drawing.
bool draw_mating_julia(const QuadraticMap &m, bool from_infinity, long max_points = 0);

// The Matings window's "Julia Set": with a map of r (mating_has_map), forgets
// the Mark Orbit highlight (HilightedRay = -1) and draws J(R) as above; with
// none, the log says "Julia Set: the mating gives no map to draw." and false.
bool julia_set_of_mating(const MatingResult &r, bool from_infinity);

// The picture with no display (plexa-batch): J(R) at depth `depth` spooled
// to `path` as julia_picture spools the polynomial's (spooled_julia_picture),
// stopped after kJuliaBatchPointLimit points.
JuliaPicture mating_julia_picture(const QuadraticMap &m, const std::string &path, double depth);

#endif
