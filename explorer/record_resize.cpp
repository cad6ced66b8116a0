#include "explorer/record_resize.h"

#include <algorithm>
#include <cstring>

int resize_explorer_record(int side) {
    side = std::clamp(side, kMinExplorerWidth, kMaxExplorerWidth);
    if (gp == nullptr) return side;
    width = side;
    gptr fresh = create_gstruct();
    // Everything of the picture but its buffers and size carries over.
    kqt_picture &to = fresh->pict;
    const kqt_picture &from = gp->pict;
    to.iterations = from.iterations;
    to.escape = from.escape;
    to.center = from.center;
    to.radius = from.radius;
    to.c = from.c;
    to.delta = from.delta;
    to.recur = from.recur;
    to.mode = from.mode;
    std::memcpy(fresh->icnt2color, gp->icnt2color, sizeof(short) * kClassColors);
    free_gstruct(gp);
    gp = fresh;
    left = 0;
    top = 0;
    right = width - 1;
    return side;
}
