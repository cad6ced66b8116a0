/*
 * Shows and hides the program's windows from the state of the main panel's toggles. New 2, New 3
 * and Matings exclude one another: pressing one shows its window and closes the other two through
 * close_with_toggle, while releasing one hides only its own window. Matings also closes the
 * explorer and disables k_item, which new2_proc and new3_proc enable again when pressed.
 */
#include "ui/window_procs.h"

#include "explorer/window/k_main.h"
#include "graphics/main_spool.h"
#include "qtkit/quiet_set.h"
#include "ui/frames.h"
#include "ui/plexa_items.h"

#include <QPushButton>
#include <QWidget>

namespace {

// A toggle not yet created counts as released.
bool pressed(const QPushButton *toggle) {
    return toggle && toggle->isChecked();
}

// Closes one of the angle-entry windows (or the explorer) and releases its
// toggle, as switching to another angle-entry window does.
void close_with_toggle(QWidget *f, QPushButton *toggle) {
    show_frame(f, false);
    // Released quietly: running the toggle's own procedure here would re-enter these functions in
    // the middle of a switch.
    set_quietly(toggle, false);
}

void explorer_unusable() {
    close_with_toggle(M_frame, k_item);
    if (k_item) k_item->setEnabled(false);
}

}  // namespace

void help_proc() {
    show_frame(help_frame, pressed(help_item));
}

void goingson_proc() {
    show_frame(goingson_frame, pressed(goingson_item));
}

void param_proc() {
    show_frame(param_frame, pressed(param_item));
}

void xplexa_proc() {
    show_frame(xplexa_frame, pressed(xplexa_item));
}

void new2_proc() {
    if (!pressed(new2_item)) {
        show_frame(new2_frame, false);
        return;
    }
    show_frame(new2_frame, true);
    close_with_toggle(new3_frame, new3_item);
    close_with_toggle(mate_frame, mate_item);
    if (k_item) k_item->setEnabled(true);
}

void new3_proc() {
    if (!pressed(new3_item)) {
        show_frame(new3_frame, false);
        return;
    }
    show_frame(new3_frame, true);
    close_with_toggle(new2_frame, new2_item);
    close_with_toggle(mate_frame, mate_item);
    // The explorer draws the cubic's spaces as well.
    if (k_item) k_item->setEnabled(true);
}

void mate_proc() {
    if (!pressed(mate_item)) {
        show_frame(mate_frame, false);
        return;
    }
    show_frame(mate_frame, true);
    close_with_toggle(new3_frame, new3_item);
    close_with_toggle(new2_frame, new2_item);
    explorer_unusable();
}

void ps_proc() {
    if (!pressed(ps_item)) {
        ps_spool_stop();
        return;
    }
    // A failed start releases the toggle quietly, so ps_proc does not run again to stop a spool
    // that never began.
    if (!ps_spool_start()) set_quietly(ps_item, false);
}

void quit_proc() {
    if (frame) frame->close();
}

void mouse_e_proc() {}
