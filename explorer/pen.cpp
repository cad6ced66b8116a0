#include "explorer/pen.h"

#include <algorithm>

int fcolor = kExplorerBackground;
int fmode = kRopCopy;
int cx = 0, cy = 0;
void (*line_to_routine)(int x, int y) = line_to;
Surface *M_pw = nullptr;

void line_to(int x, int y) {
    if (M_pw != nullptr) {
        if (x == cx && y == cy) {
            // A point (a one-pixel disk drawn at once, the marker's centre):
            // the line's own single-point case writes it without a
            // rectangle fill's set-up.
            M_pw->vector(x, y, x, y, fmode, fcolor);
        } else if (y == cy) {
            // A row span, every pixel once as the line would draw it; the
            // disk scan draws nothing else, and a span is far cheaper.
            // Clipped in 64 bits first, so the width cannot wrap.
            long a = std::max(std::min<long>(cx, x), -1L);
            long b = std::min(std::max<long>(cx, x), static_cast<long>(M_pw->width()));
            if (a <= b)
                M_pw->rop(static_cast<int>(a), y, static_cast<int>(b - a + 1), 1, fmode, fcolor);
        } else {
            M_pw->vector(cx, cy, x, y, fmode, fcolor);
        }
    }
    cx = x;
    cy = y;
}

void pen_reset_globals() {
    fcolor = kExplorerBackground;
    fmode = kRopCopy;
    cx = 0;
    cy = 0;
    line_to_routine = line_to;
    M_pw = nullptr;
}
