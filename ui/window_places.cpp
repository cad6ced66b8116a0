#include "ui/window_places.h"

#include <QWidget>

#include "explorer/window/k_main.h"
#include "qtkit/screen_fit.h"
#include "ui/plexa_items.h"

namespace {
constexpr int kGap = 10;
}  // namespace

void place_windows() {
    if (!frame) return;
    keep_on_screen(frame, QPoint(0, 0));
    const int column = frame->x() + frame->width() + kGap;
    keep_on_screen(goingson_frame, QPoint(column, 0));
    const int below = goingson_frame ? goingson_frame->height() + 2 * kGap + 24 : 0;
    for (QWidget *f : {param_frame, xplexa_frame, new2_frame, new3_frame, mate_frame})
        keep_on_screen(f, QPoint(column, below));
    // The explorer beside the Goings on window where the screen has room,
    // else over it; its canvas follows the size it is given.
    const int beside = goingson_frame ? column + goingson_frame->width() + kGap : column;
    keep_on_screen(M_frame, QPoint(beside, 0));
    keep_on_screen(help_frame, QPoint(column, below));
}
