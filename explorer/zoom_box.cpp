/*
 * Works on a box held as two opposite corners; squaring can leave right below left or bottom below
 * top, so order_box has to run after normalize_box, not before it.
 */
#include "explorer/zoom_box.h"

#include <cstdlib>
#include <utility>

#include "explorer/pen.h"

namespace {

constexpr int kBoxColor = 255;

// Differences of canvas pixels, in 64 bits so nothing wraps.
long extent(int a, int b) {
    return static_cast<long>(b) - a;
}

int to_pixel(long v) {
    return saturate_pixel(static_cast<double>(v));
}

}  // namespace

void normalize_box(int *left, int *top, int *right, int *bottom) {
    long dx = std::labs(extent(*left, *right));
    long dy = std::labs(extent(*bottom, *top));
    // From (40,50) to (10,55), dx = 30 beats dy = 5, so bottom becomes 50 + (10 - 40) = 20, above
    // top although the drag went down. Equal extents take the else branch.
    if (dx > dy)
        *bottom = to_pixel(*top + extent(*left, *right));
    else
        *right = to_pixel(*left + extent(*top, *bottom));
}

void order_box(int *left, int *top, int *right, int *bottom) {
    if (*right < *left) std::swap(*left, *right);
    if (*bottom < *top) std::swap(*top, *bottom);
}

void draw_box(int left, int top, int right, int bottom) {
    if (M_pw == nullptr) return;
    M_pw->vector(left, top, right, top, kRopInvert, kBoxColor);
    M_pw->vector(right, top, right, bottom, kRopInvert, kBoxColor);
    M_pw->vector(right, bottom, left, bottom, kRopInvert, kBoxColor);
    M_pw->vector(left, bottom, left, top, kRopInvert, kBoxColor);
    // Two sides meeting at a corner invert it twice, which cancels out; this third inversion makes
    // it show.
    M_pw->rop(left, top, 1, 1, kRopInvert, kBoxColor);
    M_pw->rop(right, top, 1, 1, kRopInvert, kBoxColor);
    M_pw->rop(right, bottom, 1, 1, kRopInvert, kBoxColor);
    M_pw->rop(left, bottom, 1, 1, kRopInvert, kBoxColor);
}
