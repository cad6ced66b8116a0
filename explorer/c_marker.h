// The small cross that marks the current parameter C in parameter space.
#ifndef PLEXAS_EXPLORER_C_MARKER_H
#define PLEXAS_EXPLORER_C_MARKER_H

#include "engine/complex.h"
#include "explorer/explorer_record.h"

// In parameter space only (pict.mode 2), and only while the main plexa's
// family is of the picture's kind (polynomial_family, same_kind): the point
// marked is c for z^d + c and, for a cubic slice, the current B (or A) that
// the slice varies (marked_parameter; reads sp, d, A, B).  At its pixel
// (x, y) = (xv2p, yv2p) draws through move_to and line_to_routine, in colour 127 with
// the invert operation, the segments (x-2, y)-(x+2, y), (x, y-2)-(x, y+2)
// and the point (x, y); so the marker is spooled while the spool is on.
// Sets fcolor, fmode, cx, cy.  In dynamical space nothing is drawn.
void draw_c_marker(gptr g, complex c);

#endif
