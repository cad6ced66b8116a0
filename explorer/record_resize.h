// A new explorer record for a canvas of another size.
#ifndef PLEXAS_EXPLORER_RECORD_RESIZE_H
#define PLEXAS_EXPLORER_RECORD_RESIZE_H

#include "explorer/explorer_record.h"

// The explorer canvas side is kept within these bounds when the window is
// resized (the record's buffers grow with its square).
constexpr int kMinExplorerWidth = 101;
constexpr int kMaxExplorerWidth = 2001;

// Replaces gp by a record of side `side` (clamped to the bounds above) that
// keeps gp's view, space, parameter, iterations, escape and thresholds and
// its class colours; its scan starts afresh (every pixel unfilled).  Sets
// width to the side and the zoom box (left, top, right) to the whole canvas.
// Allocation goes through create_gstruct (a failure ends the program as
// there).  Does nothing when gp is null.  Returns the side taken.
int resize_explorer_record(int side);

#endif
