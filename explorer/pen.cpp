#include "explorer/pen.h"

#include <algorithm>

namespace {
constexpr int kStartColor = kExplorerBackground;
constexpr int kStartMode = kRopCopy;
constexpr int kStartX = 0, kStartY = 0;
constexpr void (*kStartLineTo)(int x, int y) = line_to;  // drawing only; the spool swaps it
}  // namespace

int fcolor = kStartColor;
int fmode = kStartMode;
int cx = kStartX, cy = kStartY;
void (*line_to_routine)(int x, int y) = kStartLineTo;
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
    fcolor = kStartColor;
    fmode = kStartMode;
    cx = kStartX;
    cy = kStartY;
    line_to_routine = kStartLineTo;
    M_pw = nullptr;
}
