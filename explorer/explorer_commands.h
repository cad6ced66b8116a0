// What the explorer's commands do to the record and the canvas, without the
// window: choosing a space, preparing a computation and running the scan.
// They work on the global record gp (which must exist) and draw on M_pw.
#ifndef PLEXAS_EXPLORER_EXPLORER_COMMANDS_H
#define PLEXAS_EXPLORER_EXPLORER_COMMANDS_H

#include <string>

#include "engine/complex.h"
#include "explorer/explorer_family.h"
#include "explorer/explorer_record.h"

// The default views: parameter space centre (-0.7, 0) half-side 1.4,
// dynamical space centre (0, 0) half-side 2.
constexpr complex kParameterCenter = {-0.7, 0.0};
constexpr double kParameterRadius = 1.4;
constexpr complex kDynamicalCenter = {0.0, 0.0};
constexpr double kDynamicalRadius = 2.0;

// An iteration limit brought into [kMinIterations, kMaxIterations], the range
// the orbit buffer is sized for.
int clamp_iterations(int n);

// Every pixel of M_pw gets the background colour 0 (not spooled).
void clear_explorer_canvas();

// A Space choice: clears the canvas; mode kParameterSpace or kDynamicalSpace
// (anything else is taken as dynamical space) of the main plexa's family
// (polynomial_family(slice): z^d + c, or the cubic's slice `slice`) with its
// default view (default_view); the zoom box (left, top, right) back to the
// whole canvas; the record reset with escape 20, delta 0.15, recur 0.1,
// c = `c`, iterations (global and pict.iterations) =
// clamp_iterations(iterations_value).  Computes nothing.  Reads sp, d, A, B.
void select_space(int mode, int iterations_value, complex c, int slice = kSliceB);

// Compute's preparation: the record follows the main plexa's family (the
// current d, or the cubic's current A and B, slice kept); if its kind
// changed since the Space choice (another degree, or cubic against z^d + c)
// the space's default view of the new kind replaces the view and any zoom
// box.  Then the zoom box (left, top, right) becomes the view (resize; the
// whole canvas keeps the view bit for bit) and is reset to the whole canvas; pict.c = c; the canvas
// is cleared; iterations = clamp_iterations(iterations_value); the class colours are set (near 127,
// far 0).  Reads sp, d, A, B.
void prepare_compute(int iterations_value, complex c);

// The Space menu's item texts and what they choose: "Parameter Space"
// (z^d + c; slice B for the cubic), "Dynamical Space", and the cubic's
// slices "A fixed, B varies" and "B fixed, A varies".  Writes the mode and
// slice of the item `text` (a text starting with "P" is parameter space,
// any other unknown text dynamical space).
extern const char *const kSliceBItem;
extern const char *const kSliceAItem;
void space_of_item(const char *text, int *mode, int *slice);

// The right button's pick at plane point v: C = v for z^d + c (in either
// space); in a cubic parameter slice the varying coefficient (B, or A)
// becomes v; in the cubic's dynamical space nothing changes.  Writes C, A
// or B.
void pick_parameter(gptr g, complex v);

// The "Window:" text of g's view: view_text (centre and half-side to full
// precision), for the cubic followed by a space and plane_name (which slice,
// or the Julia set).  view_part_of_field takes that name off a typed text
// again, so the view can be read back with parse_view_text.
std::string window_field_text(gptr g);
std::string view_part_of_field(const std::string &text, gptr g);

// A view chosen by number (the "Window:" field, the mouse's zoom and pan,
// Back and Forward): centre and half-side in plane units, which the caller
// has checked (drawable_view).  The zoom box goes back to the whole canvas
// and the scan starts afresh; the canvas is not cleared.
void set_view(complex center, double radius);

// Steps gp's scan until the picture is done, as step_kqt calls would.
// `pump`, if not null, is called every few hundred steps (the window lets the
// picture show there) and sees the picture as drawn so far; when it returns
// false the scan stops where it is (the window is gone).  The pump shows the
// canvas and must not draw on it: a scan started with every pixel unfilled
// and no spool paints its disks in batches, one per pump (scan_steps).
void run_scan(bool (*pump)() = nullptr);

#endif
