#include "pen.h"

int fcolor = kExplorerBackground;
int fmode = kRopCopy;
int cx = 0, cy = 0;
void (*line_to_routine)(int x, int y) = line_to;
Surface *M_pw = nullptr;

void set_forecolor(int color) { fcolor = color; }

void set_fmode(int mode) { fmode = mode; }

void move_to(int x, int y) {
    cx = x;
    cy = y;
}

void line_to(int x, int y) {
    if (M_pw != nullptr) M_pw->vector(cx, cy, x, y, fmode, fcolor);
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
