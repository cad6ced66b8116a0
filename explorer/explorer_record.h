// The explorer record: the picture being computed, its pixel states, its
// class colours and the stacks of pending pixels, plus the explorer's shared
// globals.
//
// Pixels: i is the column (0 at the left), j the row (0 at the top); the
// state of pixel (i, j) is icnt[i + width * j]: 255 while unfilled, else the
// class modulo 254 (0 near, 127 far).  All buffers are allocated once by
// create_gstruct and never resized.
#ifndef PLEXAS_EXPLORER_EXPLORER_RECORD_H
#define PLEXAS_EXPLORER_EXPLORER_RECORD_H

#include <cstddef>

#include "engine/complex.h"
#include "explorer/explorer_family.h"

constexpr int kParameterSpace = 2;  // pict.mode: the connectedness locus of pict.family
constexpr int kDynamicalSpace = 3;  // pict.mode: the filled Julia set of pict.family

constexpr int kUnfilled = 255;  // icnt byte of a pixel not yet filled
constexpr int kNearClass = 0;   // did not escape, or a disk below pict.delta
constexpr int kFarClass = 127;
constexpr int kClassColors = 130;  // entries of icnt2color
constexpr int kStackCapacity = 2000;
constexpr int kStackSets = 2;
constexpr int kStacksPerSet = 3;

// One pending pixel.
struct kqt_datum {
    int i;  // column
    int j;  // row
};

// Pending pixels whose disk key is at most maxradius (stack 2 takes any key).
struct kqt_stack {
    int size;          // entries in use
    int maxsize;       // capacity (kStackCapacity)
    double maxradius;  // 2.0 on stack 0, 10.0 on stack 1
    kqt_datum *data;   // maxsize entries, owned
};

struct kqt_picture {
    int done;        // 1 once the raster scan has passed the last pixel
    int width;       // canvas side in pixels
    int iterations;  // iteration limit for the estimates
    double escape;   // bound on |z|^2
    complex center;  // plane point at the middle of the canvas
    double radius;   // half-side of the view, plane units
    complex c;       // the fixed parameter of dynamical space
    double delta;    // class threshold on the disk radius, pixels
    double recur;    // disk radius (pixels) from which neighbours are queued
    int mode;        // kParameterSpace or kDynamicalSpace
    int i, j;        // raster position of the last seed
    complex *seq;    // orbit buffer, kMaxIterations + 1 entries, owned
    kqt_stack stack[kStackSets][kStacksPerSet];
    long computed;          // pixels given an estimate since the last restart
    ExplorerFamily family;  // the polynomials drawn (z^2 + c at creation)
};

struct gstruct {
    kqt_picture pict;
    unsigned char *icnt;  // width * width pixel states, owned
    short *icnt2color;    // kClassColors colour indices by class modulo 128, owned
    // Per row, the first and last column marked in icnt but not yet painted
    // (first > last: none); width entries each, one allocation, owned.  Used
    // by a scan that paints its disks after marking them (marked_rows.h).
    int *marked_first;
    int *marked_last;
};
using gptr = gstruct *;

// Copies what a picture shows, not how far it has come: iterations, escape,
// view (center, radius), c, the class thresholds (delta, recur), mode and
// family.  Buffers, width, scan position and counts stay `to`'s.
void copy_view_settings(kqt_picture &to, const kqt_picture &from);

// The explorer's globals.
extern int left, top, right;  // zoom box for the next Compute, canvas pixels: 0, 0, 600
extern int width;             // canvas side in pixels: 601
extern int iterations;        // iteration limit: 126
extern gptr gp;               // the explorer record; null until created

// The allocator create_gstruct uses (std::malloc); replaceable so that an
// allocation failure can be exercised.
extern void *(*gstruct_alloc)(std::size_t bytes);

// A new record: done 0, width and iterations from the globals, escape 20,
// centre (-0.7, 0), half-side 1.4, c (-0.11, 0.6557), delta 0.15, recur 0.1,
// parameter space, raster position (-1, 0), empty stacks, every pixel
// unfilled, icnt2color all 0, no row marked.  Each allocation is checked with
// check_for_null under the labels "gp", "seq", "data", "icnt", "icnt2color",
// "rows".
// Reads width and iterations.
gptr create_gstruct();
// Releases a record and all its buffers (null is ignored).
void free_gstruct(gptr g);

// Returns if p is not null; otherwise writes "<s>: NULL pointer returned by
// alloc" to standard error (no line end) and ends the program with status 1.
void check_for_null(const void *p, const char *s);

// Starts the scan afresh on the current view: done 0, raster position
// (-1, 0), all six stacks empty (sizes 0, capacity kStackCapacity, the two
// thresholds restored), every pixel unfilled, no row marked, computed 0.
void restart_scan(gptr g);

// Frees gp and puts left, top, right, width, iterations, gstruct_alloc back
// to their start values.
void explorer_record_reset_globals();

#endif
