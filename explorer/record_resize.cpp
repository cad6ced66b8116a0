#include "explorer/record_resize.h"

#include <algorithm>
#include <cstring>

int resize_explorer_record(int side) {
    side = std::clamp(side, kMinExplorerWidth, kMaxExplorerWidth);
    if (gp == nullptr) return side;
    width = side;
    gptr fresh = create_gstruct();
    // Everything of the picture but its buffers and size carries over (the
    // family too: a cubic slice stays the slice it was).
    copy_view_settings(fresh->pict, gp->pict);
    std::memcpy(fresh->icnt2color, gp->icnt2color, sizeof(short) * kClassColors);
    free_gstruct(gp);
    gp = fresh;
    left = 0;
    top = 0;
    right = width - 1;
    return side;
}
