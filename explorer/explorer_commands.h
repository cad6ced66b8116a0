// What the explorer's commands do to the record and the canvas, without the
// window: choosing a space, preparing a computation and running the scan.
// They work on the global record gp (which must exist) and draw on M_pw.
#ifndef PLEXAS_EXPLORER_EXPLORER_COMMANDS_H
#define PLEXAS_EXPLORER_EXPLORER_COMMANDS_H

#include "engine/complex.h"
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
// (anything else is taken as dynamical space) with its default view; the zoom
// box (left, top, right) back to the whole canvas; the record reset with
// escape 20, delta 0.15, recur 0.1, c = `c`, iterations (global and
// pict.iterations) = clamp_iterations(iterations_value).  Computes nothing.
void select_space(int mode, int iterations_value, complex c);

// Compute's preparation: the zoom box (left, top, right) becomes the view
// (resize; the whole canvas keeps the view bit for bit) and is reset to the
// whole canvas; pict.c = c; the canvas is
// cleared; iterations = clamp_iterations(iterations_value); the class
// colours are set (near 127, far 0).
void prepare_compute(int iterations_value, complex c);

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
